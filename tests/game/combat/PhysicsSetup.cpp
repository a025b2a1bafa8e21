/*
 * Keeps the physics headers in one place: a fixture adds the system, pushes moved transforms into
 * it and measures ground height through three plain functions.
 */
#include "tests/game/combat/PhysicsSetup.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace ps::game::test {

void AddPhysics(World& world) { world.AddSystem<PhysicsWorld>(); }

void SyncPhysics(World& world) {
    if (auto* p = world.GetSystem<PhysicsWorld>()) p->SyncTransforms();
}

float GroundBelow(const Vec3& from) {
    RaycastHit hit;
    return Physics::Raycast(from, -kUp, 1000, hit) ? hit.point.y : -1000;
}

} // namespace ps::game::test
