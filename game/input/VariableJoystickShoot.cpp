#include "game/input/VariableJoystickShoot.h"

namespace ps::game {

void VariableJoystickShoot::SetExternalInput(const Vec2& v) {
    if (held()) return;
    input_ = v;
}

} // namespace ps::game
