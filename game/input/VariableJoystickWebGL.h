#pragma once
// The web build's move stick: a variable stick (fixed, floating, dynamic) that polls the
// platform's touches every frame and answers to the UI object named "Move".
#include <string_view>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/PointerEvents.h"
#include "game/input/JoystickWebGL.h"

namespace ps::game {

class VariableJoystickWebGL : public TouchDrivenStick<VariableJoystick> {
public:
    Touch touch_L; // the last touch followed

    void Tick() override;

protected:
    // The UI object name the stick answers to, and where the followed touch is kept.
    virtual const char* AreaName() const { return "Move"; }
    virtual Touch& Kept() { return touch_L; }
    // The topmost UI object under the point is named `name`.
    bool IsPointerOverUIObject(const Vec2& point, std::string_view name);

private:
    void Apply(const Touch& t);
    std::vector<UiRaycastHit> hits_;
};

} // namespace ps::game
