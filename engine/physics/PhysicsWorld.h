#pragma once
// The physics service of a world: a Bullet dynamics world stepped once per physics tick.
//
// Each tick (FixedUpdate, after behaviours' PhysicsTick):
//   1. changed fields and moved transforms are pushed to Bullet (only objects whose transform
//      version moved);
//   2. one step of the tick's length;
//   3. moving bodies write their transforms;
//   4. contact and trigger events are delivered: exits, then enters, then stays.
// Events go to every active, enabled behaviour on the collider's object and, when the collider
// sits on a child of its body, on the body's object too. Exits are sent when the pair stops
// touching or one side is disabled; none is sent when the other side has been destroyed.
// Collisions need a dynamic body on one side; triggers need a body or a mover on one side.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/StaticGeometry.h"

class btDiscreteDynamicsWorld;

namespace ps {

class Collider;
class RigidBody;

class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    int order() const override { return -20; }
    void FixedUpdate(float dt) override;

    Vec3 gravity() const;
    void SetGravity(const Vec3& g);

    // Pushes moved transforms and changed fields to Bullet now (a tick does this by itself);
    // queries made between ticks after moving things may want it.
    void SyncTransforms();

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                 uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    bool SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance, RaycastHit* hit,
                    uint32_t layerMask = kAllLayers, bool hitTriggers = true) const;
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                         bool hitTriggers = true) const;

    // Triangles of every enabled, solid, static collider on the given layers.
    StaticGeometry CollectStaticGeometry(uint32_t layerMask = kAllLayers) const;

    size_t colliderCount() const;
    size_t bodyCount() const;
    btDiscreteDynamicsWorld* bulletWorld() const;

    // Called by the components as they become active and inactive.
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(RigidBody* b);
    void Unregister(RigidBody* b);

    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace ps
