#pragma once
// Physics for the player tests, set up in a file of its own: the physics world's headers and the
// UI's cannot meet in one file yet (both declare ps::RaycastHit).
#include <string>

#include "engine/core/Math.h"

namespace ps {
class World;
}

namespace ps::game::test {

void AddPhysics(World& world);
// Pushes moved transforms to physics now (queries between ticks).
void SyncPhysics(World& world);
// Height of the first surface below `from` (-1000 when there is none).
float GroundBelow(const Vec3& from);

} // namespace ps::game::test
