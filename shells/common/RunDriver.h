#pragma once
// What every shell does around each frame, whichever way the run is driven: a script's steps,
// the recording of everything that comes from outside, or its replay frame for frame.
#include <memory>
#include <optional>
#include <string>

#include "shells/common/Options.h"
#include "shells/common/RunRecording.h"
#include "shells/common/Script.h"
#include "shells/common/ScriptRunner.h"
#include "shells/common/ShellClock.h"

namespace ps::shell {

class GameRuntime;

class RunDriver {
public:
    // Reads the script or the recording named in `options` and adjusts them (a replay takes the
    // recorded seed, scene and language). False with `error` on a bad script or recording.
    bool Prepare(Options& options, std::string& error);
    // After the runtime exists, before it starts: hooks the recorder and the script to the host.
    void Attach(GameRuntime& game, HostBridge& host, ShellClock& clock, ScriptHooks hooks);
    // Before each frame: the frame's time step (a replay's recorded one), the clock's value, the
    // script's due steps, the replay's recorded events. Returns the dt to step with.
    float BeginFrame(float dt);
    // After each frame: the state hash goes into the recording; a replay checks it and reports
    // the first frame that parts ways with the recording.
    void EndFrame();
    // After the run: prints and records the state hash. Returns the exit code of the run.
    int Finish(int code);

    bool done() const;            // the script or replay has nothing more to do
    bool replaying() const { return replay_.has_value(); }
    bool scripted() const { return runner_ != nullptr; }
    bool quitRequested() const { return runner_ && runner_->quitRequested(); }
    ScriptRunner* script() { return runner_.get(); }
    // Something from outside to keep in the recording (input the shell fed).
    void Record(Json event);
    const std::string& recordPath() const { return recordPath_; }
    // The hash is printed for --record and --replay; a recording kept only for bug reports is quiet.
    void SetPrintHash(bool print) { printHash_ = print; }

private:
    Options* options_ = nullptr;
    GameRuntime* game_ = nullptr;
    HostBridge* host_ = nullptr;
    ShellClock* clock_ = nullptr;
    ScriptParse parsed_;
    std::unique_ptr<ScriptRunner> runner_;
    std::optional<Recording> replay_;
    size_t replayFrame_ = 0;
    RunRecorder recorder_;
    std::string recordPath_;
    int observer_ = -1;
    long frame_ = 0;
    bool printHash_ = true;
    long divergedAt_ = -1;
};

} // namespace ps::shell
