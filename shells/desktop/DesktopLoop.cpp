#include "shells/desktop/DesktopLoop.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/platform/LoggingHost.h"
#include "engine/platform/UserPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/Window.h"
#include "shells/common/BotPlayer.h"
#include "shells/common/FocusPause.h"
#include "shells/common/FrameLimiter.h"
#include "game/hudlayout/PlaySettings.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/QuickExit.h"
#include "shells/common/QuitSignal.h"
#include "shells/common/RunDriver.h"
#include "shells/common/ShellClock.h"
#include "shells/common/ShellHooks.h"
#include "shells/common/UiPainting.h"
#include "shells/desktop/FrameOverlay.h"
#include "shells/hostshell/DesktopHostShell.h"
#include "game/combat/DesktopControls.h"
#ifdef PS_HAVE_SDL_AUDIO
#include "engine/audio/sdl/AudioCloser.h"
#include "engine/audio/sdl/SdlAudioDevice.h"
#endif

namespace ps::shell {
namespace {

// A short shake of the main camera, for the host's vibration when no gamepad can rumble.
struct ViewShake {
    float left = 0;
    Vec3 saved{0, 0, 0};
    Ref<SceneObject> moved;
    void Apply() {
        if (left <= 0) return;
        Camera* cam = Camera::main();
        if (!cam) return;
        moved = cam->gameObject();
        saved = cam->transform().localPosition();
        cam->transform().SetLocalPosition(saved + Random::InsideUnitSphere() * 0.06f);
    }
    void Restore(float dt) {
        if (SceneObject* o = moved.Get()) o->transform().SetLocalPosition(saved);
        moved.Reset();
        left -= dt;
    }
};

std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

} // namespace

int RunDesktop(const Options& given) {
    Options options = given;
    RunDriver driver;
    std::string error;
    // The desktop always keeps a recording of the session so that F9 can save it as a bug report.
    std::string sessionRecording;
    if (options.record.empty() && options.replay.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(UserPaths::BugReportFolder(), ec);
        // Another game running from the same home keeps its own file (each is locked while written).
        sessionRecording = FreeRecordingPath(UserPaths::BugReportFolder(), "last-session");
        if (sessionRecording.empty()) Log::Warning("this session is not recorded: every session recording is in use");
        options.record = sessionRecording;
    }
    if (!driver.Prepare(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!sessionRecording.empty()) driver.SetPrintHash(false);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "pocketstrike: cannot start SDL: %s\n", SDL_GetError());
        return 2;
    }
    auto window = Window::Open("Pocket Strike", options.windowWidth, options.windowHeight, options.fullscreen, true);
    if (!window) {
        std::fprintf(stderr, "pocketstrike: no window could be opened (try --headless)\n");
        SDL_Quit();
        return 2;
    }
    int dw = 0, dh = 0;
    window->DrawableSize(dw, dh);
    Screen::SetSize(dw, dh);
    auto rendererOwner = std::make_unique<GLRenderer>();
    GLRenderer& renderer = *rendererOwner;
    if (!renderer.Init()) {
        std::fprintf(stderr, "pocketstrike: the renderer could not start\n");
        SDL_Quit();
        return 2;
    }
    renderer.SetViewportSize(dw, dh);

    SdlInput sdlInput;
    sdlInput.SetTouchArea(dw, dh);
    sdlInput.OpenFirstController();
    Input::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    Input::SetMouseAsTouch(SDL_GetNumTouchDevices() == 0);
    // While playing, the mouse looks around: the pointer is captured (relative motion, hidden
    // cursor) until Esc.
    game::DesktopControls::SetPointerCaptureHandler([](bool captured) {
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    });

    // Known from the options, not from the driver: its script runner only exists after Attach.
    const bool fixedStep = options.frames >= 0 || !options.script.empty() || driver.replaying() || !options.bot.empty();
    ShellClock clock(fixedStep ? ShellClock::Mode::Simulated : ShellClock::Mode::Live, Clock::System().Now());
    ScopedClock useClock(clock);

    GameRuntime game;
    ViewShake shake;
    DesktopHostShell::Callbacks callbacks;
    callbacks.quit = [&game] { game.RequestQuit(); };
    callbacks.rumble = [&sdlInput](float seconds) { return sdlInput.Rumble(0.6f, 0.9f, int(seconds * 1000)); };
    callbacks.shake = [&shake](float seconds) { shake.left = seconds; };
    HostShellConfig shellConfig = LoadHostShellConfig(options.channelFile, options.startImage);
    shellConfig.operateType = OperateTypeFor(options.operate);
    DesktopHostShell shellHost(std::move(shellConfig), callbacks);
    if (!options.nativeAd.empty()) {
        std::string why;
        if (!shellHost.LoadNativeAd(options.nativeAd, why)) {
            std::fprintf(stderr, "pocketstrike: --native-ad: %s\n", why.c_str());
            SDL_Quit();
            return 2;
        }
    }
    // A replay gets its host messages from the recording; the shell must not answer again.
    LoggingHost replayHost;
    HostBridge& host = driver.replaying() ? static_cast<HostBridge&>(replayHost) : shellHost;

    ScriptHooks hooks = MakeShellHooks(game, driver);
    hooks.screenshot = [&window, &renderer, &game, &shellHost](const std::string& file, std::string& why) {
        UiDrawList list;
        PaintUi(game.world(), list);
        shellHost.Draw(list);
        renderer.Render(game.world(), list);
        if (!window->SaveScreenshot(file)) {
            why = "could not write " + file;
            return false;
        }
        return true;
    };
    driver.Attach(game, host, clock, hooks);
    if (!game.Start(options, host, error)) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        SDL_Quit();
        return 2;
    }
#ifdef PS_HAVE_SDL_AUDIO
    if (auto* audio = game.world().GetSystem<AudioSystem>()) {
        if (auto device = OpenDesktopAudioDevice(AudioSystem::kDefaultMaxVoices)) audio->SetDevice(std::move(device));
    }
#endif

    // A live session is held to the frame cap where the display does not pace it; runs with fixed
    // steps (frames, scripts, replays) end by themselves and run as fast as they can.
    FrameLimiter limiter(fixedStep ? 0 : options.frameCap, window->vsync());
    // The player's frame cap, vsync and focus pause (the HUD layout editor's settings) once set;
    // runs with fixed steps keep the command line's.
    FocusPause focus;
    focus.SetEnabled(!fixedStep);
    int settingsSeen = -1;
    auto applySettings = [&] {
        settingsSeen = game::PlaySettings::revision();
        const game::PlaySettings& s = game::PlaySettings::Current();
        focus.SetEnabled(!fixedStep && s.pauseOnFocusLoss);
        if (fixedStep || !game.store().HasKey(game::PlaySettings::kFrameCapKey)) return;
        window->SetVsync(s.vsync);
        limiter.SetCap(s.frameCap, window->vsync());
    };
    applySettings();
    if (limiter.limiting())
        Log::Info("no vsync: frames held to " + std::to_string(options.frameCap) + " a second");
    auto seconds = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };

#ifdef PS_HAVE_SDL_AUDIO
    // Once the run is over, the sound output is let go of at once and closes while the program
    // finishes (the last screenshot, the save, the teardown) rather than after it.
    AudioCloser audioClose;
    auto closeAudio = [&] {
        if (auto* audio = game.world().GetSystem<AudioSystem>()) audioClose.Close(audio->ReleaseDevice());
    };
#else
    auto closeAudio = [] {};
#endif

    // A bot plays through the same hooks, rendered, for its minutes.
    std::unique_ptr<BotPlayer> bot;
    if (!options.bot.empty())
        bot = std::make_unique<BotPlayer>(game, MakeShellHooks(game, driver), *BotSkill::Named(options.botSkill),
                                          options.seed.value_or(1), options.bot);
    const long botFrames = long(options.botMinutes * 60 * 60);

    FrameOverlay overlay;
    UiDrawList ui;
    auto last = std::chrono::steady_clock::now();
    long frame = 0;
    bool running = true;
    InstallQuitSignals();
    while (running && !game.quitRequested() && !QuitSignalled()) {
        const bool wasLimiting = limiter.limiting();
        if (double wait = limiter.SleepBefore(seconds()); wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        if (limiter.limiting() && !wasLimiting)
            Log::Info("vsync does not pace the frames: holding them to " + std::to_string(options.frameCap) + " a second");
        auto now = std::chrono::steady_clock::now();
        float realDt = std::chrono::duration<float>(now - last).count();
        last = now;
        overlay.Sample(realDt);

        float dt = fixedStep ? 1.0f / 60.0f : std::min(realDt, 0.25f);
        if (settingsSeen != game::PlaySettings::revision()) applySettings();
        dt = focus.Step(dt); // nothing while the window is away, a short step on its return
        if (focus.paused()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        dt = driver.BeginFrame(dt);
        if (driver.quitRequested()) break;
        // Events polled now reach the game in this frame (and its line of the recording).
        window->PollEvents([&](const SDL_Event& e) {
            switch (e.type) {
            case SDL_QUIT: running = false; return;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    window->DrawableSize(dw, dh);
                    Screen::SetSize(dw, dh);
                    renderer.SetViewportSize(dw, dh);
                    sdlInput.SetTouchArea(dw, dh);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    Input::ReleaseAll();
                    focus.Lost();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    focus.Gained();
                }
                break;
            case SDL_KEYDOWN:
                // F3 reaches the overlay through the game's input (so scripts can press it too),
                // except while a host overlay keeps the keys from the game.
                if (e.key.keysym.sym == SDLK_F3 && !e.key.repeat && shellHost.Blocking()) overlay.Toggle();
                if (e.key.keysym.sym == SDLK_F9 && !e.key.repeat && !sessionRecording.empty()) {
                    std::string report = UserPaths::BugReportFolder() + "/report-" + Timestamp() + ".psrec";
                    std::error_code ec;
                    std::filesystem::copy_file(sessionRecording, report,
                                               std::filesystem::copy_options::overwrite_existing, ec);
                    if (ec) Log::Error("bug report: could not write " + report);
                    else Log::Info("bug report saved: " + report);
                    shellHost.Send("ADShowAlert", ec ? "Bug report failed" : "Bug report saved: " + report);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (shellHost.PointerDown(float(e.button.x) * dw / std::max(1, window->width()),
                                          float(e.button.y) * dh / std::max(1, window->height())))
                    return;
                break;
            case SDL_MOUSEBUTTONUP:
                if (shellHost.PointerUp(float(e.button.x) * dw / std::max(1, window->width()),
                                        float(e.button.y) * dh / std::max(1, window->height())))
                    return;
                break;
            default: break;
            }
            if (shellHost.Blocking() && e.type != SDL_MOUSEMOTION) return; // an overlay owns the input
            if (!driver.replaying()) sdlInput.HandleEvent(e);
        });

        shellHost.Update(dt);
        if (bot) bot->BeforeFrame(dt);
        const auto stepStart = std::chrono::steady_clock::now();
        game.Step(dt);
        if (bot) bot->AfterFrame(dt, std::chrono::duration<double>(std::chrono::steady_clock::now() - stepStart).count());
        driver.EndFrame();
        if (Input::GetKeyDown("f3")) overlay.Toggle();

        shake.Apply();
        ui.Clear();
        PaintUi(game.world(), ui);
        shellHost.Draw(ui);
        overlay.Draw(ui, renderer.stats());
        renderer.Render(game.world(), ui);
        shake.Restore(dt);

        ++frame;
        bool last = options.frames >= 0 ? frame >= options.frames
                    : bot             ? frame >= botFrames
                                      : (driver.done() && (driver.scripted() || driver.replaying()));
        if (last) {
            closeAudio();
            if (!options.screenshot.empty() && !window->SaveScreenshot(options.screenshot))
                std::fprintf(stderr, "pocketstrike: could not write %s\n", options.screenshot.c_str());
            break;
        }
        window->Swap();
    }
    closeAudio();
    if (bot) {
        bot->summary().End(game.world(), game.store());
        std::printf("%s", bot->summary().ToText().c_str());
    }
    int code = driver.Finish(0);
    game.Shutdown();
    game::DesktopControls::SetPointerCaptureHandler({});
    SDL_SetRelativeMouseMode(SDL_FALSE);
    // The save store and the recording are closed: what is left is memory, threads, the sound
    // device and the GL context, all taken back at exit.
    QuickExit(code);
#ifdef PS_HAVE_SDL_AUDIO
    audioClose.Wait(); // before SDL's video and SDL itself go
#endif
    rendererOwner.reset(); // GL objects go before their context
    window.reset();
    SDL_Quit();
    return code;
}

} // namespace ps::shell
