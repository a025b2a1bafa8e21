/*
 * Carries a run from start to end with a script, a recording being written, a replay, or none of
 * these. The calls come in order: Prepare reads the files and settles the options, Attach connects
 * game, host and clock, BeginFrame and EndFrame go around each step, and Finish works out the exit
 * code. During a replay the recorded time steps, clock values and events stand in for the live
 * clock and the script, and the state hash taken after each frame is compared with the recorded
 * one.
 */
#include "shells/common/RunDriver.h"

#include <cstdio>

#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/RecordedInput.h"
#include "shells/common/StateHash.h"

namespace ps::shell {

bool RunDriver::Prepare(Options& o, std::string& error) {
    // Attach reads the options again through this pointer, so they must outlive this call.
    options_ = &o;
    if (!o.script.empty()) {
        std::string text;
        if (!Paths::FileExists(o.script) || !Paths::ReadFile(o.script, text)) {
            error = "cannot read the script " + o.script + " (not a readable file)";
            return false;
        }
        parsed_ = ParseScript(text, o.script);
        if (!parsed_.errors.empty()) {
            error.clear();
            for (const auto& e : parsed_.errors) error += (error.empty() ? "" : "\n") + e;
            return false;
        }
    }
    if (!o.replay.empty()) {
        replay_ = LoadRecording(o.replay, error); // every field checked, so the reads below cannot throw
        if (!replay_) return false;
        if (!replay_->warning.empty()) std::fprintf(stderr, "pocketstrike: %s\n", replay_->warning.c_str());
        const Json& h = replay_->header;
        // A replay overwrites whatever seed was asked for, and a key the header lacks gives the
        // default here.
        o.seed = h.value("seed", 0u);
        o.scene = h.value("scene", std::string());
        o.lang = h.value("lang", std::string());
        if (h.contains("window") && h["window"].is_array() && h["window"].size() == 2) {
            o.windowWidth = h["window"][0].get<int>();
            o.windowHeight = h["window"][1].get<int>();
        }
    }
    // This asks whether a seed is set, not whether it is zero, so a replay of seed 0 keeps it. The
    // choice is made before Attach writes the header, so a recording holds the seed in use.
    if (!o.seed) o.seed = unsigned(Clock::System().Now()) ^ 0x9e3779b9u;
    recordPath_ = o.record;
    return true;
}

void RunDriver::Attach(GameRuntime& game, HostBridge& host, ShellClock& clock, ScriptHooks hooks) {
    game_ = &game;
    host_ = &host;
    clock_ = &clock;
    if (!options_->script.empty())
        runner_ = std::make_unique<ScriptRunner>(options_->script, parsed_.steps, game, host, clock, std::move(hooks));
    if (!recordPath_.empty()) {
        Json header = {{"version", 1},
                       {"seed", options_->seed.value_or(0)},
                       {"scene", options_->scene},
                       {"lang", options_->lang},
                       {"window", {options_->windowWidth, options_->windowHeight}},
                       {"mouseAsTouch", Input::mouseAsTouch()},
                       {"touchSupported", Input::touchSupported()}};
        std::string error;
        // A recording that cannot be opened does not end the run; the recorder stays closed and
        // the later isOpen() checks skip it.
        if (!recorder_.Open(recordPath_, header, error)) std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
    }
    if (replay_) {
        Input::SetMouseAsTouch(replay_->header.value("mouseAsTouch", false));
        Input::SetTouchSupported(replay_->header.value("touchSupported", false));
    } else if (recorder_.isOpen()) {
        // Every feed call of the shell (and of the script's steps) is kept as it is made.
        Input::SetFeedObserver([this](const Input::FeedRecord& r) { recorder_.Event(FeedRecordToJson(r)); });
    }
    // Host messages are recorded as they are posted by the shell (or the script), and replayed the
    // same way, so they reach the game at the same frame.
    observer_ = host.AddObserver([this](HostBridge::Direction d, std::string_view name, std::string_view text) {
        if (d == HostBridge::Direction::Inbound && recorder_.isOpen())
            recorder_.Event(Json::array({"host", std::string(name), std::string(text)}));
    });
}

// Does nothing during a replay, whose events already come from the recording.
void RunDriver::Record(Json event) {
    if (recorder_.isOpen() && !replay_) recorder_.Event(std::move(event));
}

float RunDriver::BeginFrame(float dt) {
    double runTime = game_->world().time().unscaledTime;
    if (replay_) {
        // Once the recorded frames are used up, the caller's dt is returned unchanged and done()
        // is true.
        if (replayFrame_ < replay_->frames.size()) {
            // The index moves on here, so EndFrame finds this same frame at replayFrame_ - 1.
            const RecordedFrame& f = replay_->frames[replayFrame_++];
            dt = float(f.dt);
            clock_->SetFrameNow(f.clock);
            ApplyRecordedEvents(f.events, *host_);
        }
    } else {
        clock_->BeginFrame(runTime);
        // The frame's line opens before the script runs, so that what its steps feed is kept
        // with the frame it reaches the game in.
        if (recorder_.isOpen()) recorder_.BeginFrame(frame_, dt, clock_->frameNow() + clock_->offset());
        if (runner_) runner_->BeforeFrame(runTime);
    }
    ++frame_;
    return dt;
}

void RunDriver::EndFrame() {
    if (!recorder_.isOpen() && !replay_) return;
    std::string hash = HashText(HashWorld(game_->world()));
    // Besides storing the hash, this marks the frame as stepped: the recorder drops a frame that
    // has none.
    if (recorder_.isOpen()) recorder_.FrameHash(hash);
    // Only the first difference is reported, since later frames would mostly repeat it. Recorded
    // frame numbers are never negative, so -1 can stand for no difference yet.
    if (replay_ && divergedAt_ < 0 && replayFrame_ > 0) {
        const RecordedFrame& f = replay_->frames[replayFrame_ - 1];
        if (!f.hash.empty() && f.hash != hash) {
            divergedAt_ = f.frame;
            std::fprintf(stderr, "pocketstrike: the replay parts ways with the recording at frame %ld\n", f.frame);
        }
    }
}

bool RunDriver::done() const {
    // A replay decides before a script does, and one without frames is done at once.
    if (replay_) return replayFrame_ >= replay_->frames.size();
    if (runner_) return runner_->finished();
    return false;
}

int RunDriver::Finish(int code) {
    // The closing hash covers the store as well as the world, so it is not comparable with the
    // hashes of single frames.
    std::string hash = HashText(HashState(game_->world(), game_->store()));
    if (printHash_ && (replay_ || recorder_.isOpen())) {
        std::printf("state hash %s\n", hash.c_str());
        std::fflush(stdout);
    }
    if (recorder_.isOpen()) recorder_.Close(hash);
    if (replay_ && !replay_->hash.empty() && replay_->hash != hash) {
        std::fprintf(stderr, "pocketstrike: the replay ended in another state than the recording (%s, recorded %s)\n",
                     hash.c_str(), replay_->hash.c_str());
        // An exit code that is already nonzero is kept; for the same reason a 3 set here is not
        // replaced by the script's code below.
        if (code == 0) code = 3;
    }
    // Both observers capture `this`, so they are removed before the driver can go away.
    Input::SetFeedObserver({});
    if (host_ && observer_ >= 0) host_->RemoveObserver(observer_);
    observer_ = -1;
    if (runner_ && !runner_->quitRequested()) runner_->ReportUnrun();
    if (runner_ && code == 0) code = runner_->ExitCode();
    runner_.reset(); // it watches the host, which the shell is about to take down
    host_ = nullptr;
    return code;
}

} // namespace ps::shell
