#pragma once
// Bullet-side state behind the physics components. Only sources of engine/physics (and tests or
// benchmarks that compare against raw Bullet) include this header.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace ps::physics {

inline btVector3 ToBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 FromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

enum class Kind : uint8_t { Static, Kinematic, Dynamic };

struct BodyProxy;
struct ColliderProxy;

// The user pointer of every Bullet object we add to the world.
struct Part {
    Kind kind = Kind::Static;
    bool trigger = false;
    int layer = 0;
    BodyProxy* body = nullptr;         // the body this object is (or that this trigger follows)
    ColliderProxy* collider = nullptr; // set on a collider's own object; null on a body's object
};

inline Part* PartOf(const btCollisionObject* o) { return o ? static_cast<Part*>(o->getUserPointer()) : nullptr; }

struct BodySettings {
    float mass = 1, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false, freezeRotation = false;
    int constraints = 0;
    CollisionDetection detection = CollisionDetection::Discrete;
    Vec3 gravity{0};
    float dt = 0.02f;
    float thickness = 0;
    bool operator==(const BodySettings&) const = default;
};

struct ColliderProxy {
    Collider* collider = nullptr;
    bool mover = false;
    // What the Bullet shape was built from; a difference means rebuild.
    ShapeDesc desc;
    bool trigger = false;
    float friction = 0, bounciness = 0;
    Vec3 scale{1};
    float thickness = 0; // smallest inner radius of the built shape (continuous detection)

    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> meshVertices; // scaled copy the mesh shape reads
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;

    std::unique_ptr<btCollisionObject> object; // own object: static, trigger on a body, or mover
    BodyProxy* body = nullptr;                 // body it is a solid part of, or that its trigger follows
    btTransform local = btTransform::getIdentity(); // frame in the body's frame (solid parts)
    Part part;
    unsigned version = 0; // transform version last pushed to Bullet
    size_t slot = 0;
};

struct BodyProxy {
    RigidBody* rb = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderProxy*> solids; // compound children, in order
    std::vector<ColliderProxy*> triggers;
    Part part;
    BodySettings applied;
    unsigned version = 0;
    Vec3 prevVelocity{0};
    bool inWorld = false;
    bool moveToPosition = false, moveToRotation = false;
    bool writeBack = false; // a kinematic move this tick: write the transform after the step
    Vec3 movePosition{0};
    Quat moveRotation{1, 0, 0, 0};
    size_t slot = 0;
};

struct Internals {
    static ColliderProxy*& Proxy(Collider& c) { return c.proxy_; }
    static ColliderProxy* Proxy(const Collider& c) { return c.proxy_; }
    static BodyProxy*& Proxy(RigidBody& b) { return b.proxy_; }
    static BodyProxy* Proxy(const RigidBody& b) { return b.proxy_; }
    static Vec3& StoredVelocity(RigidBody& b) { return b.velocity_; }
    static Vec3& StoredAngularVelocity(RigidBody& b) { return b.angularVelocity_; }
};

// The collider behind a Bullet object; `childIndex` picks the child of a body's compound shape.
inline Collider* Resolve(const Part* p, int childIndex) {
    if (!p) return nullptr;
    if (p->collider) return p->collider->collider;
    const BodyProxy* b = p->body;
    if (!b || b->solids.empty()) return nullptr;
    if (b->compound && childIndex >= 0 && size_t(childIndex) < b->solids.size())
        return b->solids[size_t(childIndex)]->collider;
    return b->solids.front()->collider;
}

inline bool SameFrame(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > 1e-8f) return false;
    return btFabs(btFabs(a.getRotation().dot(b.getRotation())) - 1) < 1e-6f;
}

// Bullet keeps the contacts it predicts for swept bodies until the start of the next step; they
// name bodies that a callback may remove in between, so they are dropped right after each step.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void DropPredictedContacts() { releasePredictiveContacts(); }
};

// World-space frame of a collider's shape: its object's placement moved by the scaled center.
btTransform ColliderFrame(const ColliderProxy& cp);
btTransform ObjectFrame(const Transform& t);

// Builds cp.shape (and mesh data) from cp.desc and cp.scale.
void BuildShape(ColliderProxy& cp);

} // namespace ps::physics

namespace ps {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld* owner);
    ~Impl();

    PhysicsWorld* owner;
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<physics::DynamicsWorld> world;
    std::unique_ptr<btOverlapFilterCallback> filter;
    btEmptyShape emptyShape;
    std::vector<std::unique_ptr<physics::ColliderProxy>> colliders;
    std::vector<std::unique_ptr<physics::BodyProxy>> bodies;
    physics::ContactTracker contacts;
    Vec3 gravity{0, -9.81f, 0};
    uint32_t matrixGeneration = 0;
    float lastDt = 0.02f;

    // Registration (PhysicsRegistry.cpp).
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void AddBody(RigidBody* rb);
    void RemoveBody(RigidBody* rb);
    physics::BodyProxy* FindBody(const Collider& c) const;
    void Attach(physics::ColliderProxy& cp, bool rebuildBody);
    void Detach(physics::ColliderProxy& cp, bool rebuildBody);
    void RebuildCollider(physics::ColliderProxy& cp);
    void RebuildBody(physics::BodyProxy& bp);
    void ConfigureBody(physics::BodyProxy& bp);
    void ApplySettings(physics::BodyProxy& bp, bool force);
    void AddBodyToWorld(physics::BodyProxy& bp);
    void RemoveBodyFromWorld(physics::BodyProxy& bp);
    void AddOwnObject(physics::ColliderProxy& cp);
    void RemoveOwnObject(physics::ColliderProxy& cp);
    void PlaceOwnObject(physics::ColliderProxy& cp);
    void Filter(const physics::Part& part, int& group, int& mask) const;
    void RefreshFilters();
    void WakeTouching(const btCollisionObject* o);

    // Ticks (PhysicsWorld.cpp).
    void SyncIn();
    void SyncOut();
    void Step(float dt);
};

} // namespace ps
