/*
 * Finds the group's own rectangle on first request and caches it afterwards.
 */
#include "game/extras/MarkerGroup.h"

#include "engine/core/SceneObject.h"

namespace ps::game {

LayoutRect* MarkerGroup::Rect() {
    if (!_rectTransform) _rectTransform = owner()->GetComponent<LayoutRect>();
    return _rectTransform.Get();
}

} // namespace ps::game
