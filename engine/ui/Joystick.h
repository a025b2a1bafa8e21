#pragma once
// On-screen sticks. A joystick sits on its touch area (its own rectangle, with a raycast target),
// has a `background` (the base) and a `handle` (the knob, a child of the background), and turns
// a pointer pressed and dragged on its area into an input vector with each axis in -1..1 (y up):
//   input = (pointer - background centre) / (radius x canvas scale factor), radius = half the
//   background's size; only the chosen axes count; at or below deadZone the input is zero, above
//   1 it is normalised; the handle sits at input x radius x handleRange.
// Horizontal()/Vertical() may snap to -1, 0, 1 (snapX/snapY): with both axes in use a direction
// within 22.5 degrees of vertical reads horizontal 0, and one within 22.5 degrees of horizontal
// reads vertical 0.
// One pointer drives a stick at a time: a second finger landing on it is ignored, and only the
// finger holding it releases it. The stick also follows Press/Drag/Release calls (for code that
// reads raw touches itself: such a stick turns pointer events off), and ignores pointers while
// Input::touchEnabled() is off.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerEvents.h"

namespace ps {

enum class AxisOptions : uint8_t { Both, Horizontal, Vertical };

class Joystick : public Behaviour,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler {
public:
    float handleRange = 1; // in background radii
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Ref<LayoutRect> background;
    Ref<LayoutRect> handle;

    void OnFirstActivate() override;
    void OnDeactivate() override;

    float Horizontal() const;
    float Vertical() const;
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    Vec2 input() const { return input_; }
    bool held() const { return holder_ != kNoPointer; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float v);
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    // A stick follows the finger from the first pixel (no drag threshold).
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

    // Position-driven use, screen pixels.
    virtual void Press(const Vec2& screen);
    virtual void Drag(const Vec2& screen);
    virtual void Release();

    // A screen point as an anchored position for the background inside the stick's area.
    Vec2 ScreenPointToAnchoredPosition(const Vec2& screen) const;

protected:
    // Turns the raw (axis-filtered) input into the final one; radius in canvas units.
    virtual void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius);
    void EnsureSetUp();
    float Snap(float value, AxisOptions axis) const;
    static constexpr int kNoPointer = -1000000;

    bool pointerEvents_ = true; // false: only Press/Drag/Release move the stick

    LayoutRect* baseRect_ = nullptr;
    Ref<Canvas> canvas_;
    Vec2 input_{0, 0};
    int holder_ = kNoPointer;
    bool setUp_ = false;
};

// The stick stays where it was placed.
class FixedJoystick : public Joystick {};

// The base appears under the finger where it lands and hides when it lifts.
class FloatingJoystick : public Joystick {
public:
    void OnFirstActivate() override;
    void Press(const Vec2& screen) override;
    void Release() override;
};

// A floating stick whose base follows a finger pulled further than moveThreshold radii.
class DynamicJoystick : public Joystick {
public:
    float moveThreshold = 1;

    void OnFirstActivate() override;
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float v);
    void Press(const Vec2& screen) override;
    void Release() override;

protected:
    void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius) override;
};

enum class JoystickType : uint8_t { Fixed, Floating, Dynamic };

// The rules of the variable modes on a stick's base, shared by every stick family that has them:
// fixed shows the base at its place; floating and dynamic show it under the finger only while
// pressed; a dynamic base follows a finger pulled past the threshold.
namespace variable_stick {
void SetMode(LayoutRect* background, JoystickType type, const Vec2& fixedPosition);
void Press(LayoutRect* background, JoystickType type, const Vec2& anchoredUnderFinger);
void Release(LayoutRect* background, JoystickType type);
void Follow(LayoutRect* background, JoystickType type, float moveThreshold, float magnitude, const Vec2& normalised,
            const Vec2& radius);
} // namespace variable_stick

// One stick that can be any of the three, switched with SetMode.
class VariableJoystick : public Joystick {
public:
    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;
    Vec2 fixedPosition{0, 0}; // the base's place in fixed mode, taken at first activation

    void OnFirstActivate() override;
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float v);
    void SetMode(JoystickType type);
    void Press(const Vec2& screen) override;
    void Release() override;

protected:
    void HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius) override;
};

} // namespace ps
