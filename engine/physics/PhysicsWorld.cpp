/*
 * Runs a physics tick as a fixed pipeline: component state goes into Bullet, Bullet advances once,
 * poses of moving bodies come back, and contact events go out last. Colliders and bodies are held
 * as proxies that remember the values last pushed, so SyncIn finds changes by comparing, not by
 * being told. The transform version kept in a body's proxy separates physics' own writes from
 * those of other code. The public class is a thin shell that forwards to Impl.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

using namespace physics;

namespace {

// Which Bullet objects may touch: the layer matrix, never two parts of one body, collisions only
// with a dynamic body on one side, triggers only with something that moves on one side.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Both sides must accept each other. With group 2, mask 4 against group 4, mask 1, the
        // first test is 2 & 1 = 0 and the pair is dropped.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const Part* pa = PartOf(static_cast<btCollisionObject*>(a->m_clientObject));
        const Part* pb = PartOf(static_cast<btCollisionObject*>(b->m_clientObject));
        if (!pa || !pb) return true;
        // The null test matters: two colliders without a body both hold null and would otherwise
        // count as parts of one body.
        if (pa->body && pa->body == pb->body) return false;
        if (pa->trigger || pb->trigger) return pa->kind != Kind::Static || pb->kind != Kind::Static;
        return pa->kind == Kind::Dynamic || pb->kind == Kind::Dynamic;
    }
};

// Materials combine as people expect: the mean friction, and the bouncier surface wins (a ball
// bounces on a floor that does not bounce itself).
btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

} // namespace

// Built in dependency order: the dispatcher needs the config, and the world takes all four parts
// as raw pointers, so they must live as long as it does.
PhysicsWorld::Impl::Impl(PhysicsWorld* o) : owner(o) {
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<DynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    world->setGravity(ToBt(gravity));
    // Static geometry is updated when it moves, not every step.
    world->setForceUpdateAllAabbs(false);
    filter = std::make_unique<PairFilter>();
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // These callbacks are Bullet globals, so they apply to every Bullet world in the process.
    gCalculateCombinedFrictionCallback = &CombinedFriction;
    gCalculateCombinedRestitutionCallback = &CombinedRestitution;
    matrixGeneration = LayerMatrix::Generation();
}

PhysicsWorld::Impl::~Impl() {
    contacts.Clear();
    for (auto& cp : colliders) {
        // Bullet keeps raw pointers, so each object leaves the world before the proxies that own
        // it are freed below.
        if (cp->object) world->removeCollisionObject(cp->object.get());
        Internals::Proxy(*cp->collider) = nullptr;
    }
    for (auto& bp : bodies) {
        if (bp->inWorld) world->removeRigidBody(bp->body.get());
        // With a null proxy the RigidBody falls back to its stored velocity and its transform, and
        // no longer reaches the freed Bullet body.
        Internals::Proxy(*bp->rb) = nullptr;
    }
    bodies.clear();
    colliders.clear();
}

// ------------------------------------------------------------------ ticks

void PhysicsWorld::Impl::SyncIn() {
    // Comparing generations folds any number of matrix edits between two ticks into one refresh of
    // the filters.
    if (matrixGeneration != LayerMatrix::Generation()) {
        matrixGeneration = LayerMatrix::Generation();
        RefreshFilters();
    }
    for (size_t i = 0; i < colliders.size(); ++i) {
        ColliderProxy& cp = *colliders[i];
        Collider& c = *cp.collider;
        const Transform& t = c.owner()->transform();
        const bool moved = t.version() != cp.version;
        // Trigger state, shape and scale cannot be patched in place, so a change in one of them
        // rebuilds the collider and skips the finer updates below. Scale is read only if the
        // transform version moved.
        if (c.isTrigger != cp.trigger || !(c.Describe() == cp.desc) || (moved && t.lossyScale() != cp.scale)) {
            RebuildCollider(cp);
            continue;
        }
        if (c.friction != cp.friction || c.bounciness != cp.bounciness) {
            cp.friction = c.friction;
            cp.bounciness = c.bounciness;
            btCollisionObject* o = cp.object ? cp.object.get() : (cp.body ? cp.body->body.get() : nullptr);
            // A body is one Bullet object with one material, taken from its first solid. A new
            // friction on its second solid is noted in the proxy but does not reach Bullet.
            if (o && (cp.object || (cp.body && !cp.body->solids.empty() && cp.body->solids[0] == &cp))) {
                o->setFriction(cp.friction);
                o->setRestitution(cp.bounciness);
            }
        }
        const int layer = c.owner()->layer();
        if (layer != cp.part.layer) {
            cp.part.layer = layer;
            if (cp.object) {
                int g = 0, m = 0;
                Filter(cp.part, g, m);
                // Written to the current handle first, because refreshBroadphaseProxy copies group
                // and mask from it into the new proxy. The refresh also drops old pairs, so they
                // are filtered again.
                cp.object->getBroadphaseHandle()->m_collisionFilterGroup = g;
                cp.object->getBroadphaseHandle()->m_collisionFilterMask = m;
                world->refreshBroadphaseProxy(cp.object.get());
            }
        }
        if (!moved) continue;
        cp.version = t.version();
        if (cp.object) {
            PlaceOwnObject(cp);
        } else if (cp.body && c.owner() != cp.body->rb->owner()) {
            // A solid on a child object: follow it when it moves relative to its body.
            const btTransform local = ObjectFrame(cp.body->rb->owner()->transform()).inverse() * ColliderFrame(cp);
            // When a body carries its child along, both frames move together, the local offset
            // stays the same and nothing is rebuilt.
            if (!SameFrame(local, cp.local)) RebuildBody(*cp.body);
        }
    }
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyProxy& bp = *bodies[i];
        ApplySettings(bp, false);
        btRigidBody* b = bp.body.get();
        const Transform& t = bp.rb->owner()->transform();
        const int layer = bp.rb->owner()->layer();
        if (layer != bp.part.layer) {
            bp.part.layer = layer;
            if (bp.inWorld && !bp.solids.empty()) {
                int g = 0, m = 0;
                Filter(bp.part, g, m);
                b->getBroadphaseHandle()->m_collisionFilterGroup = g;
                b->getBroadphaseHandle()->m_collisionFilterMask = m;
                world->refreshBroadphaseProxy(b);
            }
        }
        if (t.version() != bp.version) {
            // Someone else placed the object: teleport, velocity kept.
            const btTransform frame = ObjectFrame(t);
            b->setWorldTransform(frame);
            // Bullet derives a kinematic body's velocity from the gap between these two poses.
            // Setting both makes a jump through the transform push nothing.
            b->setInterpolationWorldTransform(frame);
            // Automatic bounds updates cover only active objects here, so a body that is asleep
            // would keep its old bounds.
            if (bp.inWorld) world->updateSingleAabb(b);
            if (!bp.applied.isKinematic) b->activate(true);
            bp.version = t.version();
        }
        // Runs after the teleport, so a queued move wins over a transform written before the same
        // tick. Moving only the position keeps the current rotation, and the reverse.
        if (bp.moveToPosition || bp.moveToRotation) {
            btTransform tr = b->getWorldTransform();
            if (bp.moveToPosition) tr.setOrigin(ToBt(bp.movePosition));
            if (bp.moveToRotation) tr.setRotation(ToBt(bp.moveRotation));
            b->setWorldTransform(tr);
            // Kinematic bodies keep their previous pose as the start of the move, so Bullet gives
            // them the velocity that pushes what is in the way.
            if (!bp.applied.isKinematic) {
                b->setInterpolationWorldTransform(tr);
                b->activate(true);
            }
            // SyncOut does not count kinematic bodies as moving, so this flag asks it to write the
            // new pose back once.
            bp.writeBack = true;
            bp.moveToPosition = bp.moveToRotation = false;
        }
        // Taken before the step, so the velocity from before any collision response stays known.
        bp.prevVelocity = FromBt(b->getLinearVelocity());
    }
}

void PhysicsWorld::Impl::SyncOut() {
    for (size_t i = 0; i < bodies.size(); ++i) {
        BodyProxy& bp = *bodies[i];
        btRigidBody* b = bp.body.get();
        if (!bp.inWorld) continue;
        const bool moving = !bp.applied.isKinematic && b->isActive();
        if (!moving && !bp.writeBack) continue;
        bp.writeBack = false;
        Transform& t = bp.rb->owner()->transform();
        const btTransform& w = b->getWorldTransform();
        t.SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        // Remembering the version after the write keeps the next SyncIn from taking physics' own
        // result for a teleport.
        bp.version = t.version();
    }
}

void PhysicsWorld::Impl::Step(float dt) {
    // A tick of no length does nothing at all, and queued moves wait for the next real one.
    if (dt <= 0) return;
    lastDt = dt;
    SyncIn();
    // With zero substeps Bullet advances by exactly dt in one step, without its own time
    // accumulator.
    world->stepSimulation(dt, 0);
    SyncOut();
    contacts.Gather(*dispatcher);
    world->DropPredictedContacts();
    // Delivered last, so handlers see the transforms this tick has just written.
    contacts.Dispatch();
}

// ------------------------------------------------------------------ PhysicsWorld

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>(this)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedUpdate(float dt) { impl_->Step(dt); }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vec3& g) {
    impl_->gravity = g;
    impl_->world->setGravity(ToBt(g));
    // Bodies pick it up through their settings before the next step.
}

// This is the full push, so queued MovePosition and MoveRotation targets reach Bullet here too,
// while the object's transform gets them only after the next tick.
void PhysicsWorld::SyncTransforms() { impl_->SyncIn(); }

size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }
size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() const { return impl_->world.get(); }

void PhysicsWorld::Register(Collider* c) {
    if (c) impl_->AddCollider(c);
}
void PhysicsWorld::Unregister(Collider* c) {
    if (c) impl_->RemoveCollider(c);
}
void PhysicsWorld::Register(RigidBody* b) {
    if (b) impl_->AddBody(b);
}
void PhysicsWorld::Unregister(RigidBody* b) {
    if (b) impl_->RemoveBody(b);
}

} // namespace ps
