// How components become Bullet objects: colliders join the nearest body or stand alone as static
// geometry, triggers on a body get their own object that follows it, bodies rebuild their shape
// when their colliders change.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

using namespace physics;

namespace {

template <class T>
void EraseValue(std::vector<T>& v, const T& x) {
    // remove keeps the order of what stays, and solids relies on that: its order is the compound's
    // child order, by which Resolve finds a hit collider.
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

bool NearIdentity(const btTransform& t) {
    const btQuaternion q = t.getRotation();
    // q and -q are the same rotation, hence the absolute value of w. The offset is compared
    // squared, so 1e-10 allows 0.00001 units.
    return t.getOrigin().length2() < 1e-10f && std::fabs(std::fabs(q.w()) - 1) < 1e-6f;
}

} // namespace

// ------------------------------------------------------------------ filters

void PhysicsWorld::Impl::Filter(const Part& part, int& group, int& mask) const {
    group = int(1u << part.layer);
    mask = int(LayerMatrix::Mask(part.layer));
}

// Brings the filters in the broadphase up to date with the layer matrix and each part's stored
// layer. A body without solids gets group and mask 0, as in AddBodyToWorld, so it pairs with
// nothing.
void PhysicsWorld::Impl::RefreshFilters() {
    auto refresh = [this](btCollisionObject* o, const Part& part, bool none) {
        btBroadphaseProxy* h = o->getBroadphaseHandle();
        if (!h) return;
        int g = 0, m = 0;
        if (!none) Filter(part, g, m);
        if (h->m_collisionFilterGroup == g && h->m_collisionFilterMask == m) return;
        // Both fields go first: the refresh copies them from the old proxy, drops its pairs and
        // makes a new proxy, so pairs the new filter forbids are gone. h must not be used after
        // it.
        h->m_collisionFilterGroup = g;
        h->m_collisionFilterMask = m;
        world->refreshBroadphaseProxy(o);
    };
    for (auto& cp : colliders)
        if (cp->object) refresh(cp->object.get(), cp->part, false);
    for (auto& bp : bodies)
        if (bp->inWorld) refresh(bp->body.get(), bp->part, bp->solids.empty());
}

// Wakes the dynamic bodies that share a manifold with o, so that a sleeping body does not stay in
// mid-air when its support moves or goes. Removing o from the world drops its manifolds, so call
// this before the removal.
void PhysicsWorld::Impl::WakeTouching(const btCollisionObject* o) {
    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject* other = nullptr;
        if (m->getBody0() == o) other = m->getBody1();
        else if (m->getBody1() == o) other = m->getBody0();
        if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

// ------------------------------------------------------------------ colliders

BodyProxy* PhysicsWorld::Impl::FindBody(const Collider& c) const {
    // The search starts at the collider's own object and climbs, so the nearest registered body
    // wins. A RigidBody without a proxy is passed over, which lets RemoveBody hand colliders to
    // one further up.
    for (const Transform* t = &c.owner()->transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && Internals::Proxy(*rb)) return Internals::Proxy(*rb);
    return nullptr;
}

void PhysicsWorld::Impl::AddCollider(Collider* c) {
    if (Internals::Proxy(*c)) return;
    auto cp = std::make_unique<ColliderProxy>();
    cp->collider = c;
    cp->mover = dynamic_cast<CharacterMover*>(c) != nullptr;
    // These copies record what the shape and object are built from. BuildShape reads desc and
    // scale, and Attach needs the finished shape, so the order matters.
    cp->desc = c->Describe();
    cp->trigger = c->isTrigger;
    cp->friction = c->friction;
    cp->bounciness = c->bounciness;
    cp->scale = c->owner()->transform().lossyScale();
    cp->slot = colliders.size();
    BuildShape(*cp);
    Internals::Proxy(*c) = cp.get();
    ColliderProxy& ref = *cp;
    colliders.push_back(std::move(cp));
    Attach(ref, true);
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c) {
    ColliderProxy* cp = Internals::Proxy(*c);
    if (!cp) return;
    Detach(*cp, true);
    Internals::Proxy(*c) = nullptr;
    const size_t slot = cp->slot;
    // The last proxy takes the freed slot, so removal does not shift the rest: taking out slot 1
    // of 4 moves slot 3 to 1. This frees the proxy and its shape, which is why Detach came first.
    if (slot + 1 != colliders.size()) {
        colliders[slot] = std::move(colliders.back());
        colliders[slot]->slot = slot;
    }
    colliders.pop_back();
}

// Gives the collider one of three places: a solid part of the nearest body, an object of its own
// (static geometry, mover or trigger), or none for a solid mesh on or below a body. rebuildBody
// false leaves the body's shape stale, and the caller must then run RebuildBody.
void PhysicsWorld::Impl::Attach(ColliderProxy& cp, bool rebuildBody) {
    Collider& c = *cp.collider;
    cp.version = c.owner()->transform().version();
    cp.part = Part{};
    cp.part.layer = c.owner()->layer();
    cp.part.trigger = cp.trigger;
    BodyProxy* bp = cp.mover ? nullptr : FindBody(c);
    if (bp && !cp.trigger) {
        if (cp.desc.kind == ShapeKind::Mesh) {
            static bool warned = false;
            if (!warned) {
                warned = true;
                Log::Warning("MeshCollider on " + c.owner()->name() +
                             " belongs to a moving body: triangle meshes collide only as static geometry");
            }
            cp.body = nullptr;
            return;
        }
        cp.body = bp;
        bp->solids.push_back(&cp);
        if (rebuildBody) RebuildBody(*bp);
        return;
    }
    cp.body = bp;
    cp.part.collider = &cp;
    cp.part.body = bp;
    cp.part.kind = (cp.mover || bp) ? Kind::Kinematic : Kind::Static;
    if (bp) bp->triggers.push_back(&cp);
    AddOwnObject(cp);
}

// An own object tells triggers, movers and static colliders from solid parts. With rebuildBody
// false the body keeps pointing at the shape until its next RebuildBody.
void PhysicsWorld::Impl::Detach(ColliderProxy& cp, bool rebuildBody) {
    if (cp.object) {
        RemoveOwnObject(cp);
        if (cp.body) EraseValue(cp.body->triggers, &cp);
    } else if (cp.body) {
        BodyProxy* bp = cp.body;
        EraseValue(bp->solids, &cp);
        if (rebuildBody) RebuildBody(*bp);
    }
    cp.body = nullptr;
}

void PhysicsWorld::Impl::RebuildCollider(ColliderProxy& cp) {
    // Leaving first lets a body drop the old shape before it is freed.
    Detach(cp, true);
    Collider& c = *cp.collider;
    cp.desc = c.Describe();
    cp.trigger = c.isTrigger;
    cp.friction = c.friction;
    cp.bounciness = c.bounciness;
    cp.scale = c.owner()->transform().lossyScale();
    BuildShape(cp);
    Attach(cp, true);
}

void PhysicsWorld::Impl::AddOwnObject(ColliderProxy& cp) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(cp.shape.get());
    o->setUserPointer(&cp.part);
    const btTransform frame = ColliderFrame(cp);
    o->setWorldTransform(frame);
    o->setInterpolationWorldTransform(frame);
    int flags = o->getCollisionFlags();
    if (cp.part.kind == Kind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    else flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (cp.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    o->setFriction(cp.friction);
    o->setRestitution(cp.bounciness);
    int group = 0, mask = 0;
    Filter(cp.part, group, mask);
    world->addCollisionObject(o.get(), group, mask);
    // Static geometry sleeps (Bullet then skips it until something touches it); moving parts
    // stay awake so that their contacts are always checked.
    if (cp.part.kind == Kind::Static) o->setActivationState(ISLAND_SLEEPING);
    else o->setActivationState(DISABLE_DEACTIVATION);
    cp.object = std::move(o);
}

void PhysicsWorld::Impl::RemoveOwnObject(ColliderProxy& cp) {
    if (!cp.object) return;
    // Must come before the removal, which drops the manifolds. Triggers hold nothing up, so they
    // wake nothing.
    if (!cp.trigger) WakeTouching(cp.object.get());
    world->removeCollisionObject(cp.object.get());
    cp.object.reset();
}

void PhysicsWorld::Impl::PlaceOwnObject(ColliderProxy& cp) {
    btCollisionObject* o = cp.object.get();
    const btTransform frame = ColliderFrame(cp);
    o->setWorldTransform(frame);
    o->setInterpolationWorldTransform(frame);
    world->updateSingleAabb(o);
    // Bodies resting on moved static geometry must notice.
    if (cp.part.kind == Kind::Static && !cp.trigger) WakeTouching(o);
}

// ------------------------------------------------------------------ bodies

void PhysicsWorld::Impl::AddBody(RigidBody* rb) {
    if (Internals::Proxy(*rb)) return;
    auto bp = std::make_unique<BodyProxy>();
    bp->rb = rb;
    bp->slot = bodies.size();
    bp->part.kind = rb->isKinematic ? Kind::Kinematic : Kind::Dynamic;
    bp->part.body = bp.get();
    bp->part.layer = rb->owner()->layer();
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &emptyShape, btVector3(0, 0, 0));
    bp->body = std::make_unique<btRigidBody>(info);
    bp->body->setUserPointer(&bp->part);
    const Transform& t = rb->owner()->transform();
    const btTransform frame = ObjectFrame(t);
    bp->body->setWorldTransform(frame);
    bp->body->setInterpolationWorldTransform(frame);
    bp->body->setSleepingThresholds(0.05f, 0.05f);
    bp->version = t.version();
    BodyProxy& ref = *bp;
    // Must be set before the loop below, because FindBody returns only bodies that have a proxy.
    Internals::Proxy(*rb) = bp.get();
    bodies.push_back(std::move(bp));

    // Colliders already in physics below this body now belong to it.
    for (Collider* c : rb->owner()->GetComponentsInChildren<Collider>()) {
        ColliderProxy* cp = Internals::Proxy(*c);
        if (!cp || cp->mover || FindBody(*c) != &ref) continue;
        Detach(*cp, true);
        Attach(*cp, false);
    }
    RebuildBody(ref);
    if (!rb->isKinematic) {
        // The factors are set by RebuildBody, so this follows it. They zero the frozen axes: with
        // y frozen, a stored (3, 4, 0) starts as (3, 0, 0).
        ref.body->setLinearVelocity(ToBt(Internals::StoredVelocity(*rb)) * ref.body->getLinearFactor());
        ref.body->setAngularVelocity(ToBt(Internals::StoredAngularVelocity(*rb)) * ref.body->getAngularFactor());
    }
    ref.prevVelocity = FromBt(ref.body->getLinearVelocity());
}

void PhysicsWorld::Impl::RemoveBody(RigidBody* rb) {
    BodyProxy* bp = Internals::Proxy(*rb);
    if (!bp) return;
    RemoveBodyFromWorld(*bp);
    std::vector<ColliderProxy*> orphans = bp->solids;
    orphans.insert(orphans.end(), bp->triggers.begin(), bp->triggers.end());
    for (ColliderProxy* cp : orphans) {
        if (cp->object) RemoveOwnObject(*cp);
        cp->body = nullptr;
    }
    bp->solids.clear();
    bp->triggers.clear();
    // From here FindBody skips this body, so Attach below cannot pick it again.
    Internals::Proxy(*rb) = nullptr;
    const size_t slot = bp->slot;
    if (slot + 1 != bodies.size()) {
        bodies[slot] = std::move(bodies.back());
        bodies[slot]->slot = slot;
    }
    bodies.pop_back();
    // Colliders that stay active become static geometry (or join a body further up). Those on
    // objects being switched off are left out: their own deactivation follows.
    for (ColliderProxy* cp : orphans)
        if (cp->collider->owner()->activeInHierarchy()) Attach(*cp, true);
}

void PhysicsWorld::Impl::RemoveBodyFromWorld(BodyProxy& bp) {
    if (!bp.inWorld) return;
    WakeTouching(bp.body.get());
    world->removeRigidBody(bp.body.get());
    bp.inWorld = false;
}

void PhysicsWorld::Impl::AddBodyToWorld(BodyProxy& bp) {
    if (bp.inWorld) return;
    int group = 0, mask = 0;
    // A body without solids stays in the simulation and moves, but group 0 and mask 0 keep it from
    // pairing.
    if (!bp.solids.empty()) Filter(bp.part, group, mask);
    world->addRigidBody(bp.body.get(), group, mask);
    bp.inWorld = true;
    btRigidBody* b = bp.body.get();
    // ConfigureBody must have filled applied. The forced form is needed because setActivationState
    // refuses to leave DISABLE_DEACTIVATION, which a formerly kinematic body still has.
    if (bp.applied.isKinematic) b->forceActivationState(DISABLE_DEACTIVATION);
    else b->forceActivationState(ACTIVE_TAG);
    b->activate(true);
}

void PhysicsWorld::Impl::RebuildBody(BodyProxy& bp) {
    // The body leaves the world first so that Bullet drops the pairs made for the old shape.
    RemoveBodyFromWorld(bp);
    btRigidBody* b = bp.body.get();
    btCollisionShape* shape = &emptyShape;
    const btTransform bodyFrame = ObjectFrame(bp.rb->owner()->transform());
    const btTransform inv = bodyFrame.inverse();
    for (ColliderProxy* cp : bp.solids) cp->local = inv * ColliderFrame(*cp);
    // The old compound lives until the end of the method, as the body points at it until
    // setCollisionShape.
    std::unique_ptr<btCompoundShape> old = std::move(bp.compound);
    // A single collider that sits on the body's frame needs no compound. An offset one does, since
    // a bare shape cannot carry an offset.
    if (bp.solids.size() == 1 && NearIdentity(bp.solids[0]->local)) {
        shape = bp.solids[0]->shape.get();
    } else if (!bp.solids.empty()) {
        bp.compound = std::make_unique<btCompoundShape>(bp.solids.size() > 4);
        for (ColliderProxy* cp : bp.solids) bp.compound->addChildShape(cp->local, cp->shape.get());
        shape = bp.compound.get();
    }
    b->setCollisionShape(shape);
    if (!bp.solids.empty()) {
        b->setFriction(bp.solids[0]->friction);
        b->setRestitution(bp.solids[0]->bounciness);
    }
    // Comes after the shape, from which inertia is computed, and before AddBodyToWorld, which
    // reads applied.
    ConfigureBody(bp);
    AddBodyToWorld(bp);
}

void PhysicsWorld::Impl::ConfigureBody(BodyProxy& bp) {
    RigidBody& rb = *bp.rb;
    BodySettings s;
    // Bullet takes mass 0 as static, so a dynamic body keeps at least 0.0001.
    s.mass = std::max(rb.mass, 1e-4f);
    s.drag = std::max(rb.drag, 0.0f);
    s.angularDrag = std::max(rb.angularDrag, 0.0f);
    s.useGravity = rb.useGravity;
    s.isKinematic = rb.isKinematic;
    s.freezeRotation = rb.freezeRotation;
    s.constraints = rb.constraints;
    s.detection = rb.collisionDetection;
    s.gravity = gravity;
    s.dt = lastDt;
    s.thickness = 0;
    for (ColliderProxy* cp : bp.solids)
        s.thickness = s.thickness == 0 ? cp->thickness : std::min(s.thickness, cp->thickness);
    bp.applied = s;

    btRigidBody* b = bp.body.get();
    // setMassProps with mass 0 marks the body static; writing these flags back afterwards removes
    // that mark, leaving a kinematic body kinematic only.
    int flags = b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (s.isKinematic) {
        b->setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        b->getCollisionShape()->calculateLocalInertia(s.mass, inertia);
        b->setMassProps(s.mass, inertia);
    }
    b->setCollisionFlags(flags);
    b->updateInertiaTensor();
    bp.part.kind = s.isKinematic ? Kind::Kinematic : Kind::Dynamic;

    const int c = s.constraints | (s.freezeRotation ? kFreezeRotation : 0);
    b->setLinearFactor(btVector3(c & kFreezePositionX ? 0 : 1, c & kFreezePositionY ? 0 : 1, c & kFreezePositionZ ? 0 : 1));
    b->setAngularFactor(btVector3(c & kFreezeRotationX ? 0 : 1, c & kFreezeRotationY ? 0 : 1, c & kFreezeRotationZ ? 0 : 1));

    // Bullet damps by (1 - d)^dt per step; drag here takes 1 / (1 + drag * dt) off per tick.
    auto damping = [&s](float drag) {
        if (drag <= 0 || s.dt <= 0) return 0.0f;
        // Over a step Bullet then gets back the wanted factor: drag 1 at dt 0.02 wants 1 / 1.02 =
        // 0.980, damping comes to about 0.628, and (1 - 0.628)^0.02 is 0.980 again.
        return 1.0f - std::pow(1.0f / (1.0f + drag * s.dt), 1.0f / s.dt);
    };
    b->setDamping(damping(s.drag), damping(s.angularDrag));

    if (s.useGravity) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(ToBt(gravity));
    } else {
        // The flag matters because addRigidBody otherwise gives the body the world's gravity,
        // undoing the zero set here.
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }

    // Sweep small fast bodies so that they cannot pass through thin walls in one step.
    if (!s.isKinematic && s.thickness > 0) {
        // Bullet sweeps a body only when it moves more than the threshold in a step. At thickness
        // 0.2 that is 0.05 for Continuous and 0.2 otherwise, with a swept sphere of radius 0.16.
        const float threshold = s.detection == CollisionDetection::Continuous ? s.thickness * 0.25f : s.thickness;
        b->setCcdMotionThreshold(threshold);
        b->setCcdSweptSphereRadius(s.thickness * 0.8f);
    } else {
        b->setCcdMotionThreshold(0);
        b->setCcdSweptSphereRadius(0);
    }
}

void PhysicsWorld::Impl::ApplySettings(BodyProxy& bp, bool force) {
    RigidBody& rb = *bp.rb;
    const BodySettings& a = bp.applied;
    // The clamps repeat those of ConfigureBody; a raw mass of 0 would otherwise differ from the
    // stored 0.0001 on each call and reconfigure the body every time. Thickness is not compared,
    // since it follows from the solids and RebuildBody refreshes it.
    const bool same = a.mass == std::max(rb.mass, 1e-4f) && a.drag == std::max(rb.drag, 0.0f) &&
                      a.angularDrag == std::max(rb.angularDrag, 0.0f) && a.useGravity == rb.useGravity &&
                      a.isKinematic == rb.isKinematic && a.freezeRotation == rb.freezeRotation &&
                      a.constraints == rb.constraints && a.detection == rb.collisionDetection && a.gravity == gravity &&
                      a.dt == lastDt;
    if (same && !force) return;
    const bool wasIn = bp.inWorld;
    // Read before ConfigureBody, because a refers to bp.applied and that call overwrites it.
    const bool kindChanged = a.isKinematic != rb.isKinematic;
    if (wasIn && kindChanged) RemoveBodyFromWorld(bp);
    ConfigureBody(bp);
    if (wasIn && kindChanged) AddBodyToWorld(bp);
    else if (wasIn) bp.body->activate(true);
}

} // namespace ps
