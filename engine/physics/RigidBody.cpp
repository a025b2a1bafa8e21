/*
 * Gives game code one interface to a body whether or not it is being simulated. While a proxy
 * exists, reads and velocity changes go straight to the Bullet body; without one, velocities are
 * kept in the component and poses in the transform. Force calls first push changed settings, so
 * they act on the current mass. MovePosition and MoveRotation only queue a target in the proxy,
 * which the next SyncIn carries out.
 */
#include "engine/physics/RigidBody.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

namespace physics {
void WarnNoPhysicsWorld(const SceneObject* o);
} // namespace physics

using physics::FromBt;
using physics::ToBt;

namespace {

btRigidBody* Live(const RigidBody& rb, physics::BodyProxy* p) {
    (void)rb;
    return p && p->body ? p->body.get() : nullptr;
}

// Brings mass and flags up to date before a force is turned into a velocity change.
btRigidBody* Prepared(RigidBody& rb, physics::BodyProxy* p) {
    btRigidBody* b = Live(rb, p);
    if (!b) return nullptr;
    // Without this, a mass changed just before the call would count only from the next tick. After
    // raising it from 1 to 10, an impulse of 10 must add 1 to the speed, not 10.
    if (auto* pw = rb.world().GetSystem<PhysicsWorld>()) pw->impl().ApplySettings(*p, false);
    return b;
}

// Keeps divisions by mass finite: zero, negative and NaN all fail the comparison and give 0.0001.
float SafeMass(float m) { return m > 1e-4f ? m : 1e-4f; }

} // namespace

Vec3 RigidBody::velocity() const {
    // The stored field goes stale while the body is simulated, since gravity, damping and
    // collisions change only Bullet's value.
    if (btRigidBody* b = Live(*this, proxy_)) return FromBt(b->getLinearVelocity());
    return velocity_;
}

void RigidBody::SetVelocity(const Vec3& v) {
    velocity_ = v;
    if (btRigidBody* b = Live(*this, proxy_)) {
        if (isKinematic) return; // kinematic bodies move only where they are put
        b->setLinearVelocity(ToBt(v));
        // Bullet does not move a sleeping body, so a real velocity has to wake it. Setting zero
        // leaves it asleep.
        if (v != Vec3(0)) b->activate(true);
    }
}

Vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* b = Live(*this, proxy_)) return FromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void RigidBody::SetAngularVelocity(const Vec3& w) {
    angularVelocity_ = w;
    if (btRigidBody* b = Live(*this, proxy_)) {
        if (isKinematic) return;
        b->setAngularVelocity(ToBt(w));
        if (w != Vec3(0)) b->activate(true);
    }
}

// Without a Bullet body, Force and Acceleration are dropped because they need a tick to act over.
// An Impulse of 10 on mass 2 adds 5 to the stored velocity.
void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* b = Prepared(*this, proxy_);
    if (!b) {
        // Not simulated yet: instant modes still change the velocity it will start with.
        if (mode == ForceMode::VelocityChange) velocity_ += force;
        else if (mode == ForceMode::Impulse) velocity_ += force / SafeMass(mass);
        return;
    }
    if (isKinematic) return;
    b->activate(true);
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Bullet divides by mass again: acceleration 3 on mass 4 is passed as force 12 and comes out
    // as 3.
    case ForceMode::Acceleration: b->applyCentralForce(f * btScalar(SafeMass(mass))); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    // The linear factor scales each axis, and 0 locks it. Bullet's force and impulse calls apply
    // it themselves, but a direct velocity write does not.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
    }
}

void RigidBody::AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
    btRigidBody* b = Prepared(*this, proxy_);
    if (!b) {
        // The point is ignored here, so only the linear part is kept and no spin is stored.
        AddForce(force, mode);
        return;
    }
    if (isKinematic) return;
    b->activate(true);
    // Bullet expects the offset from the centre of mass in world axes, not a world point. An
    // offset of zero gives no spin.
    const btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
    const btScalar m = SafeMass(mass);
    switch (mode) {
    case ForceMode::Force: b->applyForce(ToBt(force), rel); break;
    case ForceMode::Acceleration: b->applyForce(ToBt(force) * m, rel); break;
    case ForceMode::Impulse: b->applyImpulse(ToBt(force), rel); break;
    // A velocity change of 2 on mass 3 becomes an impulse of 6, which changes the centre's
    // velocity by 2 and adds spin according to the inertia.
    case ForceMode::VelocityChange: b->applyImpulse(ToBt(force) * m, rel); break;
    }
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* b = Prepared(*this, proxy_);
    if (!b) {
        // The other modes need the inertia or a tick's length, so they leave the stored spin
        // alone.
        if (mode == ForceMode::VelocityChange) angularVelocity_ += torque;
        return;
    }
    if (isKinematic) return;
    b->activate(true);
    const btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::Acceleration: // angular acceleration regardless of inertia, over one tick
        // Applied to the velocity at once: an acceleration of 10 with a tick of 0.02 adds 0.2
        // radians per second.
        b->setAngularVelocity(b->getAngularVelocity() +
                              t * b->getAngularFactor() * btScalar(world().time().fixedDeltaTime));
        break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
    }
}

void RigidBody::MovePosition(const Vec3& p) {
    if (!proxy_) {
        transform().SetPosition(p);
        return;
    }
    // A second call before the tick replaces the first, and position() returns the old place until
    // the move is carried out.
    proxy_->moveToPosition = true;
    proxy_->movePosition = p;
}

void RigidBody::MoveRotation(const Quat& q) {
    if (!proxy_) {
        transform().SetRotation(q);
        return;
    }
    proxy_->moveToRotation = true;
    // glm::normalize turns a quaternion of zero length into the identity.
    proxy_->moveRotation = glm::normalize(q);
}

Vec3 RigidBody::position() const {
    // A transform written by other code shows up here only after the next SyncIn.
    if (btRigidBody* b = Live(*this, proxy_)) return FromBt(b->getWorldTransform().getOrigin());
    return owner()->transform().position();
}

Quat RigidBody::rotation() const {
    if (btRigidBody* b = Live(*this, proxy_)) return FromBt(b->getWorldTransform().getRotation());
    return owner()->transform().rotation();
}

bool RigidBody::IsSleeping() const {
    btRigidBody* b = Live(*this, proxy_);
    return b && !isKinematic && !b->isActive();
}

void RigidBody::Sleep() {
    btRigidBody* b = Live(*this, proxy_);
    if (!b || isKinematic) return;
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    // Sets the sleeping state directly, without Bullet's usual wait at low speed. The velocities
    // are cleared first so the body does not wake with its old motion.
    b->setActivationState(ISLAND_SLEEPING);
}

void RigidBody::WakeUp() {
    if (btRigidBody* b = Live(*this, proxy_)) b->activate(true);
}

void RigidBody::OnActivate() {
    if (auto* pw = world().GetSystem<PhysicsWorld>()) pw->Register(this);
    else physics::WarnNoPhysicsWorld(owner());
}

void RigidBody::OnDeactivate() {
    if (!proxy_) return;
    // Keep the motion so that a body switched off and on again carries on.
    velocity_ = velocity();
    // Both velocities have to be read before Unregister, while the Bullet body still holds them.
    angularVelocity_ = angularVelocity();
    if (auto* pw = world().GetSystem<PhysicsWorld>()) pw->Unregister(this);
}

// The enum names follow the order of the enum's values: Discrete is 0, Continuous is 1.
void RigidBody::Describe(TypeBuilder<RigidBody>& b) {
    b.Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("constraints", &RigidBody::constraints)
        .EnumField("collisionDetection", &RigidBody::collisionDetection, {"Discrete", "Continuous"});
}

} // namespace ps
