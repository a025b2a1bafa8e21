/*
 * Measures the radar's usable radius from the rectangle on its own object, which is looked up on
 * first use and again whenever the cached handle is empty.
 */
#include "game/extras/InnerMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"

namespace ps::game {

LayoutRect* InnerMap::Rect() {
    if (!_innerMapRect) _innerMapRect = owner()->GetComponent<LayoutRect>();
    return _innerMapRect.Get();
}

float InnerMap::getMapRadius() {
    LayoutRect* r = Rect();
    if (!r) return 0;
    const UiRect rect = r->rect();
    return std::min(std::fabs(rect.x), std::fabs(rect.y));
}

} // namespace ps::game
