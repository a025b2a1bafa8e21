#pragma once
// A value between minValue and maxValue, shown by stretching fillRect along the slider's axis
// and placing handleRect, and set by pressing or dragging anywhere along the fill area (the
// handle's parent, else the fill's parent, else the slider itself). wholeNumbers rounds it.
#include <cstdint>

#include "engine/content/TypeFwd.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace ps {

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& b);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<LayoutRect> fillRect;
    Ref<LayoutRect> handleRect;
    UiEvent<float> onValueChanged;

    void OnActivate() override;

    float Value() const { return Clamped(value); }
    // Sets the value (clamped, rounded for whole numbers); onValueChanged when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void RefreshUi() override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void DragTo(const Vec2& screen);
    LayoutRect* DragArea() const;
    int axis() const { return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom; }
    float shownValue_ = -1e30f;
};

} // namespace ps
