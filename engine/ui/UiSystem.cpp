#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace ps {

void MarkUiDirty(Component& c) {
    if (!c.owner()) return;
    if (UiSystem* ui = c.world().GetSystem<UiSystem>()) ui->MarkDirty();
}

void UiAttach(Component& c, UiElement& part) {
    if (!c.owner()) return;
    if (UiSystem* ui = c.world().GetSystem<UiSystem>()) ui->Attach(&c, &part);
}

void UiDetach(Component& c, UiElement& part) {
    if (!c.owner()) return;
    if (UiSystem* ui = c.world().GetSystem<UiSystem>()) ui->Detach(&c, &part);
}

namespace {
// Puts a part into its slot of the object's entry (the first active one of each kind counts).
void Fill(UiParts& e, Component* c, UiElement* part) {
    switch (part->uiElementKind()) {
    case UiElementKind::Rect:
        if (!e.rect) e.rect = static_cast<LayoutRect*>(c);
        break;
    case UiElementKind::Graphic:
        if (!e.graphic) e.graphic = static_cast<Graphic*>(c);
        break;
    case UiElementKind::Group:
        if (!e.group) e.group = static_cast<CanvasGroup*>(c);
        break;
    case UiElementKind::Clipper:
        if (!e.clipper) e.clipper = static_cast<UiClipper*>(part);
        break;
    case UiElementKind::Other: break;
    }
}

// Every active part of an object, the slow way (casts).
UiParts Scan(const SceneObject* o, const Component* except = nullptr) {
    UiParts e;
    for (const auto& c : o->components()) {
        if (c.get() == except || !c->isActiveAndEnabled()) continue;
        if (auto* part = dynamic_cast<UiElement*>(c.get())) Fill(e, c.get(), part);
    }
    return e;
}
} // namespace

void UiSystem::Attach(Component* c, UiElement* part) {
    Fill(parts_[c->owner()], c, part);
    dirty_ = true;
}

void UiSystem::Detach(Component* c, UiElement* part) {
    dirty_ = true;
    auto it = parts_.find(c->owner());
    if (it == parts_.end()) return;
    UiParts& e = it->second;
    const bool held = e.rect == c || e.graphic == c || e.group == c ||
                      (part->uiElementKind() == UiElementKind::Clipper && e.clipper == static_cast<UiClipper*>(part));
    if (!held) return;
    // Another active part of the same kind on the object takes the slot (rare).
    e = Scan(c->owner(), c);
    if (e.empty()) parts_.erase(it);
}

const UiParts* UiSystem::PartsOf(const SceneObject* o) const {
    auto it = parts_.find(o);
    return it == parts_.end() ? nullptr : &it->second;
}

const UiParts* UiSystem::FindOrScan(SceneObject* o) {
    auto it = parts_.find(o);
    if (it != parts_.end()) return &it->second;
    // Parts activated before this system existed: found once, then tracked (they detach on
    // deactivation like any other).
    UiParts e = Scan(o);
    if (e.empty()) return nullptr;
    return &(parts_[o] = e);
}

UiSystem* UiSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<UiSystem>() : nullptr;
}

void UiSystem::EarlyUpdate() { Refresh(); }

void UiSystem::LateUpdate() {
    RefreshWidgets();
    Refresh();
}

void UiSystem::Register(Canvas* c) {
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
    dirty_ = true;
}

void UiSystem::Unregister(Canvas* c) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), c), canvases_.end());
    dirty_ = true;
}

void UiSystem::AddRefreshable(UiRefreshable* w) {
    if (std::find(refreshables_.begin(), refreshables_.end(), w) == refreshables_.end()) refreshables_.push_back(w);
}

void UiSystem::RemoveRefreshable(UiRefreshable* w) {
    refreshables_.erase(std::remove(refreshables_.begin(), refreshables_.end(), w), refreshables_.end());
}

void UiSystem::RefreshWidgets() {
    // A widget may switch others on or off while catching up: walk a copy, skipping any that left.
    refreshScratch_ = refreshables_;
    for (UiRefreshable* w : refreshScratch_)
        if (std::find(refreshables_.begin(), refreshables_.end(), w) != refreshables_.end()) w->RefreshUi();
}

void UiSystem::Refresh() {
    dirty_ = false;
    nodes_.clear();
    ranges_.clear();
    roots_.clear();
    for (Canvas* c : canvases_) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots_.push_back(c);
        else if (const UiParts* p = PartsOf(c->owner()); p && p->rect) p->rect->SetCanvasRoot(nullptr); // nested now
    }
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->activationOrder() < b->activationOrder();
    });
    const int w = Screen::width(), h = Screen::height();
    for (Canvas* c : roots_) {
        c->Place(w, h);
        UiCanvasRange range;
        range.canvas = c;
        range.first = int(nodes_.size());
        Visit(c->owner(), ParentFrame{c->canvasSize(), {0.5f, 0.5f}}, -1, -1, -1, true);
        range.end = int(nodes_.size());
        ranges_.push_back(range);
    }
    // Layout moved Transforms: that is not a reason to lay out again.
    dirty_ = false;
}

void UiSystem::Visit(SceneObject* o, const ParentFrame& parentFrame, int parentNode, int groupNode, int clipNode,
                     bool root) {
    if (!o->activeInHierarchy() || o->isDestroyed()) return;
    // Only active parts: they tell us when they stop, so the snapshot never outlives them.
    const UiParts* parts = FindOrScan(o);
    LayoutRect* rect = parts ? parts->rect : nullptr;
    Graphic* graphic = parts ? parts->graphic : nullptr;
    CanvasGroup* group = parts ? parts->group : nullptr;
    UiClipper* clipper = parts ? parts->clipper : nullptr;

    ParentFrame frame = parentFrame;
    if (rect && !root) {
        const Vec2 size = (rect->anchorMax - rect->anchorMin) * parentFrame.size + rect->sizeDelta;
        const Vec2 anchorPoint = rect->anchorMin + (rect->anchorMax - rect->anchorMin) * rect->pivot;
        rect->Sync((anchorPoint - parentFrame.pivot) * parentFrame.size);
        frame = {size, rect->pivot};
    }

    int self = -1;
    LayoutRect* clip = clipper ? clipper->clipRect() : nullptr;
    if (clip && !clip->isActiveAndEnabled()) clip = nullptr;
    if (rect || graphic || group || clipper) {
        self = int(nodes_.size());
        UiNode n;
        n.object = o;
        n.rect = rect;
        n.graphic = graphic;
        n.group = group;
        n.clip = clip;
        n.parent = parentNode;
        n.groupNode = group ? self : groupNode;
        n.clipNode = clipNode;
        n.size = frame.size;
        n.pivot = frame.pivot;
        nodes_.push_back(n);
    }
    const int childParent = self >= 0 ? self : parentNode;
    const int childGroup = self >= 0 && group ? self : groupNode;
    const int childClip = self >= 0 && clip ? self : clipNode;
    const auto& children = o->transform().children();
    for (size_t i = 0; i < children.size(); ++i)
        Visit(children[i]->gameObject(), frame, childParent, childGroup, childClip, false);
    if (self >= 0) nodes_[size_t(self)].end = int(nodes_.size());
}

bool UiSystem::Blocked(const UiNode& node) const {
    for (int gi = node.groupNode; gi >= 0;) {
        const UiNode& gn = nodes_[size_t(gi)];
        CanvasGroup* g = gn.group;
        if (g && g->isActiveAndEnabled()) {
            if (!g->blocksRaycasts) return true;
            if (g->ignoreParentGroups) return false;
        }
        gi = gn.parent >= 0 ? nodes_[size_t(gn.parent)].groupNode : -1;
    }
    return false;
}

bool UiSystem::ClippedAway(const UiNode& node, const Vec2& p) const {
    for (int ci = node.clipNode; ci >= 0; ci = nodes_[size_t(ci)].clipNode) {
        LayoutRect* r = nodes_[size_t(ci)].clip;
        if (r && r->isActiveAndEnabled() && !r->ContainsScreenPoint(p)) return true;
    }
    return false;
}

namespace {
bool LocalPoint(const Mat4& m, const Vec2& screen, Vec2& out) {
    const float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1];
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false; // squashed to nothing (a button popping in at scale 0)
    const float px = screen.x - m[3][0], py = screen.y - m[3][1];
    out = {(d * px - c * py) / det, (-b * px + a * py) / det};
    return true;
}
} // namespace

int UiSystem::Raycast(const Vec2& p, std::vector<UiRaycastHit>& out) {
    EnsureFresh();
    out.clear();
    for (auto r = ranges_.rbegin(); r != ranges_.rend(); ++r) {
        for (int i = r->end - 1; i >= r->first; --i) {
            const UiNode& n = nodes_[size_t(i)];
            Graphic* g = n.graphic;
            if (!g || !n.rect || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            if (!n.object->activeInHierarchy() || n.object->isDestroyed()) continue;
            Vec2 local;
            if (!LocalPoint(n.object->transform().localToWorld(), p, local)) continue;
            const Vec2 min = -n.pivot * n.size;
            if (local.x < min.x || local.y < min.y || local.x > min.x + n.size.x || local.y > min.y + n.size.y)
                continue;
            if (ClippedAway(n, p) || Blocked(n)) continue;
            UiRaycastHit hit;
            hit.object = n.object;
            hit.graphic = g;
            hit.canvas = r->canvas;
            hit.sortOrder = r->canvas->sortOrder;
            hit.depth = i - r->first;
            hit.screenPosition = p;
            out.push_back(hit);
        }
    }
    return int(out.size());
}

bool UiSystem::ScreenRectOf(const UiNode& node, UiScreenRect& out) {
    const Mat4& m = node.object->transform().localToWorld();
    const Vec2 ax{m[0][0], m[0][1]}, ay{m[1][0], m[1][1]};
    const float sx = glm::length(ax), sy = glm::length(ay);
    if (sx <= 0 || sy <= 0) return false;
    const Vec2 centreLocal = (Vec2(0.5f, 0.5f) - node.pivot) * node.size;
    const Vec4 c = m * Vec4(centreLocal, 0, 1);
    const float w = sx * node.size.x, h = sy * node.size.y;
    out.rect = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    out.rotation = std::atan2(ax.y, ax.x) * kRad2Deg;
    out.unitScale = sy;
    return true;
}

} // namespace ps
