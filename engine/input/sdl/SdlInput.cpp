/*
 * Translates SDL events into Input::Feed* calls. HandleEvent is the hub: it sorts by event type,
 * maps SDL's codes through the small helpers and drops what has no counterpart. Between events it
 * relies on the open controller with its instance id, and on a map from SDL finger ids to small
 * numbers. Button, axis and removal events count only when they carry that id, and losing window
 * focus empties the finger map along with Input's held state.
 */
#include "engine/input/sdl/SdlInput.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace ps {
namespace {

// Returns false for a button with no engine counterpart and leaves out unset, so the caller must
// test the result before reading it.
bool ToButton(Uint8 sdl, GamepadButton& out) {
    switch (sdl) {
    case SDL_CONTROLLER_BUTTON_A: out = GamepadButton::A; return true;
    case SDL_CONTROLLER_BUTTON_B: out = GamepadButton::B; return true;
    case SDL_CONTROLLER_BUTTON_X: out = GamepadButton::X; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = GamepadButton::Y; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = GamepadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_GUIDE: out = GamepadButton::Guide; return true;
    case SDL_CONTROLLER_BUTTON_START: out = GamepadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = GamepadButton::LeftStick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = GamepadButton::RightStick; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = GamepadButton::LeftShoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = GamepadButton::RightShoulder; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = GamepadButton::DpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = GamepadButton::DpadDown; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = GamepadButton::DpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = GamepadButton::DpadRight; return true;
    default: return false;
    }
}

bool ToAxis(Uint8 sdl, GamepadAxis& out, float& sign) {
    sign = 1;
    switch (sdl) {
    case SDL_CONTROLLER_AXIS_LEFTX: out = GamepadAxis::LeftX; return true;
    // SDL's stick y grows downward, the engine's upward: a stick pulled fully down reads 32767 and
    // is fed as -1.
    case SDL_CONTROLLER_AXIS_LEFTY: out = GamepadAxis::LeftY; sign = -1; return true;
    case SDL_CONTROLLER_AXIS_RIGHTX: out = GamepadAxis::RightX; return true;
    case SDL_CONTROLLER_AXIS_RIGHTY: out = GamepadAxis::RightY; sign = -1; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = GamepadAxis::LeftTrigger; return true;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = GamepadAxis::RightTrigger; return true;
    default: return false;
    }
}

// SDL counts left, middle, right from 1, the engine left, right, middle from 0. Side buttons give
// -1, which HandleEvent drops.
int MouseButton(Uint8 sdl) {
    switch (sdl) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

SdlInput::SdlInput() = default;

SdlInput::~SdlInput() { CloseController(); }

std::string SdlInput::KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Must come before the prefix rule, which would turn it into "[enter]".
    if (name == "keypad enter") return "enter";
    if (name.rfind("keypad ", 0) == 0) return std::string("[").append(name, 7).append("]");
    if (name == "left gui") return "left cmd";
    if (name == "right gui") return "right cmd";
    return name;
}

void SdlInput::SetTouchArea(int width, int height) {
    touchWidth_ = width;
    touchHeight_ = height;
}

// A finger already in the map keeps its number. An unknown one gets a number only when landing,
// otherwise -1, so a stray move or lift never starts a touch.
int SdlInput::FingerNumber(SDL_FingerID finger, bool landing) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!landing) return -1;
    int n = 0;
    // Tries 0, 1, 2... against the whole map until one is free: with 0 and 2 held, the new finger
    // becomes 1.
    for (bool taken = true; taken; ++n) {
        taken = false;
        for (auto& [id, number] : fingers_)
            if (number == n) taken = true;
        if (!taken) break;
    }
    fingers_[finger] = n;
    return n;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (e.key.repeat) return;
        Input::FeedKey(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        Input::FeedMouseMotion({float(e.motion.x), float(e.motion.y)}, {float(e.motion.xrel), float(e.motion.yrel)});
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        int b = MouseButton(e.button.button);
        if (b >= 0) Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, {float(e.button.x), float(e.button.y)});
        return;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        // A flipped wheel reports both axes negated; multiplying by -1 restores the usual sign, so
        // y = -1 is fed as 1.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::FeedMouseWheel({flip * float(e.wheel.x), flip * float(e.wheel.y)});
        return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return; // touches SDL made up from the mouse
        const bool down = e.type == SDL_FINGERDOWN;
        int n = FingerNumber(e.tfinger.fingerId, down);
        if (n < 0) return;
        // Each side falls back to the screen's size on its own while unset. With a width of 1080,
        // a finger at x = 0.5 is fed as pixel 540.
        const float w = float(touchWidth_ > 0 ? touchWidth_ : Screen::width());
        const float h = float(touchHeight_ > 0 ? touchHeight_ : Screen::height());
        Vec2 p{e.tfinger.x * w, e.tfinger.y * h};
        TouchPhase phase = down ? TouchPhase::Began : e.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
        Input::FeedTouch(n, phase, p);
        // The number is freed only after Ended is queued; the next finger to land may then take
        // it.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        return;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // One pad at a time. Here "which" is a device index, as OpenController expects; in the
        // other controller events it is an instance id.
        if (!controller_) OpenController(e.cdevice.which);
        return;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (controller_ && e.cdevice.which == controllerId_) {
            CloseController();
            Input::FeedGamepadConnected(false);
        }
        return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        if (e.cbutton.which != controllerId_) return;
        GamepadButton b;
        if (ToButton(e.cbutton.button, b)) Input::FeedGamepadButton(b, e.type == SDL_CONTROLLERBUTTONDOWN);
        return;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (e.caxis.which != controllerId_) return;
        GamepadAxis a;
        float sign;
        if (ToAxis(e.caxis.axis, a, sign)) Input::FeedGamepadAxis(a, sign * float(e.caxis.value) / 32767.0f);
        return;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            Input::ReleaseAll();
            // Input has just let go of every finger, so later moves and lifts from them find no
            // number and are dropped until they land again.
            fingers_.clear();
        }
        return;
    default: return;
    }
}

void SdlInput::OpenFirstController() {
    if (controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) {
            OpenController(i);
            return;
        }
}

void SdlInput::OpenController(int deviceIndex) {
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning(std::string("gamepad could not be opened: ") + SDL_GetError());
        return;
    }
    controller_ = c;
    // Later events name the pad by this id, which does not shift as other pads come and go, unlike
    // the device index.
    controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    const char* name = SDL_GameControllerName(c);
    Input::FeedGamepadConnected(true, name ? name : "gamepad");
    Log::Info(std::string("gamepad connected: ") + (name ? name : "gamepad"));
}

// Does not tell Input; HandleEvent feeds the disconnect itself. With the id back at -1, late
// button and axis events from the closed pad fail the id check.
void SdlInput::CloseController() {
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    controllerId_ = -1;
}

bool SdlInput::Rumble(float low, float high, int milliseconds) {
    if (!controller_ || milliseconds <= 0) return false;
    // Clamping first keeps the product within Uint16's range; 0.5 gives 32767.5, cut to 32767.
    auto level = [](float v) { return Uint16(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    return SDL_GameControllerRumble(controller_, level(low), level(high), Uint32(milliseconds)) == 0;
}

} // namespace ps
