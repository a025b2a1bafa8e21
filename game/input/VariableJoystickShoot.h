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
};

} // namespace ps::game
