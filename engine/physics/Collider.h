#pragma once
// Base of every collision shape. A collider belongs to the nearest RigidBody on its object or an
// ancestor; without one it is static geometry, which follows its transform when moved.
// Fields may be changed at any time: physics picks the change up before its next tick. The body
// is chosen when the collider becomes active; after moving it under another body, switch it off
// and on again.
#include "engine/core/Component.h"
#include "engine/physics/ShapeDesc.h"

namespace ps {

class RigidBody;
namespace physics {
struct ColliderProxy;
struct Internals;
} // namespace physics

class Collider : public Component {
public:
    Vec3 center{0, 0, 0};  // shape offset in the object's local space
    bool isTrigger = false; // reports overlaps (OnTrigger*) instead of colliding
    float friction = 0.6f;
    float bounciness = 0;   // 0 no bounce, 1 keeps the speed

    // The body this collider moves with, or null for static geometry.
    RigidBody* attachedRigidbody() const;
    // In a physics world now (active, enabled and registered).
    bool inPhysics() const { return proxy_ != nullptr; }

    virtual ShapeDesc Describe() const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    Collider() = default;

private:
    friend struct physics::Internals;
    physics::ColliderProxy* proxy_ = nullptr;
};

} // namespace ps
