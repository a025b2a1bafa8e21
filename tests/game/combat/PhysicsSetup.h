#pragma once
// Physics for the player tests: the physics world, syncing moved bodies, and a ground probe.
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
