#include "shells/headless/Headless.h"

#include <cstdio>
#include <memory>

#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/platform/LoggingHost.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/Script.h"
#include "shells/common/ScriptRunner.h"
#include "shells/common/ShellClock.h"

namespace ps::shell {

int RunHeadless(const Options& options) {
    Screen::SetSize(options.windowWidth, options.windowHeight);

    // A script is checked whole before anything runs.
    ScriptParse script;
    if (!options.script.empty()) {
        std::string text;
        if (!Paths::ReadFile(options.script, text)) {
            std::fprintf(stderr, "pocketstrike: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        script = ParseScript(text, options.script);
        if (!script.errors.empty()) {
            for (const auto& e : script.errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 2;
        }
    }

    ShellClock clock(ShellClock::Mode::Simulated, Clock::System().Now());
    ScopedClock useClock(clock);
    LoggingHost host;
    GameRuntime game;
    std::unique_ptr<ScriptRunner> runner;
    if (!options.script.empty()) runner = std::make_unique<ScriptRunner>(options.script, script.steps, game, host, clock, ScriptHooks{});
    std::string error;
    if (!game.Start(options, host, error)) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        return 2;
    }
    // Without --frames a headless run stops after ten minutes of game time (or when its script ends).
    const long frames = options.frames >= 0 ? options.frames : 60L * 600;
    const float dt = 1.0f / 60.0f;
    for (long i = 0; i < frames && !game.quitRequested(); ++i) {
        double runTime = game.world().time().unscaledTime;
        clock.BeginFrame(runTime);
        if (runner) {
            runner->BeforeFrame(runTime);
            if (runner->quitRequested()) break;
            if (runner->finished() && options.frames < 0) {
                game.Step(dt); // let the last steps take effect
                break;
            }
        }
        game.Step(dt);
    }
    game.Shutdown();
    return runner ? runner->ExitCode() : 0;
}

} // namespace ps::shell
