#pragma once
// Keyboard, mouse and gamepad on top of the on-screen sticks, for the desktop and web builds:
// W/A/S/D (and the gamepad's left stick) push the move stick, the mouse (while the pointer is
// captured) and the right stick turn through the look stick, Space jumps and Shift runs.
// The pointer is captured when play starts and after a click in the game; Esc releases it.
//
// The desktop shell installs the capture handler (relative mouse mode on, cursor hidden, and
// back) with SetPointerCaptureHandler, and feeds mouse motion with Input::FeedMouseMotion.
#include <functional>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Joystick.h"
#include "game/input/VariableJoystickShoot.h"

namespace ps::game {

class DesktopControls : public Behaviour {
public:
    static void Describe(TypeBuilder<DesktopControls>& b);

    float mouseSensitivity = 0.15f; // degrees per pixel of mouse motion
    float gamepadLookSpeed = 2.5f;  // degrees per frame with the right stick fully over
    bool invertY = false;
    bool captureOnStart = true;
    Ref<Joystick> moveStick;              // the stick tagged "Move", found on first activation
    Ref<VariableJoystickShoot> lookStick; // the stick tagged "Shoot"

    // The shell's way of grabbing or freeing the mouse pointer.
    using CaptureHandler = std::function<void(bool captured)>;
    static void SetPointerCaptureHandler(CaptureHandler handler);
    static bool pointerCaptured();
    static void SetPointerCaptured(bool captured);

    void OnFirstActivate() override;
    void OnDeactivate() override;
    void Tick() override;
    void PhysicsTick() override;

private:
    void PushMoveStick(const Vec2& direction);
    bool pushing_ = false; // this behaviour holds the move stick down
    Vec2 pressPoint_{0, 0};
};

} // namespace ps::game
