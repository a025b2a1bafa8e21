#pragma once
// The web build's look stick: the same polling variable stick, answering to the UI object named
// "Shoot".
#include "engine/content/TypeFwd.h"
#include "game/input/VariableJoystickWebGL.h"

namespace ps::game {

class VariableJoystickShootWebGL : public VariableJoystickWebGL {
public:
    static void Describe(TypeBuilder<VariableJoystickShootWebGL>& b);

    Touch touch_R; // the last touch followed

protected:
    const char* AreaName() const override { return "Shoot"; }
    Touch& Kept() override { return touch_R; }
};

} // namespace ps::game
