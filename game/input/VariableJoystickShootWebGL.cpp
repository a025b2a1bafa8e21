/*
 * Registers the look stick on top of its base type, adding no fields.
 */
#include "game/input/VariableJoystickShootWebGL.h"

#include "engine/content/TypeRegistry.h"

namespace ps::game {

void VariableJoystickShootWebGL::Describe(TypeBuilder<VariableJoystickShootWebGL>& b) {
    b.Inherit<VariableJoystickWebGL>();
}

} // namespace ps::game
