/*
 * Converts gamepad buttons to and from their names through one table indexed by the enum's value,
 * so the table must keep GamepadButton's order.
 */
#include "engine/input/Gamepad.h"

namespace ps {
namespace {
const char* const kNames[] = {"a", "b", "x", "y", "back", "guide", "start", "left stick", "right stick",
                              "left shoulder", "right shoulder", "dpad up", "dpad down", "dpad left",
                              "dpad right", "left trigger", "right trigger"};
// Catches a button added without a name; it compares only the counts, not the order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == size_t(GamepadButton::Count));
} // namespace

const char* GamepadButtonName(GamepadButton button) {
    return button < GamepadButton::Count ? kNames[int(button)] : "";
}

bool ParseGamepadButton(std::string_view name, GamepadButton& out) {
    for (int i = 0; i < int(GamepadButton::Count); ++i)
        if (name == kNames[i]) {
            out = GamepadButton(i);
            return true;
        }
    return false;
}

} // namespace ps
