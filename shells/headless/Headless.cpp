#include "shells/headless/Headless.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/platform/LoggingHost.h"
#include "shells/common/BotPlayer.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/QuitSignal.h"
#include "shells/common/RunDriver.h"
#include "shells/common/ShellClock.h"
#include "shells/common/ShellHooks.h"
#include "shells/hostshell/DesktopHostShell.h"
#include "shells/hostshell/HostShellConfig.h"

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
    LoggingHost loggingHost;
    // A bot's run gets its host commands answered as an app shell answers them (the loading bar's
    // picture, rewarded videos watched to the end), so it goes on through the screens between levels.
    std::unique_ptr<DesktopHostShell> answering;
    if (!options.bot.empty())
        answering = std::make_unique<DesktopHostShell>(LoadHostShellConfig(options.channelFile, options.startImage));
    HostBridge& host = answering ? static_cast<HostBridge&>(*answering) : loggingHost;
    GameRuntime game;
    driver.Attach(game, host, clock, MakeShellHooks(game, driver));
    if (!game.Start(options, host, error)) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        return 2;
    }
    std::unique_ptr<BotPlayer> bot;
    if (!options.bot.empty())
        bot = std::make_unique<BotPlayer>(game, MakeShellHooks(game, driver), *BotSkill::Named(options.botSkill),
                                          options.seed.value_or(1), options.bot);
    // Without --frames a headless run stops after ten minutes of game time (a bot's run after its
    // minutes), or when its script or recording ends.
    const long frames = options.frames >= 0 ? options.frames
                        : bot                ? long(options.botMinutes * 60 * 60)
                                             : 60L * 600;
    InstallQuitSignals();
    for (long i = 0; i < frames && !game.quitRequested() && !QuitSignalled(); ++i) {
        if (options.frames < 0 && !bot && driver.done()) break;
        float dt = driver.BeginFrame(1.0f / 60.0f);
        if (driver.quitRequested()) break;
        if (answering) answering->Update(dt);
        if (bot) bot->BeforeFrame(dt);
        const auto t0 = std::chrono::steady_clock::now();
        game.Step(dt);
        if (bot) bot->AfterFrame(dt, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        driver.EndFrame();
    }
    if (bot) {
        bot->summary().End(game.world(), game.store());
        std::printf("%s", bot->summary().ToText().c_str());
        if (!options.botSummary.empty()) {
            std::ofstream out(options.botSummary);
            out << bot->summary().ToJson().dump(1) << "\n";
            if (!out) std::fprintf(stderr, "pocketstrike: cannot write %s\n", options.botSummary.c_str());
        }
    }
    int code = driver.Finish(0);
    game.Shutdown();
    return code;
}

} // namespace ps::shell
