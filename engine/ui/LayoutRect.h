#pragma once
// The rectangle of a UI object, laid out against its parent's rectangle.
//
// Units and axes: canvas units (pixels = units x the canvas's scale factor), x right, y UP, as
// usual for UI layout. The parent's rectangle has its origin at the parent's pivot. The anchors
// (anchorMin, anchorMax, 0..1 of the parent's size) mark a region of the parent; the object's
// size is that region's size plus sizeDelta; anchoredPosition is where the object's pivot sits
// relative to the point of the anchor region at the object's pivot (so with both anchors and the
// pivot at 0.5, anchoredPosition (0, 0) centres the object in its parent).
//
// The object's Transform holds the result: its local position (x, y) is the pivot's position in
// the parent's rectangle (z is left alone), and its local rotation and scale turn and scale the
// rectangle about the pivot. Moving the Transform directly (a tween of the local position, code
// setting it) is taken over: the next layout turns it back into anchoredPosition. A rectangle
// that was never laid out keeps the anchoredPosition it was authored with.
//
// Screen space: under a root canvas, world positions are screen pixels (origin top-left, y down);
// see Canvas.h.
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace ps {

class Canvas;

class LayoutRect : public Component, public UiElement {
public:
    static void Describe(TypeBuilder<LayoutRect>& b);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    UiElementKind uiElementKind() const override { return UiElementKind::Rect; }
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    // The anchored position, including a move of the Transform not yet laid out.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& p);
    void SetSizeDelta(const Vec2& s);
    void SetAnchors(const Vec2& min, const Vec2& max);
    void SetPivot(const Vec2& p);
    // Corner offsets from the anchors (lower-left and upper-right), as a pair with sizeDelta and
    // anchoredPosition.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(const Vec2& v);
    void SetOffsetMax(const Vec2& v);
    // Size along one axis (0 x, 1 y) whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Size in canvas units, from the parent's current size.
    Vec2 size() const;
    // In the object's own space: x, y = the lower-left corner relative to the pivot.
    UiRect rect() const;
    // The root canvas above (nullptr outside any canvas).
    Canvas* canvas() const;

    // Screen pixel -> the rectangle's own space (canvas units, y up, origin at the pivot).
    // False when the rectangle is squashed to nothing.
    bool ScreenPointToLocal(const Vec2& screen, Vec2& local) const;
    bool ContainsScreenPoint(const Vec2& screen) const;
    // Lower-left, upper-left, upper-right, lower-right, in screen pixels.
    void GetScreenCorners(Vec2 corners[4]) const;

    // Layout (the UI system, once per pass, parents first): places the Transform for the
    // given point of the parent's rectangle.
    void Sync(const Vec2& anchorReference);
    // Where the anchor point lies in the parent's rectangle for the current parent size.
    Vec2 AnchorReference() const;
    // Set by a root canvas on its own rectangle (which is the screen, placed by the canvas).
    void SetCanvasRoot(Canvas* canvas) { canvasRoot_ = canvas; }

private:
    void SyncNow();
    Vec2 lastLocal_{0, 0};
    Vec2 createdLocal_{0, 0};
    bool synced_ = false;
    bool created_ = false;
    Canvas* canvasRoot_ = nullptr;
};

// The size and pivot of the rectangle an object is laid out in: the nearest LayoutRect above
// (objects without one pass their parent's through), or the root canvas.
struct ParentFrame {
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
};
ParentFrame ParentFrameOf(const Component& c);

} // namespace ps
