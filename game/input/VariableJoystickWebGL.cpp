#include "game/input/VariableJoystickWebGL.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFields.h"

namespace ps::game {

void VariableJoystickWebGL::SetMoveThreshold(float v) { moveThreshold = std::fabs(v); }

void VariableJoystickWebGL::OnFirstActivate() {
    moveThreshold = std::fabs(moveThreshold);
    JoystickWebGL::OnFirstActivate();
    if (LayoutRect* bg = background.Get()) fixedPosition = bg->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystickWebGL::SetMode(JoystickType type) {
    joystickType = type;
    variable_stick::SetMode(background.Get(), type, fixedPosition);
}

void VariableJoystickWebGL::TouchDown(const Vec2& position) {
    SetUp();
    variable_stick::Press(background.Get(), joystickType, ScreenPointToAnchoredPosition(position));
    JoystickWebGL::TouchDown(position);
}

void VariableJoystickWebGL::TouchUp() {
    variable_stick::Release(background.Get(), joystickType);
    JoystickWebGL::TouchUp();
}

void VariableJoystickWebGL::HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius, Camera* camera) {
    variable_stick::Follow(background.Get(), joystickType, moveThreshold, magnitude, normalised, radius);
    JoystickWebGL::HandleInput(magnitude, normalised, radius, camera);
}

bool VariableJoystickWebGL::IsPointerOverUIObject(const Vec2& point, std::string_view name) {
    EventSystem* events = EventSystem::Current();
    if (!events) return false;
    events->RaycastAll(point, hits_);
    if (hits_.empty()) return false;
    SceneObject* top = hits_.front().object.Get();
    return top && top->name() == name;
}

void VariableJoystickWebGL::Apply(const Touch& t) {
    switch (t.phase) {
    case TouchPhase::Began: TouchDown(t.position); break;
    case TouchPhase::Moved: TouchDrag(t.position); break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: TouchUp(); break;
    case TouchPhase::Stationary: break;
    }
}

void VariableJoystickWebGL::Tick() {
    const int count = Input::touchCount();
    const char* name = AreaName();
    if (count == 0) {
        Kept().phase = TouchPhase::Canceled;
        Kept().fingerId = 0;
        TouchUp();
        return;
    }
    if (count == 1) {
        const Touch& t = Input::GetTouch(0);
        if (IsPointerOverUIObject(t.position, name)) {
            Kept() = t;
            Apply(t);
        } else {
            TouchUp();
        }
        return;
    }
    // Several fingers: each one on the stick's area drives it; the others are ignored.
    for (int i = 0; i < count; ++i) {
        const Touch& t = Input::GetTouch(i);
        if (IsPointerOverUIObject(t.position, name)) Apply(t);
    }
}

void VariableJoystickWebGL::Describe(TypeBuilder<VariableJoystickWebGL>& b) {
    ui_fields::VariableJoystickFields(b);
}

} // namespace ps::game
