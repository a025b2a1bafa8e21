#include "game/input/JoystickWebGL.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiFields.h"

namespace ps::game {

void JoystickWebGL::SetHandleRange(float v) { handleRange = std::fabs(v); }
void JoystickWebGL::SetDeadZone(float v) { deadZone = std::fabs(v); }

void JoystickWebGL::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    handleRange = std::fabs(handleRange);
    deadZone = std::fabs(deadZone);
    baseRect = owner()->GetComponent<LayoutRect>();
    canvas = baseRect ? baseRect->canvas() : nullptr;
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");
    const Vec2 centre{0.5f, 0.5f};
    if (LayoutRect* bg = background.Get()) bg->SetPivot(centre);
    if (LayoutRect* h = handle.Get()) {
        h->SetAnchors(centre, centre);
        h->SetPivot(centre);
        h->SetAnchoredPosition({0, 0});
    }
}

void JoystickWebGL::OnFirstActivate() { SetUp(); }

void JoystickWebGL::TouchDown(const Vec2& position) { TouchDrag(position); }

void JoystickWebGL::TouchDrag(const Vec2& position) {
    SetUp();
    cam = nullptr; // overlay canvases only
    LayoutRect* bg = background.Get();
    Canvas* cv = canvas.Get();
    if (!bg || !cv) return;
    const Vec3 c = bg->transform().position(); // screen pixels under an overlay canvas
    const Vec2 radius = bg->size() * 0.5f;
    const float scale = cv->scaleFactor();
    if (radius.x <= 0 || radius.y <= 0 || scale <= 0) return;
    // Screen y runs down; the stick's y runs up.
    input = {(position.x - c.x) / (radius.x * scale), -(position.y - c.y) / (radius.y * scale)};
    if (axisOptions == AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == AxisOptions::Vertical) input.x = 0;
    float magnitude = glm::length(input);
    HandleInput(magnitude, magnitude > 0 ? input / magnitude : Vec2(0, 0), radius, cam.Get());
    if (LayoutRect* h = handle.Get()) h->SetAnchoredPosition(input * radius * handleRange);
}

void JoystickWebGL::TouchUp() {
    input = {0, 0};
    if (LayoutRect* h = handle.Get()) h->SetAnchoredPosition({0, 0});
}

void JoystickWebGL::HandleInput(float magnitude, const Vec2& normalised, const Vec2&, Camera*) {
    if (magnitude > deadZone) {
        if (magnitude > 1) input = normalised;
    } else {
        input = {0, 0};
    }
}

float JoystickWebGL::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return 0;
    float sign = value < 0 ? -1.0f : 1.0f;
    if (axisOptions != AxisOptions::Both) return sign;
    float len = glm::length(input);
    float angle = len > 0 ? std::acos(std::clamp(input.y / len, -1.0f, 1.0f)) * kRad2Deg : 0;
    if (snapAxis == AxisOptions::Horizontal) return (angle < 22.5f || angle > 157.5f) ? 0.0f : sign;
    return (angle > 67.5f && angle < 112.5f) ? 0.0f : sign;
}

Vec2 JoystickWebGL::ScreenPointToAnchoredPosition(const Vec2& screenPosition) const {
    LayoutRect* base = baseRect.Get();
    LayoutRect* bg = background.Get();
    Vec2 local;
    if (!base || !bg || !base->ScreenPointToLocal(screenPosition, local)) return {0, 0};
    Vec2 size = base->size();
    return local - bg->anchorMax * size + base->pivot * size;
}

void JoystickWebGL::Describe(TypeBuilder<JoystickWebGL>& b) {
    ui_fields::JoystickFields(b);
}

} // namespace ps::game
