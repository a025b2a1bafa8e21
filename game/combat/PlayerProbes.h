#pragma once
// The player's two physics questions: what the view points at, and whether a touch is under
// the feet.
#include <string>

#include "engine/core/Math.h"

namespace ps {
struct Collision;
}

namespace ps::game {

// The tag of the first thing along the ray within `range` (all layers); false on no hit.
bool TagAlongRay(const Vec3& origin, const Vec3& direction, float range, std::string& tag);
// The first of the collision's contact points below `height` exists.
bool ContactBelow(const Collision& collision, float height);

} // namespace ps::game
