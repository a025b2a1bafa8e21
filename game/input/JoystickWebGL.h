#pragma once
// The web build's sticks are the UI's joysticks (same set-up, drag, dead zone, snapping and modes)
// driven by explicit touch calls in screen pixels instead of pointer events: TouchDown, TouchDrag and
// TouchUp are the stick's Press, Drag and Release, and pointer events do not reach it.
#include "engine/core/Math.h"
#include "engine/ui/Joystick.h"

namespace ps::game {

template <class Stick>
class TouchDrivenStick : public Stick {
public:
    TouchDrivenStick() { this->pointerEvents_ = false; }

    void TouchDown(const Vec2& position) { this->Press(position); }
    void TouchDrag(const Vec2& position) { this->Drag(position); }
    void TouchUp() { this->Release(); }
};

// The base stick.
class JoystickWebGL : public TouchDrivenStick<Joystick> {};

} // namespace ps::game
