// pocketstrike-web: the game in a web page. The page (index.html, host.js) lays out the canvas,
// answers the host commands and sends touches; this file runs the frames on the browser's
// animation frames. Arguments come from the page (its URL parameters), with the desktop's flags.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/web/WebAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/web/WebInput.h"
#include "engine/platform/LoggingHost.h"
#include "engine/platform/WebRequests.h"
#include "engine/platform/web/WebHostBridge.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/web/WebCanvas.h"
#include "game/input/WebTouchMessages.h"
#include "game/hudlayout/PlaySettings.h"
#include "shells/common/FocusPause.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/Main.h"
#include "shells/common/RunDriver.h"
#include "shells/common/ShellClock.h"
#include "shells/common/ShellHooks.h"
#include "shells/common/UiPainting.h"

namespace ps::shell {
namespace {

// clang-format off
EM_JS(int, ps_js_has_touch, (), {
    return (navigator.maxTouchPoints || 0) > 0 || ("ontouchstart" in window) ? 1 : 0;
});
EM_JS(int, ps_js_overlay_up, (), {
    return Module.hostOverlayUp && Module.hostOverlayUp() ? 1 : 0;
});
EM_JS(void, ps_js_frame, (int frame, double ms), {
    if (Module.onGameFrame) Module.onGameFrame(frame, ms);
});
EM_JS(void, ps_js_run_ended, (int code, const char* hash), {
    if (Module.onRunEnded) Module.onRunEnded(code, UTF8ToString(hash));
});
// clang-format on

const char* kFont = "/fonts/ui-font.ttf";

struct WebRun {
    Options options;
    RunDriver driver;
    std::unique_ptr<ShellClock> clock;
    std::unique_ptr<ScopedClock> useClock;
    std::unique_ptr<WebCanvas> canvas;
    std::unique_ptr<GLRenderer> renderer;
    std::unique_ptr<GameRuntime> game;
    std::unique_ptr<HostBridge> host;
    UiDrawList ui;
    FocusPause focus; // the page hidden or without focus: paused and muted
    bool fixedStep = false;
    bool ended = false;
    long frame = 0;
    double last = 0;
    double started = 0;
};

WebRun* g_run = nullptr;

void End(WebRun& r, int code) {
    if (r.ended) return;
    r.ended = true;
    code = r.driver.Finish(code);
    r.game->Shutdown();
    emscripten_cancel_main_loop();
    std::printf("pocketstrike: the run ended (exit code %d)\n", code);
    std::fflush(stdout);
    ps_js_run_ended(code, "");
}

void Frame(void* arg) {
    WebRun& r = *static_cast<WebRun*>(arg);
    if (r.ended) return;
    const double now = emscripten_get_now();
    const float realDt = float((now - r.last) / 1000.0);
    r.last = now;
    if (r.canvas->UpdateSize()) {
        Screen::SetSize(r.canvas->width(), r.canvas->height());
        r.renderer->SetViewportSize(r.canvas->width(), r.canvas->height());
    }
    float dt = r.fixedStep ? 1.0f / 60.0f : std::min(std::max(realDt, 0.0f), 0.25f);
    r.focus.SetEnabled(!r.fixedStep && game::PlaySettings::Current().pauseOnFocusLoss);
    dt = r.focus.Step(dt);
    dt = r.driver.BeginFrame(dt);
    if (r.driver.quitRequested() || r.game->quitRequested()) return End(r, 0);
    r.game->Step(dt);
    r.driver.EndFrame();
    r.ui.Clear();
    PaintUi(r.game->world(), r.ui);
    r.renderer->Render(r.game->world(), r.ui);
    ++r.frame;
    ps_js_frame(int(r.frame), now - r.started);
    const bool last = r.options.frames >= 0 ? r.frame >= r.options.frames
                                            : (r.driver.done() && (r.driver.scripted() || r.driver.replaying()));
    if (last) End(r, 0);
}

int RunWeb(const Options& given) {
    auto run = std::make_unique<WebRun>();
    WebRun& r = *run;
    r.options = given;
    if (r.options.assets.empty()) r.options.assets = "/assets";
    if (r.options.savePath.empty()) r.options.savePath = "pocketstrike";
    std::string error;
    if (!r.driver.Prepare(r.options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        ps_js_run_ended(2, "");
        return 2;
    }
    r.canvas = WebCanvas::Open("#canvas");
    if (!r.canvas) {
        ps_js_run_ended(2, "");
        return 2;
    }
    Screen::SetSize(r.canvas->width(), r.canvas->height());
    r.renderer = std::make_unique<GLRenderer>();
    GLRendererOptions ro;
    ro.font = kFont;
    if (!r.renderer->Init(ro)) {
        std::fprintf(stderr, "pocketstrike: the renderer could not start\n");
        ps_js_run_ended(2, "");
        return 2;
    }
    r.renderer->SetViewportSize(r.canvas->width(), r.canvas->height());

    WebInput::Install(ps_js_has_touch() != 0);
    WebInput::SetBlocked([] { return ps_js_overlay_up() != 0; });
    r.canvas->SetVisibilityHandler([&r](bool visible) {
        if (visible) return r.focus.Gained();
        r.focus.Lost();
        Input::ReleaseAll();
        if (r.game && !r.ended) r.game->store().Save();
    });

    // Scripted and replayed runs step 1/60 s a frame whatever the browser's pace.
    r.fixedStep = r.options.frames >= 0 || !r.options.script.empty() || r.driver.replaying();
    r.clock = std::make_unique<ShellClock>(r.fixedStep ? ShellClock::Mode::Simulated : ShellClock::Mode::Live,
                                           Clock::System().Now());
    r.useClock = std::make_unique<ScopedClock>(*r.clock);
    r.game = std::make_unique<GameRuntime>();
    // A replay gets its host messages from the recording; the page must not answer again.
    if (r.driver.replaying()) r.host = std::make_unique<LoggingHost>();
    else r.host = std::make_unique<WebHostBridge>();
    // Scripted touches and taps come the way the page's own do: as the game's touch messages.
    HostBridge* host = r.host.get();
    ScriptHooks hooks = MakeShellHooks(*r.game, r.driver, [host](int id, TouchPhase phase, float x, float y) {
        const auto& m = phase == TouchPhase::Began   ? game::WebTouchMessages::OnWebGLTouchStart
                        : phase == TouchPhase::Moved ? game::WebTouchMessages::OnWebGLTouchMove
                        : phase == TouchPhase::Ended ? game::WebTouchMessages::OnWebGLTouchEnd
                                                     : game::WebTouchMessages::OnWebGLTouchCancel;
        char text[96];
        std::snprintf(text, sizeof text, "%d,%.9g,%.9g,%lld", id, double(x), double(y),
                      static_cast<long long>(emscripten_get_now()));
        host->Post(std::string(m.name), text);
    });
    r.driver.Attach(*r.game, *r.host, *r.clock, hooks);
    if (!r.game->Start(r.options, *r.host, error)) {
        std::fprintf(stderr, "pocketstrike: %s\n", error.c_str());
        ps_js_run_ended(2, "");
        return 2;
    }
    if (auto* audio = r.game->world().GetSystem<AudioSystem>()) audio->SetDevice(std::make_unique<WebAudioDevice>());
    r.started = r.last = emscripten_get_now();
    g_run = run.release(); // lives as long as the page
    emscripten_set_main_loop_arg(Frame, g_run, 0, false);
    return 0;
}

} // namespace
} // namespace ps::shell

// The page's window lost (0) or got back (1) the focus.
extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_focus(int focused) {
    if (!ps::shell::g_run || ps::shell::g_run->ended) return;
    if (focused) ps::shell::g_run->focus.Gained();
    else ps::shell::g_run->focus.Lost();
}

// For the page and its tests: the save store's value of a key, as text ("" when absent).
extern "C" EMSCRIPTEN_KEEPALIVE const char* ps_web_saved(const char* key) {
    static std::string out;
    out.clear();
    if (!ps::shell::g_run || !ps::shell::g_run->game || !key) return out.c_str();
    for (const auto& e : ps::shell::g_run->game->store().All())
        if (e.key == key) out = e.value;
    return out.c_str();
}

// For the tests: sets a text value and saves at once, as the game's own writes do.
extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_store_set(const char* key, const char* text) {
    if (!ps::shell::g_run || !ps::shell::g_run->game || !key) return;
    ps::SaveStore& store = ps::shell::g_run->game->store();
    store.SetString(key, text ? text : "");
    store.Save();
}

// For the tests: "x y z fx fy fz" (position and forward direction) of the active object at `path`,
// "" when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* ps_web_position(const char* path) {
    static std::string out;
    out.clear();
    if (!ps::shell::g_run || !ps::shell::g_run->game || !path) return out.c_str();
    if (ps::SceneObject* o = ps::shell::g_run->game->world().Find(path)) {
        const ps::Vec3 p = o->transform().position(), f = o->transform().forward();
        char buf[160];
        std::snprintf(buf, sizeof buf, "%.3f %.3f %.3f %.4f %.4f %.4f", double(p.x), double(p.y), double(p.z),
                      double(f.x), double(f.y), double(f.z));
        out = buf;
    }
    return out.c_str();
}

// For the tests: downloads `url` through the engine's web requests (fetch here) and logs the outcome,
// "web request <url>: <n> bytes" or "web request <url> failed: <why>".
extern "C" EMSCRIPTEN_KEEPALIVE void ps_web_request(const char* url) {
    if (!url) return;
    const std::string u(url);
    ps::WebRequests::Get(u, [u](bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error) {
        if (ok) std::printf("web request %s: %zu bytes\n", u.c_str(), bytes.size());
        else std::printf("web request %s failed: %s\n", u.c_str(), error.c_str());
        std::fflush(stdout);
    });
}

int main(int argc, char** argv) {
    return ps::shell::RunMain(argc, argv, [](const ps::shell::Options& o) { return ps::shell::RunWeb(o); });
}
