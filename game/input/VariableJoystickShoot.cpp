#include "game/input/VariableJoystickShoot.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace ps::game {

namespace {
void Show(LayoutRect* r, bool on) {
    if (r && r->owner()->activeSelf() != on) r->owner()->SetActive(on);
}
} // namespace

void VariableJoystickShoot::OnFirstActivate() {
    moveThreshold = std::fabs(moveThreshold);
    Joystick::OnFirstActivate();
    if (LayoutRect* bg = background.Get()) fixedPosition = bg->AnchoredPosition();
    SetMode(joystickType);
}

void VariableJoystickShoot::SetMoveThreshold(float v) { moveThreshold = std::fabs(v); }

void VariableJoystickShoot::SetMode(JoystickType type) {
    joystickType = type;
    LayoutRect* bg = background.Get();
    if (type == JoystickType::Fixed) {
        if (bg) bg->SetAnchoredPosition(fixedPosition);
        Show(bg, true);
    } else {
        Show(bg, false);
    }
}

void VariableJoystickShoot::Press(const Vec2& screen) {
    EnsureSetUp();
    if (joystickType != JoystickType::Fixed)
        if (LayoutRect* bg = background.Get()) {
            bg->SetAnchoredPosition(ScreenPointToAnchoredPosition(screen));
            Show(bg, true);
        }
    Joystick::Press(screen);
}

void VariableJoystickShoot::Release() {
    if (joystickType != JoystickType::Fixed) Show(background.Get(), false);
    Joystick::Release();
}

void VariableJoystickShoot::HandleInput(float magnitude, const Vec2& normalised, const Vec2& radius) {
    // A dynamic base follows a finger pulled past the threshold.
    if (joystickType == JoystickType::Dynamic && magnitude > moveThreshold)
        if (LayoutRect* bg = background.Get())
            bg->SetAnchoredPosition(bg->AnchoredPosition() + normalised * (magnitude - moveThreshold) * radius);
    Joystick::HandleInput(magnitude, normalised, radius);
}

void VariableJoystickShoot::SetExternalInput(const Vec2& v) {
    if (held()) return;
    input_ = v;
}

} // namespace ps::game
