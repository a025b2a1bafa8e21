#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Screen.h"
#include "engine/platform/LoggingHost.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/Window.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/ShellClock.h"
#include "shells/common/UiPainting.h"

namespace ps {
namespace {

// Resident memory of this process in MiB.
double ResidentMiB() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The desktop program's frame (game step, UI, render, present) through the off-screen video
// driver, as every rendered test, screenshot and soak runs it. Once the scene has settled its
// resident memory must stay put: a session has to last, however many frames it draws.
TEST(OffscreenMemory, ResidentMemoryStaysFlatOverHundredsOfFrames) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto window = Window::Open("memory", 1280, 720, false, false);
    if (!window) GTEST_SKIP() << "no off-screen GL context here";
    int dw = 0, dh = 0;
    window->DrawableSize(dw, dh);
    Screen::SetSize(dw, dh);
    {
        GLRenderer renderer;
        ASSERT_TRUE(renderer.Init());
        renderer.SetViewportSize(dw, dh);

        std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("ps-offscreen-memory-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        shell::Options options;
        options.scene = "scene01a";
        options.seed = 7;
        options.savePath = (dir / "save.db").string();
        options.assets = PS_ASSETS_DIR;
        shell::ShellClock clock(shell::ShellClock::Mode::Simulated, 1.7e9);
        ScopedClock useClock(clock);
        LoggingHost host;
        shell::GameRuntime game;
        std::string error;
        ASSERT_TRUE(game.Start(options, host, error)) << error;

        constexpr int kSettle = 60, kFrames = 360;
        constexpr double kMarginMiB = 24;
        UiDrawList ui;
        double settled = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            clock.BeginFrame(frame / 60.0);
            game.Step(1.0f / 60.0f);
            ui.Clear();
            shell::PaintUi(game.world(), ui);
            renderer.Render(game.world(), ui);
            window->Swap();
            if (frame == kSettle) settled = ResidentMiB();
        }
        double last = ResidentMiB();
        game.Shutdown();
        std::filesystem::remove_all(dir);
        std::printf("resident after frame %d: %.1f MiB, after frame %d: %.1f MiB\n", kSettle, settled, kFrames, last);
        // The leak checker's quarantine keeps freed blocks resident by design.
        if (kSanitized) GTEST_SKIP() << "resident memory is not meaningful under the address sanitizer";
        EXPECT_LE(last, settled + kMarginMiB) << "resident memory grew by " << (last - settled) << " MiB in "
                                              << (kFrames - kSettle) << " frames";
    }
}

} // namespace
} // namespace ps
