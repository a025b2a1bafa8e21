/*
 * Turns the arrow through its own rectangle, cached on first use; without a LayoutRect, rotate
 * does nothing.
 */
#include "game/extras/MapArrow.h"

#include "engine/core/SceneObject.h"

namespace ps::game {

LayoutRect* MapArrow::Rect() {
    if (!_arrowRect) _arrowRect = owner()->GetComponent<LayoutRect>();
    return _arrowRect.Get();
}

void MapArrow::rotate(const Quat& q) {
    if (LayoutRect* r = Rect()) r->transform().SetLocalRotation(q);
}

} // namespace ps::game
