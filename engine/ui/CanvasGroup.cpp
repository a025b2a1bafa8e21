#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace ps {

void CanvasGroup::OnActivate() { MarkUiDirty(*this); }
void CanvasGroup::OnDeactivate() { MarkUiDirty(*this); }

bool CanvasGroup::AllowsInteraction(const SceneObject* o) {
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}

float CanvasGroup::AlphaOf(const SceneObject* o) {
    float a = 1;
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            a *= g->alpha;
            if (g->ignoreParentGroups) return a;
        }
    }
    return a;
}

} // namespace ps
