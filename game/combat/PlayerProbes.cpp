/*
 * Answers two stateless physics queries for the player.
 */
#include "game/combat/PlayerProbes.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatLayers.h"

namespace ps::game {

bool TagAlongRay(const Vec3& origin, const Vec3& direction, float range, std::string& tag) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, range, hit, kAimMask)) return false;
    // A hit without an object still returns true, with an empty tag; on a miss the caller's tag is
    // left untouched.
    tag = hit.object ? hit.object->tag() : std::string();
    return true;
}

// A point exactly at height does not count, and no contacts gives false.
bool ContactBelow(const Collision& collision, float height) {
    for (const ContactPoint& p : collision.contacts)
        if (p.point.y < height) return true;
    return false;
}

} // namespace ps::game
