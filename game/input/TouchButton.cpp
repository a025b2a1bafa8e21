/*
 * Keeps each button's own record of the fingers on it, a short list of finger ids and last touches
 * that is searched from the front. TouchButtonManager appends to that list when a finger lands and
 * uses the lookups here to refresh or drop an entry. Nothing in this code raises an event or
 * changes a colour.
 */
#include "game/input/TouchButton.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiFields.h"

namespace ps::game {

namespace {
// More fingers than a hand has rarely hold one button; the list grows past it if they do.
constexpr size_t kFingersKept = 10;
} // namespace

void TouchButton::Describe(TypeBuilder<TouchButton>& b) {
    b.Field("buttonTransform", &TouchButton::buttonTransform)
        .Field("normalColor", &TouchButton::normalColor)
        .Field("pressedColor", &TouchButton::pressedColor)
        .Field("disabledColor", &TouchButton::disabledColor)
        .Field("buttonImage", &TouchButton::buttonImage)
        .Field("isEnabled", &TouchButton::isEnabled);
    ui_fields::Calls(b, "onTouchUp", &TouchButton::onTouchUp);
    ui_fields::Calls(b, "onPointerDown", &TouchButton::onPointerDown);
    ui_fields::Calls(b, "onPointerUp", &TouchButton::onPointerUp);
    ui_fields::Calls(b, "onPointerEnter", &TouchButton::onPointerEnter);
}

void TouchButton::OnCreate() { activeTouches.reserve(kFingersKept); }

// Fills the hit area only when none was set, so an assigned rectangle is kept.
void TouchButton::OnFirstActivate() {
    if (!buttonTransform) buttonTransform = owner()->GetComponent<LayoutRect>();
}

// Resolved on each call, so it falls back to the own rectangle if the assigned one is gone. The
// result is null when the owner has no rectangle either.
LayoutRect* TouchButton::HitRect() const {
    if (LayoutRect* r = buttonTransform.Get()) return r;
    return owner()->GetComponent<LayoutRect>();
}

bool TouchButton::Holds(int fingerId) const {
    return std::any_of(activeTouches.begin(), activeTouches.end(), [fingerId](const auto& t) { return t.first == fingerId; });
}

// The pointer leads into the vector: adding or removing a finger can invalidate it, so use it at
// once.
Touch* TouchButton::FindTouch(int fingerId) {
    for (auto& [id, touch] : activeTouches)
        if (id == fingerId) return &touch;
    return nullptr;
}

bool TouchButton::RemoveTouch(int fingerId) {
    auto it = std::find_if(activeTouches.begin(), activeTouches.end(), [fingerId](const auto& t) { return t.first == fingerId; });
    if (it == activeTouches.end()) return false;
    activeTouches.erase(it);
    return true;
}

const std::string& TouchButton::LogName() const {
    if (LayoutRect* r = HitRect()) return r->owner()->name();
    return owner()->name();
}

} // namespace ps::game
