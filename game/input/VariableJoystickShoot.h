#pragma once
// The look stick of the touch build: the stick package's variable joystick (fixed, floating,
// dynamic). Found by the look controller through the tag "Shoot". Desktop controls may write its
// input directly (mouse and gamepad look) while no finger holds it.
#include "engine/content/TypeFwd.h"
#include "engine/ui/Joystick.h"

namespace ps::game {

class VariableJoystickShoot : public VariableJoystick {
public:
    static void Describe(TypeBuilder<VariableJoystickShoot>& b);

    // Input from another device for this frame (degrees per frame for the look controller);
    // ignored while a finger holds the stick.
    void SetExternalInput(const Vec2& v);

    // The player's look settings, applied when the look controller reads the stick: the
    // sensitivity's factor, the inverted vertical look, and aim assist's slow-down (below 1 while
    // the crosshair is on an enemy).
    float lookFactor = 1;
    bool invertLook = false;
    float assistFactor = 1;
    float Horizontal() const { return Joystick::Horizontal() * lookFactor * assistFactor; }
    float Vertical() const { return Joystick::Vertical() * lookFactor * assistFactor * (invertLook ? -1.f : 1.f); }
};

} // namespace ps::game
