/*
 * Links the game to the page's script through one global pointer to the newest bridge. Transmit
 * calls the page's handler directly, while messages from the page enter through an exported C
 * function and are posted to that bridge, or dropped when there is none.
 */
#include "engine/platform/web/WebHostBridge.h"

#include <emscripten.h>

#include <string>

#include "engine/core/Log.h"

namespace ps {
namespace {

WebHostBridge* g_page = nullptr;

// clang-format off
EM_JS(int, ps_js_host_command, (const char* name, const char* text), {
    if (typeof Module.onHostCommand !== "function") return 0;
    try {
        Module.onHostCommand(UTF8ToString(name), UTF8ToString(text));
    } catch (e) {
        console.error("onHostCommand failed", e);
    }
    return 1;
});
// clang-format on

} // namespace

WebHostBridge::WebHostBridge() { g_page = this; }
WebHostBridge::~WebHostBridge() {
    if (g_page == this) g_page = nullptr;
}

void WebHostBridge::Transmit(std::string_view name, std::string_view text) {
    // Copied because a string_view need not end in a zero, which UTF8ToString relies on.
    const std::string n(name), t(text);
    if (!ps_js_host_command(n.c_str(), t.c_str())) Log::Info("web host: no page host for " + n);
}

} // namespace ps

// The page's way in: queued, delivered on the game's next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void ps_host_post(const char* name, const char* text) {
    if (!ps::g_page || !name) return;
    ps::g_page->Post(name, text ? text : "");
}
