#pragma once
// The web build's move stick: a variable stick (fixed, floating, dynamic) that polls the
// platform's touches every frame and answers to the UI object named "Move".
#include <string_view>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEvents.h"
#include "game/input/JoystickWebGL.h"

namespace ps::game {

class VariableJoystickWebGL : public JoystickWebGL {
public:
    static void Describe(TypeBuilder<VariableJoystickWebGL>& b);

    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    Vec2 fixedPosition{0, 0};
    Touch touch_L; // the last touch followed

    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float v);
    void SetMode(JoystickType type);

    void OnFirstActivate() override;
    void Tick() override;
    void TouchDown(const Vec2& position) override;
    void TouchUp() override;

protected:
    void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius, Camera* camera) override;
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
