// Ray casts, sphere casts and sphere overlaps with layer masks.
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

using namespace physics;

namespace {

// The range check comes before the shift, since shifting a 32-bit value by a negative count or by
// 32 or more is undefined. With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

// Broadphase test shared by the queries: triggers on request, colliders by layer; bodies pass
// here and their colliders are checked one by one (they may sit on objects of other layers).
bool Candidate(const btBroadphaseProxy* proxy, uint32_t mask, bool triggers) {
    const Part* p = PartOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!p) return false;
    if (p->trigger && !triggers) return false;
    if (p->collider) return InMask(mask, p->collider->collider->owner()->layer());
    // A body without solid colliders has only the empty shape and nothing to report.
    return p->body && !p->body->solids.empty();
}

// Does the layer check that Candidate leaves open for bodies: the child index picks the collider,
// and its own object's layer decides. Null means the hit is to be ignored.
Collider* Accept(const btCollisionObject* o, int child, uint32_t mask) {
    Collider* c = Resolve(PartOf(o), child);
    if (!c || !InMask(mask, c->owner()->layer())) return nullptr;
    return c;
}

void Fill(RaycastHit& h, Collider* c, const btVector3& point, const btVector3& normal, float distance) {
    h.point = FromBt(point);
    // A zero normal is passed on as it is, because normalising it would divide by zero.
    h.normal = FromBt(normal.length2() > 0 ? normal.normalized() : normal);
    h.distance = distance;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.object = c->owner();
}

// Collects ray hits in one of two modes: all keeps every accepted hit, otherwise best is narrowed
// to the nearest one. length must equal the distance between from and to, as it turns Bullet's hit
// fraction into a distance.
struct RayHits : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool triggers;
    bool all;
    btVector3 from, to;
    float length;
    RaycastHit best;
    std::vector<RaycastHit> hits;

    RayHits(uint32_t m, bool t, bool a, const btVector3& f, const btVector3& e, float len)
        : mask(m), triggers(t), all(a), from(f), to(e), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Candidate(proxy, mask, triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // A ray that starts inside a shape reports it at 0: it is not a hit.
        if (r.m_hitFraction <= btScalar(0)) return m_closestHitFraction;
        // For a compound shape Bullet puts the child index in m_triangleIndex. For a mesh it is a
        // triangle number, which does no harm because a collider with its own object is resolved
        // before the index is looked at.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Accept(r.m_collisionObject, child, mask);
        if (!c) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        Fill(h, c, from.lerp(to, r.m_hitFraction), n, float(r.m_hitFraction) * length);
        // Returning the fraction unchanged keeps the ray at full length, so colliders behind this
        // one are still reported.
        if (all) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        // Shortening the fraction makes Bullet skip anything farther away. Setting
        // m_collisionObject is what makes hasHit() true. A rejected collider does neither, so the
        // ray passes through it.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        best = h;
        return r.m_hitFraction;
    }
};

struct SweepHit : btCollisionWorld::ConvexResultCallback {
    uint32_t mask;
    bool triggers;
    float length;
    RaycastHit best;
    bool found = false;

    SweepHit(uint32_t m, bool t, float len) : mask(m), triggers(t), length(len) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Candidate(proxy, mask, triggers); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Shapes the sphere already overlaps at its start are skipped, as rays skip the ones they start in.
        if (r.m_hitFraction <= btScalar(0)) return m_closestHitFraction;
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Accept(r.m_hitCollisionObject, child, mask);
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        m_closestHitFraction = r.m_hitFraction;
        // Bullet gives the sweep's hit point in world space despite the field's name. The distance
        // is how far the sphere's centre travels: fraction 0.3 of a 10-unit sweep gives 3, though
        // the touched point lies up to a radius away from that centre.
        Fill(best, c, r.m_hitPointLocal, n, float(r.m_hitFraction) * length);
        found = true;
        return r.m_hitFraction;
    }
};

// Gathers the colliders that touch self, the probe sphere, each once however many contact points
// Bullet reports for it.
struct Overlaps : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    uint32_t mask;
    bool triggers;
    std::vector<Collider*> found;

    Overlaps(const btCollisionObject* s, uint32_t m, bool t) : self(s), mask(m), triggers(t) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Candidate(proxy, mask, triggers); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance is a gap between the shapes; only touching or penetrating points
        // count.
        if (cp.getDistance() > 0) return 0;
        const bool selfFirst = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        int child = selfFirst ? index1 : index0;
        const btCollisionObjectWrapper* ow = selfFirst ? w1 : w0;
        // With no index on the contact itself, the wrapper's is used; if that is negative too,
        // Resolve takes the body's first solid.
        if (child < 0) child = ow->m_index;
        Collider* c = Accept(other, child, mask);
        if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
};

bool RayInput(const Vec3& direction, float& maxDistance, btVector3& dir) {
    const float len = glm::length(direction);
    // The negated comparisons also reject NaN. An infinite range passes here and is cut on the
    // next line: direction (0, 0, 2) with infinity yields dir (0, 0, 1) and maxDistance 100000.
    if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
    if (!std::isfinite(maxDistance) || maxDistance > kMaxRayDistance) maxDistance = kMaxRayDistance;
    dir = ToBt(direction / len);
    return true;
}

} // namespace

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit* hit,
                           uint32_t layerMask, bool hitTriggers) const {
    btVector3 dir;
    if (!RayInput(direction, maxDistance, dir)) return false;
    const btVector3 from = ToBt(origin), to = from + dir * maxDistance;
    RayHits cb(layerMask, hitTriggers, false, from, to, maxDistance);
    impl_->world->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    if (hit) *hit = cb.best;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) const {
    btVector3 dir;
    if (!RayInput(direction, maxDistance, dir)) return {};
    const btVector3 from = ToBt(origin), to = from + dir * maxDistance;
    RayHits cb(layerMask, hitTriggers, true, from, to, maxDistance);
    impl_->world->rayTest(from, to, cb);
    auto& hits = cb.hits;
    // Sorting first means that the first entry seen for a collider is its nearest: hits A at 2, B
    // at 3 and A at 5 leave A at 2 and B at 3.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A mesh may be crossed more than once: keep each collider's nearest hit.
    std::vector<RaycastHit> out;
    for (const RaycastHit& h : hits) {
        bool seen = false;
        for (const RaycastHit& o : out) seen = seen || o.collider == h.collider;
        if (!seen) out.push_back(h);
    }
    return out;
}

bool PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                              RaycastHit* hit, uint32_t layerMask, bool hitTriggers) const {
    btVector3 dir;
    if (!(radius > 0) || !RayInput(direction, maxDistance, dir)) return false;
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin) + dir * maxDistance);
    SweepHit cb(layerMask, hitTriggers, maxDistance);
    impl_->world->convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return false;
    if (hit) *hit = cb.best;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                                   bool hitTriggers) const {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps cb(&probe, layerMask, hitTriggers);
    impl_->world->contactTest(&probe, cb);
    // found is a member of cb, so without std::move the return would copy it.
    return std::move(cb.found);
}

} // namespace ps
