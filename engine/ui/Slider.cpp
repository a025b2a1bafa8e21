/*
 * Keeps a number within its limits and maps it to and from a place along one axis. A press or drag
 * reaches DragTo, which turns the screen point into a fraction of the drag area and passes it on
 * through SetNormalizedValue to Set. Set clamps, moves the anchors of fill and handle, and raises
 * onValueChanged only if the stored value changed. RefreshUi compares value with shownValue_ to
 * notice direct writes to the field.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiFields.h"

namespace ps {

float Slider::Clamped(float v) const {
    // Sorted because std::clamp needs its low bound first, while minValue may be the larger of the
    // two.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::OnActivate() {
    Selectable::OnActivate();
    value = Clamped(value);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    const bool changed = v != value;
    value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    // Also holds for swapped limits: from 10 down to 0, a value of 4 gives -6 / -10 = 0.6. Equal
    // limits are caught above, as they would divide by zero.
    return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::UpdateVisuals() {
    shownValue_ = value;
    const int a = axis();
    float t = normalizedValue();
    if (LayoutRect* fill = fillRect.Get()) {
        Vec2 min = fill->anchorMin, max = fill->anchorMax;
        // A reversed fill grows from the far end: t = 0.25 spans 0.75..1 instead of 0..0.25. The
        // anchors of the other axis keep their values.
        if (reversed()) {
            min[a] = 1 - t;
            max[a] = 1;
        } else {
            min[a] = 0;
            max[a] = t;
        }
        if (min != fill->anchorMin || max != fill->anchorMax) fill->SetAnchors(min, max);
    }
    if (LayoutRect* handle = handleRect.Get()) {
        Vec2 min = handle->anchorMin, max = handle->anchorMax;
        min[a] = max[a] = reversed() ? 1 - t : t;
        if (min != handle->anchorMin || max != handle->anchorMax) handle->SetAnchors(min, max);
    }
}

// The handle's anchors are fractions of its parent's rectangle, so measuring the pointer in that
// same rectangle puts the handle where the pointer is.
LayoutRect* Slider::DragArea() const {
    auto parentRect = [](LayoutRect* r) -> LayoutRect* {
        Transform* p = r ? r->transform().parent() : nullptr;
        return p ? p->gameObject()->GetComponent<LayoutRect>() : nullptr;
    };
    if (LayoutRect* r = parentRect(handleRect.Get())) return r;
    if (LayoutRect* r = parentRect(fillRect.Get())) return r;
    return owner()->GetComponent<LayoutRect>();
}

void Slider::DragTo(const Vec2& screen) {
    LayoutRect* area = DragArea();
    Vec2 local;
    if (!area || !area->ScreenPointToLocal(screen, local)) return;
    const UiRect r = area->rect();
    const int a = axis();
    const float len = a == 0 ? r.w : r.h;
    if (len <= 0) return;
    // With an area starting at -100 and 200 long, a local position of 50 gives 0.75, or 0.25 when
    // reversed. A pointer dragged past either end falls outside 0..1 and is clamped by
    // SetNormalizedValue.
    float t = ((a == 0 ? local.x - r.x : local.y - r.y)) / len;
    if (reversed()) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call comes first so that the pressed state is set before the value jumps to the
    // pointer and listeners run.
    Selectable::OnPointerDown(e);
    if (IsInteractable()) DragTo(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) DragTo(e.position);
}

// Dragging starts without the threshold, so the value follows even the smallest movement after the
// press.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::RefreshUi() {
    Selectable::RefreshUi();
    // The value was written directly: clamp it and show it (no event: nothing called SetValue).
    if (value != shownValue_) {
        value = Clamped(value);
        UpdateVisuals();
    }
}

void Slider::Describe(TypeBuilder<Slider>& b) {
    ui_fields::SelectableFields(b)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .EnumField("direction", &Slider::direction, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"})
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
    ui_fields::Calls(b, "onValueChanged", &Slider::onValueChanged);
}

} // namespace ps
