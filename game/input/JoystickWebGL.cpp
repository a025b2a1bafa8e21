/*
 * Describes the base web stick with the UI joystick's shared fields.
 */
#include "game/input/JoystickWebGL.h"

#include "engine/ui/UiFields.h"

namespace ps::game {

void JoystickWebGL::Describe(TypeBuilder<JoystickWebGL>& b) {
    ui_fields::JoystickFields(b);
}

} // namespace ps::game
