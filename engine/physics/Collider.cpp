/*
 * Hands a collider to the world's PhysicsWorld on activation and takes it out on deactivation;
 * proxy_ marks the time between and decides where the body lookup gets its answer.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

namespace physics {
void WarnNoPhysicsWorld(const SceneObject* o) {
    // Shared by the whole process: only the first object is named.
    static bool warned = false;
    if (warned) return;
    warned = true;
    Log::Warning("physics component on " + (o ? o->name() : std::string("?")) +
                 " but the world has no PhysicsWorld system: it does nothing");
}
} // namespace physics

RigidBody* Collider::attachedRigidbody() const {
    if (proxy_) return proxy_->body ? proxy_->body->rb : nullptr;
    // Not in physics: the body it would join.
    return owner() ? const_cast<SceneObject*>(owner())->GetComponentInParent<RigidBody>() : nullptr;
}

void Collider::OnActivate() {
    if (auto* pw = world().GetSystem<PhysicsWorld>()) pw->Register(this);
    else physics::WarnNoPhysicsWorld(owner());
}

void Collider::OnDeactivate() {
    // Without a PhysicsWorld at activation there is nothing to undo.
    if (!proxy_) return;
    if (auto* pw = world().GetSystem<PhysicsWorld>()) pw->Unregister(this);
}

} // namespace ps
