#pragma once
// The gamepad as the game sees it: one pad (the first connected), buttons by name, sticks with
// y up, triggers 0..1.
#include <cstdint>
#include <string_view>

namespace ps {

enum class GamepadButton : uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger,
    Count
};

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// "a", "b", "x", "y", "back", "guide", "start", "left stick", "right stick", "left shoulder",
// "right shoulder", "dpad up", "dpad down", "dpad left", "dpad right", "left trigger",
// "right trigger".
const char* GamepadButtonName(GamepadButton button);
bool ParseGamepadButton(std::string_view name, GamepadButton& out);

} // namespace ps
