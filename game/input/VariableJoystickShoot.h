#pragma once
// The look stick of the touch build: the UI's base joystick with the variable modes (fixed,
// floating, dynamic). Found by the look controller through the tag "Shoot". Desktop controls
// may write its input directly (mouse and gamepad look) while no finger holds it.
#include "engine/ui/Joystick.h"

namespace ps::game {

class VariableJoystickShoot : public Joystick {
public:
    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    Vec2 fixedPosition{0, 0}; // the base's place in fixed mode, taken on first activation

    void OnFirstActivate() override;
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float v);
    void SetMode(JoystickType type);
    void Press(const Vec2& screen) override;
    void Release() override;

    // Input from another device for this frame (degrees per frame for the look controller);
    // ignored while a finger holds the stick.
    void SetExternalInput(const Vec2& v);

protected:
    void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius) override;
};

} // namespace ps::game
