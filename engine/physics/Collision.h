#pragma once
// What physics hands to behaviours and callers: contact points, the collision record given to
// OnCollisionEnter/Stay/Exit, and ray-cast hits.
#include <vector>

#include "engine/core/Math.h"

namespace ps {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0};         // world position, halfway between the two surfaces
    Vec3 normal{0, 1, 0};  // points from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Valid only during the callback that receives it.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    SceneObject* gameObject = nullptr; // the other collider's object
    RigidBody* rigidbody = nullptr;    // the other collider's body; null for static geometry
    Vec3 relativeVelocity{0};          // the other's velocity minus this one's, before the tick
    Vec3 impulse{0};                   // total impulse that resolved the contact in this tick
    std::vector<ContactPoint> contacts; // empty in OnCollisionExit
};

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;    // the collider's body, null for static geometry
    SceneObject* object = nullptr;     // the collider's object
};

} // namespace ps
