/*
 * Lets other devices overwrite the stick's input vector, without queuing what arrives during a
 * touch.
 */
#include "game/input/VariableJoystickShoot.h"

#include "engine/content/TypeRegistry.h"

namespace ps::game {

void VariableJoystickShoot::SetExternalInput(const Vec2& v) {
    if (held()) return;
    input_ = v;
}

void VariableJoystickShoot::Describe(TypeBuilder<VariableJoystickShoot>& b) {
    b.Inherit<VariableJoystick>();
}

} // namespace ps::game
