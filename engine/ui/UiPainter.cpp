#include "engine/ui/UiPainter.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace ps {

namespace {
UiRect ScreenBox(const LayoutRect& r) {
    Vec2 c[4];
    r.GetScreenCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

void UiPainter::Paint(UiSystem& ui, UiDrawList& list) {
    ui.EnsureFresh();
    const auto& nodes = ui.nodes();
    alpha_.assign(nodes.size(), 1.0f);
    for (const UiCanvasRange& range : ui.canvases()) {
        clips_.clear();
        for (int i = range.first; i < range.end; ++i) {
            const UiNode& n = nodes[size_t(i)];
            while (!clips_.empty() && i >= nodes[size_t(clips_.back())].end) {
                list.PopClip();
                clips_.pop_back();
            }
            if (!n.object->activeInHierarchy()) {
                i = n.end - 1; // the whole subtree is hidden
                continue;
            }
            float a = n.parent >= 0 ? alpha_[size_t(n.parent)] : 1.0f;
            if (n.group && n.group->isActiveAndEnabled()) a = (n.group->ignoreParentGroups ? 1.0f : a) * n.group->alpha;
            alpha_[size_t(i)] = a;
            Graphic* g = n.graphic;
            if (g && n.rect && g->isActiveAndEnabled() && g->color.a * g->tint().a * a > 0) {
                UiScreenRect where;
                if (UiSystem::ScreenRectOf(n, where)) g->Emit(list, where, a);
            }
            if (n.clip && n.clip->isActiveAndEnabled()) {
                list.PushClip(ScreenBox(*n.clip));
                clips_.push_back(i);
            }
        }
        while (!clips_.empty()) {
            list.PopClip();
            clips_.pop_back();
        }
    }
}

} // namespace ps
