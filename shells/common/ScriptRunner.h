#pragma once
// Runs a parsed script against a game run: delivers host messages, answers commands, feeds input,
// moves the clock and checks expectations. Failed expectations are printed with their line and the
// run exits 1 at the end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"
#include "shells/common/Script.h"

namespace ps {
class SceneObject;
}

namespace ps::shell {

class GameRuntime;
class ShellClock;

// What the runner asks of the shell for the steps that depend on input and drawing. A hook left
// empty makes its steps fail with a clear message.
struct ScriptHooks {
    // phase: 0 press, 1 release, 2 tap (press now, release next frame). False when it cannot.
    std::function<bool(const std::string& path, int phase, std::string& why)> pointerOnObject;
    // phase: 0 began, 1 moved, 2 ended.
    std::function<void(int id, float x, float y, int phase)> touch;
    std::function<bool(const std::string& key, bool down)> key;
    std::function<bool(const std::string& tag, float x, float y, std::string& why)> stick;
    std::function<bool(const std::string& file, std::string& why)> screenshot;
    // Keeps a state change of a step in the run's recording (time scale changes).
    std::function<void(const std::string& kind, float value)> record;
};

class ScriptRunner {
public:
    ScriptRunner(std::string fileName, std::vector<ScriptStep> steps, GameRuntime& game, HostBridge& host,
                 ShellClock& clock, ScriptHooks hooks);
    void SetHooks(ScriptHooks hooks) { hooks_ = std::move(hooks); }
    ~ScriptRunner();

    // Runs every step due at `runTime` (unscaled seconds since the start). Call before each frame.
    void BeforeFrame(double runTime);
    bool finished() const { return next_ >= steps_.size() && pendingRelease_.empty(); }
    bool quitRequested() const { return quit_; }
    int failures() const { return failures_; }
    int ExitCode() const { return failures_ ? 1 : 0; }
    // The run ended with steps still to come (a frame limit, a time beyond the run): each is a
    // failure with its line, since its expectations were never checked.
    void ReportUnrun();

private:
    void Run(const ScriptStep& s);
    // An answer text with every "{param}" replaced by the parameter of the command it answers.
    static std::string WithParam(const std::string& answer, std::string_view parameter);
    void Fail(const ScriptStep& s, const std::string& expected, const std::string& found);
    SceneObject* FindAny(const std::string& path) const;
    std::optional<std::string> TextOf(SceneObject* o) const;

    std::string file_;
    std::vector<ScriptStep> steps_;
    size_t next_ = 0;
    GameRuntime& game_;
    HostBridge& host_;
    ShellClock& clock_;
    ScriptHooks hooks_;
    LogCapture log_;
    struct Sent {
        std::string name, text;
    };
    std::vector<Sent> sent_;
    struct Answer {
        std::string command, message, text;
    };
    std::vector<Answer> answers_;
    int observer_ = -1;
    std::vector<std::string> pendingRelease_;
    int failures_ = 0;
    bool quit_ = false;
};

} // namespace ps::shell
