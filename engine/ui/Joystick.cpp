/*
 * Turns pointer events, or direct Press, Drag and Release calls, into an input vector and moves
 * the handle to show it. Pointer events pass the holder check and then reach those same virtual
 * calls. Drag stores the raw input in input_, lets the virtual HandleInput finalise it, then
 * places the handle from the result. The floating, dynamic and variable sticks override these
 * steps to show, move or hide the background before handing over to the base version.
 */
#include "engine/ui/Joystick.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace ps {

namespace {
// Zero counts as positive here, so Snap returns early for a zero axis.
float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

// Degrees between a vector and straight up (0..180).
float AngleFromUp(const Vec2& v) {
    const float len = glm::length(v);
    if (len <= 0) return 0;
    // The clamp keeps rounding from pushing the ratio outside acos's domain, which would give NaN.
    // Left and right are not told apart: (1, 0) and (-1, 0) both give 90.
    return std::acos(std::clamp(v.y / len, -1.0f, 1.0f)) * kRad2Deg;
}

void Show(LayoutRect* r, bool on) {
    if (r && r->owner()->activeSelf() != on) r->owner()->SetActive(on);
}
} // namespace

void Joystick::EnsureSetUp() {
    // Runs once, from first activation or from an earlier Press or Drag by code. Later changes to
    // the ranges should use the setters, since the absolute value is not taken again here.
    if (setUp_) return;
    setUp_ = true;
    handleRange = std::fabs(handleRange);
    deadZone = std::fabs(deadZone);
    baseRect_ = owner()->GetComponent<LayoutRect>();
    canvas_ = baseRect_ ? baseRect_->canvas() : nullptr;
    if (!canvas_) Log::Error("The Joystick is not placed inside a canvas");
    const Vec2 centre{0.5f, 0.5f};
    // Drag reads the background's Transform position as the stick's centre, which holds only with
    // a centred pivot.
    if (LayoutRect* bg = background.Get()) bg->SetPivot(centre);
    if (LayoutRect* h = handle.Get()) {
        // With anchors and pivot centred, anchored position (0, 0) is the middle of the
        // background, so Drag can write the handle's offset directly.
        h->SetAnchors(centre, centre);
        h->SetPivot(centre);
        h->SetAnchoredPosition({0, 0});
    }
}

void Joystick::OnFirstActivate() { EnsureSetUp(); }

void Joystick::OnDeactivate() {
    // Hidden or destroyed while held: nothing keeps pushing the stick.
    holder_ = kNoPointer;
    input_ = {0, 0};
    if (LayoutRect* h = handle.Get()) h->SetAnchoredPosition({0, 0});
}

void Joystick::SetHandleRange(float v) { handleRange = std::fabs(v); }
void Joystick::SetDeadZone(float v) { deadZone = std::fabs(v); }

float Joystick::Snap(float v, AxisOptions axis) const {
    if (v == 0) return 0;
    // With a single axis in use Drag has zeroed the other component, so there is no direction to
    // judge and the sign alone decides.
    if (axisOptions != AxisOptions::Both) return Sign(v);
    // The angle comes from the whole input, not just this axis. Input (0.3, 0.9) lies about 18
    // degrees from up, so horizontal reads 0 and vertical 1; (0.5, 0.5) lies at 45 degrees and
    // both read 1.
    const float angle = AngleFromUp(input_);
    if (axis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : Sign(v);
    return angle > 67.5f && angle < 112.5f ? 0.0f : Sign(v);
}

float Joystick::Horizontal() const { return snapX ? Snap(input_.x, AxisOptions::Horizontal) : input_.x; }
float Joystick::Vertical() const { return snapY ? Snap(input_.y, AxisOptions::Vertical) : input_.y; }

void Joystick::OnPointerDown(PointerEventData& e) {
    if (!pointerEvents_ || !Input::touchEnabled()) return;
    if (holder_ != kNoPointer && holder_ != e.pointerId) return; // held by another finger
    holder_ = e.pointerId;
    Press(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (holder_ != e.pointerId) return;
    // Touch switched off in mid-drag counts as lifting the finger, so the stick does not stay
    // pushed.
    if (!Input::touchEnabled()) {
        OnPointerUp(e);
        return;
    }
    Drag(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (holder_ != e.pointerId) return;
    holder_ = kNoPointer;
    Release();
}

// A press is handled as a first drag, so the stick responds before the finger moves.
void Joystick::Press(const Vec2& screen) { Drag(screen); }

void Joystick::Drag(const Vec2& screen) {
    EnsureSetUp();
    LayoutRect* bg = background.Get();
    Canvas* cv = canvas_.Get();
    if (!bg || !cv) return;
    const Vec3 c = bg->transform().position(); // screen pixels under an overlay canvas
    // Half the size in canvas units; multiplying by scale gives pixels. For a 200 x 200 background
    // at scale 2, a pointer 100 pixels right of and 50 above the centre gives input (0.5, 0.25).
    const Vec2 radius = bg->size() * 0.5f;
    const float scale = cv->scaleFactor();
    // Guards the divisions below. On this exit the previous input and handle position stay.
    if (radius.x <= 0 || radius.y <= 0 || scale <= 0) return;
    // Screen y runs down; the stick's y runs up.
    Vec2 in{(screen.x - c.x) / (radius.x * scale), -(screen.y - c.y) / (radius.y * scale)};
    // Filtering comes before the magnitude is taken, so travel along the unused axis counts
    // towards neither the dead zone nor the limit of 1.
    if (axisOptions == AxisOptions::Horizontal) in.y = 0;
    if (axisOptions == AxisOptions::Vertical) in.x = 0;
    // Stored before HandleInput, which overwrites it only inside the dead zone or beyond 1; in
    // between, this raw value is the final one.
    input_ = in;
    const float magnitude = glm::length(in);
    HandleInput(magnitude, magnitude > 0 ? in / magnitude : Vec2(0, 0), radius);
    // Uses the finalised input, so the knob stops at handleRange radii however far the finger
    // goes. Input (0.5, 0.25) with radius 100 and range 1 puts it at (50, 25).
    if (LayoutRect* h = handle.Get()) h->SetAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::Release() {
    input_ = {0, 0};
    if (LayoutRect* h = handle.Get()) h->SetAnchoredPosition({0, 0});
}

void Joystick::HandleInput(float magnitude, const Vec2& normalised, const Vec2&) {
    // Input past the dead zone is not rescaled: with deadZone 0.2, a magnitude of 0.21 stays 0.21
    // rather than starting from 0.
    if (magnitude > deadZone) {
        if (magnitude > 1) input_ = normalised;
    } else {
        input_ = {0, 0};
    }
}

Vec2 Joystick::ScreenPointToAnchoredPosition(const Vec2& screen) const {
    LayoutRect* base = baseRect_ ? baseRect_ : owner()->GetComponent<LayoutRect>();
    LayoutRect* bg = background.Get();
    Vec2 local;
    if (!base || !bg || !base->ScreenPointToLocal(screen, local)) return {0, 0};
    const Vec2 size = base->size();
    // local is measured from the area's pivot; adding pivot * size measures it from the lower-left
    // corner, and subtracting anchorMax * size measures it from the background's anchor. In a 400
    // x 300 area with a centred pivot and the anchor at (0, 0), the middle gives (200, 150). This
    // relies on the background's two anchors coinciding.
    return local - bg->anchorMax * size + base->pivot * size;
}

// ---------------------------------------------------------------- floating

void FloatingJoystick::OnFirstActivate() {
    Joystick::OnFirstActivate();
    Show(background.Get(), false);
}

void FloatingJoystick::Press(const Vec2& screen) {
    EnsureSetUp();
    if (LayoutRect* bg = background.Get()) {
        bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(screen));
        Show(bg, true);
    }
    // Comes after the base has moved, so Drag measures from the new centre and a fresh press
    // starts near zero input.
    Joystick::Press(screen);
}

void FloatingJoystick::Release() {
    Show(background.Get(), false);
    Joystick::Release();
}

// ---------------------------------------------------------------- dynamic

void DynamicJoystick::OnFirstActivate() {
    moveThreshold = std::fabs(moveThreshold);
    Joystick::OnFirstActivate();
    Show(background.Get(), false);
}

void DynamicJoystick::SetMoveThreshold(float v) { moveThreshold = std::fabs(v); }

void DynamicJoystick::Press(const Vec2& screen) {
    EnsureSetUp();
    if (LayoutRect* bg = background.Get()) {
        bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(screen));
        Show(bg, true);
    }
    Joystick::Press(screen);
}

void DynamicJoystick::Release() {
    Show(background.Get(), false);
    Joystick::Release();
}

void DynamicJoystick::HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius) {
    // The base moves by just the excess. With threshold 1, magnitude 1.5 to the right and radius
    // 100, it shifts 50 units right, so the same finger position then measures 1. The test uses
    // the raw magnitude, before the base class limits input_.
    if (magnitude > moveThreshold)
        if (LayoutRect* bg = background.Get())
            bg->SetAnchoredPosition(bg->AnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}

// ---------------------------------------------------------------- variable

void VariableJoystick::OnFirstActivate() {
    moveThreshold = std::fabs(moveThreshold);
    Joystick::OnFirstActivate();
    // Taken before SetMode and before any press can move the base, so fixed mode can return to
    // this place. It replaces a value set earlier whenever there is a background.
    if (LayoutRect* bg = background.Get()) fixedPosition = bg->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystick::SetMoveThreshold(float v) { moveThreshold = std::fabs(v); }

namespace variable_stick {

void SetMode(LayoutRect* bg, JoystickType type, const Vec2& fixedPosition) {
    if (type == JoystickType::Fixed) {
        // A floating or dynamic press may have left the base elsewhere, so it is put back before
        // being shown.
        if (bg) bg->SetAnchoredPosition(fixedPosition);
        Show(bg, true);
    } else {
        Show(bg, false);
    }
}

void Press(LayoutRect* bg, JoystickType type, const Vec2& anchoredUnderFinger) {
    // A fixed base ignores the finger's place; Joystick::Press then measures the input from where
    // the base stands.
    if (type == JoystickType::Fixed || !bg) return;
    bg->SetAnchoredPosition(anchoredUnderFinger);
    Show(bg, true);
}

void Release(LayoutRect* bg, JoystickType type) {
    if (type != JoystickType::Fixed) Show(bg, false);
}

void Follow(LayoutRect* bg, JoystickType type, float moveThreshold, float magnitude, const Vec2& normalised,
            const Vec2& radius) {
    // Same rule as DynamicJoystick::HandleInput, but only in dynamic mode; a floating base stays
    // where the finger landed.
    if (type == JoystickType::Dynamic && magnitude > moveThreshold && bg)
        bg->SetAnchoredPosition(bg->AnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
}

} // namespace variable_stick

void VariableJoystick::SetMode(JoystickType type) {
    joystickType = type;
    variable_stick::SetMode(background.Get(), type, fixedPosition);
}

void VariableJoystick::Press(const Vec2& screen) {
    EnsureSetUp();
    variable_stick::Press(background.Get(), joystickType, ScreenPointToAnchoredPosition(screen));
    Joystick::Press(screen);
}

void VariableJoystick::Release() {
    variable_stick::Release(background.Get(), joystickType);
    Joystick::Release();
}

void VariableJoystick::HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius) {
    variable_stick::Follow(background.Get(), joystickType, moveThreshold, magnitude, normalised, radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}

} // namespace ps
