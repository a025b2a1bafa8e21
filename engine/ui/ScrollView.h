#pragma once
// A scrolling area: dragging (or the mouse wheel) moves `content` inside `viewport` (the scroll
// view's own rectangle when not set) along the allowed axes. Clamped keeps the content covering
// the viewport (content smaller than the viewport stays where its pivot puts it). With `mask`
// on, everything below the scroll view is clipped to the viewport. The content is expected to be
// a child of the viewport, neither turned nor scaled against it.
#include <cstdint>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiSystem.h"

namespace ps {

enum class MovementType : uint8_t { Unrestricted, Clamped };

class ScrollView : public Behaviour,
                   public UiClipper,
                   public UiRefreshable,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& b);

    Ref<LayoutRect> content;
    Ref<LayoutRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    float scrollSensitivity = 20; // canvas units per wheel step
    bool mask = true;
    UiEvent<Vec2> onValueChanged; // the normalised position

    void OnActivate() override;
    void OnDeactivate() override;
    LayoutRect* clipRect() const override;

    // 0 = left / bottom, 1 = right / top (where the content's far end shows).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(const Vec2& p);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void RefreshUi() override;

private:
    LayoutRect* view() const;
    // Content and view bounds in the viewport's space: min and max corners.
    bool Bounds(Vec2& viewMin, Vec2& viewMax, Vec2& contentMin, Vec2& contentMax) const;
    Vec2 ClampOffset(const Vec2& delta) const;
    void MoveContentTo(Vec2 anchored);
    void SetNormalized(int axis, float v);

    bool dragging_ = false;
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
};

} // namespace ps
