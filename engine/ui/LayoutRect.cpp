/*
 * Works out a rectangle's size from its parent frame and keeps anchoredPosition and the
 * Transform's local position in step. Sync compares the Transform with the position it last wrote,
 * or the one seen at creation, to tell whether outside code moved it, and then writes the agreed
 * place back. Setters that change the anchored position clear synced_ and created_ so the stored
 * value wins, then call SyncNow. Sizes are not cached: each query walks up the parents.
 */
#include "engine/ui/LayoutRect.h"

#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace ps {

namespace {
Vec2 Lerp2(const Vec2& a, const Vec2& b, const Vec2& t) { return a + (b - a) * t; }

// A 2D inverse of an object's placement: screen pixel -> local plane.
bool ScreenToLocal(const Mat4& m, const Vec2& screen, Vec2& out) {
    const float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    const float det = a * d - b * c;
    // A near-zero determinant, as from a zero scale, has no inverse; out is left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    const float px = screen.x - m[3][0], py = screen.y - m[3][1];
    out = {(d * px - c * py) / det, (-b * px + a * py) / det};
    return true;
}
} // namespace

ParentFrame ParentFrameOf(const Component& c) {
    for (Transform* t = c.transform().parent(); t; t = t->parent()) {
        SceneObject* o = t->gameObject();
        // size() calls back into this function for the parent, so the lookup recurses upwards
        // until it meets a canvas or runs out of parents. In the latter case the frame has size 0
        // and only sizeDelta gives a size.
        if (auto* r = o->GetComponent<LayoutRect>()) return {r->size(), r->pivot};
        if (auto* cv = o->GetComponent<Canvas>(); cv && cv->isRootCanvas()) return {cv->canvasSize(), {0.5f, 0.5f}};
    }
    return {};
}

void LayoutRect::OnCreate() {
    // Kept so that the first Sync can tell a Transform moved since creation from one that merely
    // differs from the authored anchoredPosition.
    const Vec3& p = transform().localPosition();
    createdLocal_ = {p.x, p.y};
    created_ = true;
}

void LayoutRect::OnActivate() { UiAttach(*this, *this); }
void LayoutRect::OnDeactivate() { UiDetach(*this, *this); }

Vec2 LayoutRect::size() const {
    // The root canvas's own rectangle is the canvas.
    if (canvasRoot_) return canvasRoot_->canvasSize();
    ParentFrame f = ParentFrameOf(*this);
    // Anchors 0 to 1 across an 800-unit parent with sizeDelta -20 give 780; equal anchors leave
    // sizeDelta as the whole size.
    return (anchorMax - anchorMin) * f.size + sizeDelta;
}

UiRect LayoutRect::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Canvas* LayoutRect::canvas() const {
    Canvas* found = nullptr;
    // Starts at the object itself and goes on past nested canvases, so the topmost one wins.
    for (Transform* t = &transform(); t; t = t->parent())
        if (auto* cv = t->gameObject()->GetComponent<Canvas>()) found = cv;
    return found;
}

Vec2 LayoutRect::AnchorReference() const {
    ParentFrame f = ParentFrameOf(*this);
    // The anchor point is a fraction of the parent; taking off the parent's pivot measures it from
    // the parent's origin. Anchors at (1, 1) in an 800 x 600 parent with a centred pivot give
    // (400, 300).
    return (Lerp2(anchorMin, anchorMax, pivot) - f.pivot) * f.size;
}

void LayoutRect::Sync(const Vec2& ref) {
    const Vec3 lp = transform().localPosition();
    const Vec2 cur{lp.x, lp.y};
    // A Transform moved since the last layout (or since creation) wins over the stored value.
    if (synced_ ? cur != lastLocal_ : (created_ && cur != createdLocal_)) anchoredPosition = cur - ref;
    const Vec2 want = ref + anchoredPosition;
    if (want != cur) transform().SetLocalPosition({want.x, want.y, lp.z});
    // Remembering the written position is what lets the next call recognise an outside move.
    lastLocal_ = want;
    synced_ = true;
}

void LayoutRect::SyncNow() {
    if (canvasRoot_) return; // placed by the canvas
    Sync(AnchorReference());
    MarkUiDirty(*this);
}

Vec2 LayoutRect::AnchoredPosition() const {
    if (canvasRoot_) return anchoredPosition;
    const Vec3& lp = transform().localPosition();
    const Vec2 cur{lp.x, lp.y};
    // The same test as in Sync, without storing anything; the two must stay alike, or reads would
    // disagree with the next layout.
    if (synced_ ? cur != lastLocal_ : (created_ && cur != createdLocal_)) return cur - AnchorReference();
    return anchoredPosition;
}

void LayoutRect::SetAnchoredPosition(const Vec2& p) {
    anchoredPosition = p;
    synced_ = false; // the new value wins over the Transform
    created_ = false;
    SyncNow();
}

void LayoutRect::SetSizeDelta(const Vec2& s) {
    sizeDelta = s;
    // The flags are left alone, so a pending Transform move is still taken over. The anchor
    // reference does not depend on sizeDelta, so resizing does not move the pivot.
    SyncNow();
}

void LayoutRect::SetAnchors(const Vec2& min, const Vec2& max) {
    // Read before the anchors change, because a pending Transform move has to be measured against
    // the old anchor reference. The same holds for the pivot in SetPivot.
    anchoredPosition = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    synced_ = created_ = false;
    SyncNow();
}

void LayoutRect::SetPivot(const Vec2& p) {
    anchoredPosition = AnchoredPosition();
    pivot = p;
    synced_ = created_ = false;
    SyncNow();
}

Vec2 LayoutRect::offsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
Vec2 LayoutRect::offsetMax() const { return AnchoredPosition() + sizeDelta * (Vec2(1, 1) - pivot); }

void LayoutRect::SetOffsetMin(const Vec2& v) {
    Vec2 ap = AnchoredPosition();
    Vec2 d = v - (ap - sizeDelta * pivot);
    // The upper-right corner stays put: the size shrinks by d and the pivot point shifts by its
    // share. With width 100, pivot 0.5 and position 0, moving the left offset from -50 to -30
    // gives width 80 and position 10, and the right offset is still 50.
    sizeDelta -= d;
    anchoredPosition = ap + d * (Vec2(1, 1) - pivot);
    synced_ = created_ = false;
    SyncNow();
}

void LayoutRect::SetOffsetMax(const Vec2& v) {
    Vec2 ap = AnchoredPosition();
    Vec2 d = v - (ap + sizeDelta * (Vec2(1, 1) - pivot));
    sizeDelta += d;
    // The mirror case: the lower-left corner stays put, so the pivot point moves by d * pivot.
    anchoredPosition = ap + d * pivot;
    synced_ = created_ = false;
    SyncNow();
}

void LayoutRect::SetSizeWithCurrentAnchors(int axis, float s) {
    if (axis < 0 || axis > 1) return;
    ParentFrame f = ParentFrameOf(*this);
    Vec2 sd = sizeDelta;
    // Solves the formula in size() for sizeDelta: with anchors 0 to 1 in an 800-unit parent,
    // asking for 200 stores -600.
    sd[axis] = s - (anchorMax[axis] - anchorMin[axis]) * f.size[axis];
    SetSizeDelta(sd);
}

bool LayoutRect::ScreenPointToLocal(const Vec2& screen, Vec2& local) const {
    return ScreenToLocal(transform().localToWorld(), screen, local);
}

bool LayoutRect::ContainsScreenPoint(const Vec2& screen) const {
    Vec2 l;
    if (!ScreenPointToLocal(screen, l)) return false;
    UiRect r = rect();
    // Tested in the rectangle's own space, so rotation and scale are accounted for; points on the
    // edges count as inside.
    return l.x >= r.x && l.y >= r.y && l.x <= r.x + r.w && l.y <= r.y + r.h;
}

void LayoutRect::GetScreenCorners(Vec2 corners[4]) const {
    UiRect r = rect();
    const Mat4& m = transform().localToWorld();
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    for (int i = 0; i < 4; ++i) {
        // Each corner goes through the full matrix, so a rotated rectangle gives its true corners,
        // not a bounding box.
        Vec4 w = m * Vec4(local[i], 0, 1);
        corners[i] = {w.x, w.y};
    }
}

void LayoutRect::Describe(TypeBuilder<LayoutRect>& b) {
    b.Field("anchorMin", &LayoutRect::anchorMin)
        .Field("anchorMax", &LayoutRect::anchorMax)
        .Field("pivot", &LayoutRect::pivot)
        .Field("anchoredPosition", &LayoutRect::anchoredPosition)
        .Field("sizeDelta", &LayoutRect::sizeDelta);
}

} // namespace ps
