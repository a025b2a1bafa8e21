/*
 * Attaches a group to the UI system while it is active, and answers what the groups at and above
 * an object add up to. Both queries walk from the object to the root, asking GroupOf at each
 * level, and stop early at a group that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace ps {

void CanvasGroup::OnActivate() { UiAttach(*this, *this); }
void CanvasGroup::OnDeactivate() { UiDetach(*this, *this); }

namespace {
// The active group of an object: through the UI system's table when there is one (no casts),
// else by looking at the components.
CanvasGroup* GroupOf(const UiSystem* ui, const SceneObject* o) {
    // With a UI system its table is the whole answer: an object without an entry has no group, and
    // the components are not searched.
    if (ui) {
        const UiParts* p = ui->PartsOf(o);
        return p ? p->group : nullptr;
    }
    for (const auto& c : o->components())
        if (c->isActiveAndEnabled())
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) return g;
    return nullptr;
}
} // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject* o) {
    const UiSystem* ui = o ? o->world().GetSystem<UiSystem>() : nullptr;
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        CanvasGroup* g = GroupOf(ui, t->gameObject());
        if (!g) continue;
        // The group's own flag is tested before ignoreParentGroups, so a group can cut off its
        // parents but still disables itself.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) return true;
    }
    return true;
}

float CanvasGroup::AlphaOf(const SceneObject* o) {
    const UiSystem* ui = o ? o->world().GetSystem<UiSystem>() : nullptr;
    float a = 1;
    for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent()) {
        CanvasGroup* g = GroupOf(ui, t->gameObject());
        if (!g) continue;
        // Two nested groups at 0.5 give 0.25. If the inner one ignores its parents, the walk ends
        // after it and the result is 0.5.
        a *= g->alpha;
        if (g->ignoreParentGroups) return a;
    }
    return a;
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& b) {
    b.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

} // namespace ps
