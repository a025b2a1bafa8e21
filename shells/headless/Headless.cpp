#include "shells/headless/Headless.h"

#include <cstdio>

#include "engine/core/Screen.h"
#include "engine/platform/LoggingHost.h"
#include "shells/common/GameRuntime.h"

namespace ps::shell {

int RunHeadless(const Options& options) {
    Screen::SetSize(options.windowWidth, options.windowHeight);
    LoggingHost host;
    GameRuntime game;
    std::string error;
    if (!game.Start(options, host, error)) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        return 2;
    }
    // Without --frames a headless run stops after ten minutes of game time.
    const long frames = options.frames >= 0 ? options.frames : 60L * 600;
    for (long i = 0; i < frames && !game.quitRequested(); ++i) game.Step(1.0f / 60.0f);
    game.Shutdown();
    return 0;
}

} // namespace ps::shell
