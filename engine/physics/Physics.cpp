/*
 * Answers the static scene queries by passing them to the PhysicsWorld of the current World. Each
 * call looks that system up afresh, so the answer follows whichever world is current. Without one,
 * the bool queries return false and leave hit untouched, and the list queries return empty
 * vectors. The overloads without a hit pass a null pointer down to the same PhysicsWorld method.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace ps {
namespace {
PhysicsWorld* Current() {
    World* w = World::Current();
    return w ? w->GetSystem<PhysicsWorld>() : nullptr;
}
} // namespace

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* pw = Current();
    return pw && pw->Raycast(origin, direction, maxDistance, &hit, layerMask, hitTriggers);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                      bool hitTriggers) {
    PhysicsWorld* pw = Current();
    return pw && pw->Raycast(origin, direction, maxDistance, nullptr, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* pw = Current();
    return pw ? pw->RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* pw = Current();
    // The unnormalised difference serves as direction because PhysicsWorld::Raycast scales it to
    // length 1, and its length is the range. From (0, 0, 0) to (0, 0, 5) the ray runs 5 units
    // along z. Equal points give length 0, which counts as no hit.
    return pw && pw->Raycast(start, end - start, glm::length(end - start), &hit, layerMask, hitTriggers);
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* pw = Current();
    return pw && pw->Raycast(start, end - start, glm::length(end - start), nullptr, layerMask, hitTriggers);
}

bool Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, RaycastHit& hit,
                         uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* pw = Current();
    return pw && pw->SphereCast(origin, radius, direction, maxDistance, &hit, layerMask, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask, bool hitTriggers) {
    PhysicsWorld* pw = Current();
    return pw ? pw->OverlapSphere(center, radius, layerMask, hitTriggers) : std::vector<Collider*>{};
}

} // namespace ps
