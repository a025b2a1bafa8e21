/*
 * Feeds Input from two directions. Install registers OnKey for the browser's keydown and keyup
 * events, while the exported C functions take touches, mouse events, named keys and blur from the
 * page's script. The function stored by SetBlocked is asked when a touch begins or a mouse button
 * goes down, and its yes drops that press; moves, lifts, the wheel and keys pass without asking
 * it.
 */
#include "engine/input/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cctype>
#include <cstring>
#include <string>

#include "engine/input/Input.h"

namespace ps {
namespace {

std::function<bool()> g_blocked;

// With no function set nothing is blocked; the first test keeps an empty std::function from being
// called.
bool Blocked() { return g_blocked && g_blocked(); }

// The DOM's key code ("KeyW", "ShiftLeft") as the engine's key name ("w", "left shift").
std::string KeyName(const char* code) {
    const std::string c(code ? code : "");
    if (c.size() == 4 && c.compare(0, 3, "Key") == 0) return std::string(1, char(c[3] - 'A' + 'a'));
    if (c.size() == 6 && c.compare(0, 5, "Digit") == 0) return std::string(1, c[5]);
    // The digit test keeps out other short codes starting with F, and the size limit leaves room
    // for two digits: "F12" gives "f12".
    if (c.size() >= 2 && c[0] == 'F' && c.size() <= 3 && std::isdigit(static_cast<unsigned char>(c[1])))
        return "f" + c.substr(1);
    static const struct {
        const char* code;
        const char* name;
    } kNames[] = {{"Space", "space"},         {"Enter", "return"},        {"Escape", "escape"},
                  {"Tab", "tab"},             {"Backspace", "backspace"}, {"ArrowUp", "up"},
                  {"ArrowDown", "down"},      {"ArrowLeft", "left"},      {"ArrowRight", "right"},
                  {"ShiftLeft", "left shift"}, {"ShiftRight", "right shift"}, {"ControlLeft", "left ctrl"},
                  {"ControlRight", "right ctrl"}, {"AltLeft", "left alt"},  {"AltRight", "right alt"},
                  {"Delete", "delete"},       {"Minus", "-"},             {"Equal", "="}};
    for (const auto& k : kNames)
        if (c == k.code) return k.name;
    return {};
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    const std::string name = KeyName(e->code);
    // Returning false leaves a key the engine has no name for to the browser.
    if (name.empty()) return false;
    // A repeat is not fed as another press, but is still reported as handled, which stops the
    // browser's default action.
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && e->repeat) return true;
    Input::FeedKey(name, type == EMSCRIPTEN_EVENT_KEYDOWN);
    // Keys the page would act on itself (scrolling, focus) stay with the game.
    return name == "space" || name == "tab" || name == "up" || name == "down" || name == "left" || name == "right";
}

} // namespace

void WebInput::Install(bool hasTouch) {
    Input::SetTouchSupported(hasTouch);
    Input::SetMouseAsTouch(!hasTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, OnKey);
}

void WebInput::Uninstall() {
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, nullptr);
    // Also drops whatever the function captured; Blocked answers false from here on.
    g_blocked = nullptr;
}

void WebInput::SetBlocked(std::function<bool()> blocked) { g_blocked = std::move(blocked); }

} // namespace ps

using ps::Input;
using ps::TouchPhase;
using ps::Vec2;

extern "C" {

EMSCRIPTEN_KEEPALIVE void ps_web_touch(int id, int phase, float x, float y) {
    if (phase < 0 || phase > 3) return;
    // The table is needed because the page's numbers do not follow the enum's order: 2 is Ended
    // here but Stationary in TouchPhase.
    static const TouchPhase kPhases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::Canceled};
    // While an overlay is up a new finger is not the game's; fingers already down may still lift.
    if (phase == 0 && ps::Blocked()) return;
    Input::FeedTouch(id, kPhases[phase], Vec2{x, y});
}

EMSCRIPTEN_KEEPALIVE void ps_web_mouse_button(int button, int down, float x, float y) {
    // Releases pass even while blocked, so a button held when the overlay opens does not stay
    // down.
    if (down && ps::Blocked()) return;
    // The engine numbers buttons 0 left, 1 right, 2 middle.
    const int engine = button == 0 ? 0 : button == 2 ? 1 : button == 1 ? 2 : -1;
    // Buttons past the first three have no engine number and are dropped.
    if (engine < 0) return;
    Input::FeedMouseButton(engine, down != 0, Vec2{x, y});
}

EMSCRIPTEN_KEEPALIVE void ps_web_mouse_move(float x, float y, float dx, float dy) {
    Input::FeedMouseMotion(Vec2{x, y}, Vec2{dx, dy});
}

EMSCRIPTEN_KEEPALIVE void ps_web_mouse_wheel(float dx, float dy) { Input::FeedMouseWheel(Vec2{dx, dy}); }

EMSCRIPTEN_KEEPALIVE void ps_web_key(const char* name, int down) {
    if (name && *name) Input::FeedKey(name, down != 0);
}

EMSCRIPTEN_KEEPALIVE void ps_web_blur() { Input::ReleaseAll(); }
}
