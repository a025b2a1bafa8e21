/*
 * Turns drags and wheel steps into anchored positions for the content. Both go through
 * MoveContentTo, which holds the locked axes still, adds the correction from ClampOffset and
 * raises onValueChanged. Bounds measures view and content in the viewport's local space for the
 * clamping and the normalised position. The normalised setters write the content directly, and
 * RefreshUi corrects it between drags without raising an event.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiFields.h"

namespace ps {

void ScrollView::OnActivate() {
    UiAttach(*this, *this);
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->AddRefreshable(this);
}

void ScrollView::OnDeactivate() {
    UiDetach(*this, *this);
    // Left on, this flag would keep RefreshUi from correcting the content after the next
    // activation.
    dragging_ = false;
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->RemoveRefreshable(this);
}

LayoutRect* ScrollView::view() const {
    if (LayoutRect* v = viewport.Get()) return v;
    return owner()->GetComponent<LayoutRect>();
}

LayoutRect* ScrollView::clipRect() const { return mask ? view() : nullptr; }

bool ScrollView::Bounds(Vec2& vmin, Vec2& vmax, Vec2& cmin, Vec2& cmax) const {
    LayoutRect* v = view();
    LayoutRect* c = content.Get();
    if (!v || !c) return false;
    const UiRect vr = v->rect();
    vmin = {vr.x, vr.y};
    vmax = {vr.x + vr.w, vr.y + vr.h};
    Vec2 corners[4];
    c->GetScreenCorners(corners);
    bool first = true;
    for (const Vec2& s : corners) {
        Vec2 l;
        if (!v->ScreenPointToLocal(s, l)) return false;
        // The first corner seeds both ends, so the box comes out right whatever order the corners
        // arrive in.
        if (first) cmin = cmax = l;
        cmin = glm::min(cmin, l);
        cmax = glm::max(cmax, l);
        first = false;
    }
    return true;
}

// Returns what must be added to a planned move of `delta` to keep the view covered. With a view of
// 0..100, content at 0..300 and a move of +20, the content would span 20..320 and leave a gap at
// the low end, so the offset is -20. Locked axes get 0.
Vec2 ScrollView::ClampOffset(const Vec2& delta) const {
    Vec2 vmin, vmax, cmin, cmax;
    if (movementType != MovementType::Clamped || !Bounds(vmin, vmax, cmin, cmax)) return {0, 0};
    const LayoutRect* c = content.Get();
    Vec2 offset{0, 0};
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float lo = cmin[a] + delta[a], hi = cmax[a] + delta[a];
        const float viewSize = vmax[a] - vmin[a];
        if (hi - lo < viewSize) {
            // Smaller than the view: it is held as if it filled the view, around its pivot.
            const float excess = viewSize - (hi - lo);
            // A view of 0..100 with content at 10..70 and pivot 0.5 has an excess of 40, so the
            // span counts as -10..90. Its high end is 10 short, and the offset of 10 centres the
            // content at 20..80. Pivot 0 would hold it at the low edge instead.
            lo -= excess * c->pivot[a];
            hi += excess * (1 - c->pivot[a]);
        }
        if (hi < vmax[a]) offset[a] = vmax[a] - hi;
        else if (lo > vmin[a]) offset[a] = vmin[a] - lo;
    }
    return offset;
}

void ScrollView::MoveContentTo(Vec2 anchored) {
    LayoutRect* c = content.Get();
    if (!c) return;
    const Vec2 now = c->AnchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    anchored += ClampOffset(anchored - now);
    // Pushing further against a limit ends here, so listeners hear nothing when the content did
    // not move.
    if (anchored == now) return;
    c->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 vmin, vmax, cmin, cmax;
    if (!Bounds(vmin, vmax, cmin, cmax)) return {0, 0};
    Vec2 out{0, 0};
    for (int a = 0; a < 2; ++a) {
        const float room = (cmax[a] - cmin[a]) - (vmax[a] - vmin[a]);
        // A view of 0..100 over content at -50..250 has 200 of room and 50 hidden at the low end,
        // which gives 0.25. Content that fits the view has no room and reports 0.
        out[a] = room > 0 ? Clamp01((vmin[a] - cmin[a]) / room) : 0;
    }
    return out;
}

void ScrollView::SetNormalized(int a, float v) {
    Vec2 vmin, vmax, cmin, cmax;
    LayoutRect* c = content.Get();
    if (!c || !Bounds(vmin, vmax, cmin, cmax)) return;
    const float room = (cmax[a] - cmin[a]) - (vmax[a] - vmin[a]);
    if (room <= 0) return;
    // The reverse of normalizedPosition: with 200 of room and a view starting at 0, v = 1 wants
    // the content's low end at -200, so content at -50 moves by -150. The horizontal and vertical
    // switches are not consulted here, so code can also scroll an axis that dragging cannot.
    const float wantMin = vmin[a] - Clamp01(v) * room;
    Vec2 ap = c->AnchoredPosition();
    ap[a] += wantMin - cmin[a];
    c->SetAnchoredPosition(ap);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollView::SetNormalizedPosition(const Vec2& p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}
void ScrollView::SetHorizontalNormalizedPosition(float x) { SetNormalized(0, x); }
void ScrollView::SetVerticalNormalizedPosition(float y) { SetNormalized(1, y); }

void ScrollView::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollView::OnBeginDrag(PointerEventData& e) {
    LayoutRect* v = view();
    LayoutRect* c = content.Get();
    // From where the finger landed, so the content stays under it once the drag threshold is
    // passed instead of lagging behind by the threshold.
    if (!v || !c || !v->ScreenPointToLocal(e.pressPosition, pointerStart_)) return;
    contentStart_ = c->AnchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& e) {
    LayoutRect* v = view();
    Vec2 local;
    if (!dragging_ || !v || !v->ScreenPointToLocal(e.position, local)) return;
    // Measured from the start of the drag rather than added up frame by frame, so clamped movement
    // never builds up an error between pointer and content.
    MoveContentTo(contentStart_ + (local - pointerStart_));
}

void ScrollView::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollView::OnScroll(PointerEventData& e) {
    LayoutRect* c = content.Get();
    if (!c) return;
    // A wheel turned away from the player shows what is above: the content moves down.
    Vec2 d{e.scrollDelta.x, -e.scrollDelta.y};
    // A view with one free axis also takes the other wheel direction when its own is zero: a
    // sideways step of 3 becomes {0, -3} in a vertical view.
    if (vertical && !horizontal) d = {0, d.y != 0 ? d.y : -d.x};
    if (horizontal && !vertical) d = {d.x != 0 ? d.x : d.y, 0};
    MoveContentTo(c->AnchoredPosition() + d * scrollSensitivity);
}

void ScrollView::RefreshUi() {
    // Content that shrank or a viewport that grew: pull the content back into place.
    if (dragging_ || movementType != MovementType::Clamped) return;
    if (LayoutRect* c = content.Get()) {
        // A zero move asks only how far the content is out of place where it stands.
        const Vec2 fix = ClampOffset({0, 0});
        if (fix != Vec2(0, 0)) c->SetAnchoredPosition(c->AnchoredPosition() + fix);
    }
}

void ScrollView::Describe(TypeBuilder<ScrollView>& b) {
    b.Field("content", &ScrollView::content)
        .Field("viewport", &ScrollView::viewport)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .EnumField("movementType", &ScrollView::movementType, {"Unrestricted", "Clamped"})
        .Field("scrollSensitivity", &ScrollView::scrollSensitivity)
        .Field("mask", &ScrollView::mask);
    ui_fields::Calls(b, "onValueChanged", &ScrollView::onValueChanged);
}

} // namespace ps
