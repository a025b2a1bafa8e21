/*
 * Polls the touches each tick, raycasts at their positions and turns the phases of those on the
 * stick's area into down, drag and up calls. Derived sticks change only the area name and the kept
 * touch.
 */
#include "game/input/VariableJoystickWebGL.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace ps::game {

// Only the topmost hit counts, so a panel over the stick blocks it. No event system or no hit
// gives false.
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
    // Runs on every tick without touches, so TouchUp must bear repeated calls.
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
            // A lone finger that leaves the area lets go of the stick, even while still down.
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

} // namespace ps::game
