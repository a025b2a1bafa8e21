#include "shells/headless/Headless.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/platform/LoggingHost.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/QuitSignal.h"
#include "shells/common/RunDriver.h"
#include "shells/common/ShellClock.h"
#include "shells/common/ShellHooks.h"

namespace ps::shell {

int RunHeadless(const Options& given) {
    Options options = given;
    RunDriver driver;
    std::string error;
    // A script or a recording is checked whole before anything runs.
    if (!driver.Prepare(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Screen::SetSize(options.windowWidth, options.windowHeight);

    ShellClock clock(ShellClock::Mode::Simulated, Clock::System().Now());
    ScopedClock useClock(clock);
    LoggingHost host;
    GameRuntime game;
    driver.Attach(game, host, clock, MakeShellHooks(game, driver));
    if (!game.Start(options, host, error)) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        return 2;
    }
    // Without --frames a headless run stops after ten minutes of game time, or when its script or
    // recording ends.
    const long frames = options.frames >= 0 ? options.frames : 60L * 600;
    InstallQuitSignals();
    for (long i = 0; i < frames && !game.quitRequested() && !QuitSignalled(); ++i) {
        if (options.frames < 0 && driver.done()) break;
        float dt = driver.BeginFrame(1.0f / 60.0f);
        if (driver.quitRequested()) break;
        game.Step(dt);
        driver.EndFrame();
    }
    int code = driver.Finish(0);
    game.Shutdown();
    return code;
}

} // namespace ps::shell
