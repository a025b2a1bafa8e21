/*
 * Keeps a box's cover in step with its state, where the state is stored even if no cover is set.
 */
#include "game/prizes/GirdItem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

void GirdItem::UpdateState(int s) {
    state = s;
    SceneObject* cover = box.Get();
    if (!cover) return;
    if (s == 0) cover->SetActive(true);
    else if (s == 1) cover->SetActive(false);
}

void GirdItem::Describe(TypeBuilder<GirdItem>& b) {
    b.Field("id", &GirdItem::id).Field("state", &GirdItem::state).Field("box", &GirdItem::box);
}

} // namespace ps::game
