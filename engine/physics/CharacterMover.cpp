/*
 * Moves an upright capsule through the Bullet world by sweeping it rather than simulating it. Move
 * first pushes the capsule out of overlaps, then tries the motion as sweeps up, sideways and down,
 * and tries again without the step when the first landing is too high or too steep. The sweeps,
 * the ground ray and the overlap test share one filter, MoverSees. Each completed move leaves its
 * outcome in flags_, grounded_ and velocity_, and grounded_ feeds the next call, which keeps to
 * the ground only if the mover was already on it.
 */
#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderFields.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

using namespace physics;

namespace {

// Solid things on layers the mover's layer touches, never itself.
bool MoverSees(const btBroadphaseProxy* proxy, const btCollisionObject* self, uint32_t mask) {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o == self) return false;
    const Part* p = PartOf(o);
    if (!p || p->trigger) return false;
    // The layer is a bit index: a mask of binary 101 sees layers 0 and 2.
    return (mask >> p->layer) & 1u;
}

// The fraction is the part of the sweep covered before the hit; 1 with hit false means the way was
// free.
struct SweepResult {
    bool hit = false;
    float fraction = 1;
    Vec3 normal{0};
    Vec3 point{0};
};

// Keeps the nearest hit that opposes the motion. Returning the old fraction ignores a hit, which
// lets a capsule resting on a floor slide along it. dir must have unit length for the threshold on
// the dot product to hold.
struct MoverSweep : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self;
    uint32_t mask;
    btVector3 dir;
    SweepResult result;

    MoverSweep(const btCollisionObject* s, uint32_t m, const btVector3& d) : self(s), mask(m), dir(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MoverSees(proxy, self, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we move away from (or along) do not block.
        if (n.dot(dir) > btScalar(-1e-4)) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        result.hit = true;
        result.fraction = float(r.m_hitFraction);
        result.normal = FromBt(n.length2() > 0 ? n.normalized() : n);
        // Despite its name, Bullet fills this in world space for convex sweeps.
        result.point = FromBt(r.m_hitPointLocal);
        return r.m_hitFraction;
    }
};

// The base class keeps the closest hit; only the filter is replaced, so the ray sees the same
// things as the sweeps.
struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    const btCollisionObject* self;
    uint32_t mask;
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* s, uint32_t m)
        : ClosestRayResultCallback(from, to), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MoverSees(proxy, self, mask); }
};

// Finds the deepest overlap and the push that undoes it. Distances are negative inside another
// shape and deepest starts at 0, so mere touching is not recorded. A distance of -0.2 gives a push
// of 0.2 along the normal.
struct Penetrations : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self;
    uint32_t mask;
    float deepest = 0;
    Vec3 push{0};

    Penetrations(const btCollisionObject* s, uint32_t m) : self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return MoverSees(proxy, self, mask); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float d = cp.getDistance();
        if (d >= deepest) return 0;
        // Bullet's normal points from the second object toward the first.
        const btVector3 n = w0->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        deepest = d;
        push = FromBt(n) * -d;
        return 0;
    }
};

} // namespace

ShapeDesc CharacterMover::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = std::fabs(radius);
    d.height = std::fabs(height);
    // The capsule stands along Y; Move relies on this when it sweeps without rotation.
    d.axis = 1;
    return d;
}

// Returns the flags of the sides that were touched. A motion shorter than minMoveDistance clears
// the flags but leaves the position, grounded_ and velocity_ as they were.
uint8_t CharacterMover::Move(const Vec3& motion) {
    Transform& t = transform();
    const float dt = world().time().deltaTime;
    const Vec3 start = t.position();
    flags_ = kMoveNone;
    if (glm::length(motion) < minMoveDistance) return flags_;

    PhysicsWorld* pw = world().GetSystem<PhysicsWorld>();
    ColliderProxy* cp = physics::Internals::Proxy(*this);
    // Without a physics body there is nothing to collide with: the full motion is applied and the
    // mover counts as airborne.
    if (!pw || !cp || !cp->object) {
        t.SetPosition(start + motion);
        grounded_ = false;
        velocity_ = dt > 0 ? motion / dt : Vec3(0);
        return flags_;
    }
    PhysicsWorld::Impl& impl = pw->impl();
    // Fields changed since the last tick (radius, height...) take effect before moving.
    if (!(Describe() == cp->desc) || t.lossyScale() != cp->scale) {
        impl.RebuildCollider(*cp);
        // The rebuild may leave no usable object, so the proxy is looked up and tested again.
        cp = physics::Internals::Proxy(*this);
        if (!cp || !cp->object) return flags_;
    }
    btCollisionObject* self = cp->object.get();
    const auto* shape = static_cast<const btConvexShape*>(cp->shape.get());
    const uint32_t mask = LayerMatrix::Mask(owner()->layer());
    // The centre is scaled but not rotated, since the capsule stays upright whatever the object's
    // rotation.
    const Vec3 offset = cp->desc.center * cp->scale;
    // The gap kept to surfaces. A minimum of 0.001 stops the next sweep from starting in contact.
    const float skin = std::max(skinWidth, 0.001f);
    // Compared with the up component of unit normals: a limit of 45 degrees gives about 0.707, and
    // ground with a larger value is walkable.
    const float cosSlope = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * kDeg2Rad);

    // Updates the bounding box along with the pose, so that other queries find the capsule at its
    // new place before the next physics step.
    auto place = [&](const Vec3& p) {
        self->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(p)));
        impl.world->updateSingleAabb(self);
    };
    // Only asks how far the capsule could go; the object itself stays put. Tiny distances return
    // no hit, which also avoids dividing by zero.
    auto sweep = [&](const Vec3& from, const Vec3& to) {
        const Vec3 d = to - from;
        const float len = glm::length(d);
        if (len < 1e-7f) return SweepResult{};
        MoverSweep cb(self, mask, ToBt(d / len));
        impl.world->convexSweepTest(shape, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                    btTransform(btQuaternion::getIdentity(), ToBt(to)), cb);
        return cb.result;
    };

    Vec3 pos = start + offset;

    // Out of anything we were pushed into (a door closing, a spawn inside a crate).
    for (int i = 0; i < 4; ++i) {
        place(pos);
        Penetrations pen(self, mask);
        impl.world->contactTest(self, pen);
        if (pen.deepest > -1e-4f) break;
        // One percent extra clears the surface. Leaving one object can mean entering another,
        // hence the repeated test, which gives up after four rounds.
        pos += pen.push * 1.01f;
    }

    const Vec3 horizontal(motion.x, 0, motion.z);
    const float up = motion.y;
    const bool walking = glm::length(horizontal) > 1e-6f;
    const float step = std::max(stepOffset, 0.0f);

    // The outcome of one try, kept apart from the mover's own state so that a second try can start
    // from the same place.
    struct Attempt {
        Vec3 pos;
        uint8_t flags = kMoveNone;
        bool landed = false;
        float groundUp = 0; // the up component of the ground's normal
        Vec3 contact{0};    // where it touched the ground
    };
    // Runs the three sweeps from p with the given step height. It reads grounded_ but changes no
    // member.
    auto attempt = [&](Vec3 p, float stepUp) {
        Attempt a;
        // 1. Up: the step height (so that low ledges pass under us) plus any upward motion.
        const float rise = stepUp + std::max(up, 0.0f);
        float risen = 0;
        if (rise > 0) {
            SweepResult r = sweep(p, p + Vec3(0, rise, 0));
            risen = r.hit ? std::max(0.0f, r.fraction * rise - skin) : rise;
            // Only real upward motion reports a ceiling; a step cut short by a low one does not.
            if (r.hit && up > 0) a.flags |= kMoveAbove;
            p.y += risen;
        }
        // Upward motion is credited first and the rest is step to be undone. With a step of 0.3,
        // up 0.1 and a rise cut short at 0.25, the step part is 0.15.
        const float risenByStep = std::max(0.0f, risen - std::max(up, 0.0f));

        // 2. Sideways, sliding along what blocks us.
        Vec3 remaining = horizontal;
        // Each round spends part of the motion and turns the rest along the surface. Four rounds
        // are enough for corners and bound the cost; what remains is dropped.
        for (int iter = 0; iter < 4 && glm::length(remaining) > 1e-6f; ++iter) {
            SweepResult r = sweep(p, p + remaining);
            if (!r.hit) {
                p += remaining;
                break;
            }
            const float dist = glm::length(remaining);
            const Vec3 dir = remaining / dist;
            const float travel = std::max(0.0f, r.fraction * dist - skin);
            p += dir * travel;
            Vec3 n = r.normal;
            if (n.y < cosSlope) {
                // Too steep to walk up: a wall, whatever its tilt.
                n.y = 0;
                // A normal that pointed straight up or down has no sideways part left to slide
                // along.
                if (glm::length(n) < 1e-6f) break;
                n = glm::normalize(n);
                a.flags |= kMoveSides;
            }
            Vec3 left = dir * (dist - travel);
            // Removes the part heading into the surface. On a walkable slope with normal (-0.6,
            // 0.8, 0), a rest of (1, 0, 0) becomes (0.64, 0.48, 0), so the mover climbs.
            left -= n * glm::dot(left, n);
            remaining = left;
        }

        // 3. Down: undo the step, apply downward motion, and keep to the ground when walking
        //    down steps and slopes.
        const float down = risenByStep + std::max(-up, 0.0f);
        // Requires ground from the previous move and no upward motion, so a jump is not pulled
        // back down.
        const float snap = (grounded_ && up <= 0) ? step : 0.0f;
        if (down + snap > 0) {
            SweepResult r = sweep(p, p - Vec3(0, down + snap, 0));
            if (r.hit) {
                p.y -= std::max(0.0f, r.fraction * (down + snap) - skin);
                a.flags |= kMoveBelow;
                a.landed = true;
                a.groundUp = r.normal.y;
                a.contact = r.point;
            } else {
                // With no ground in reach the snap distance is not applied. Stepping off a cliff
                // with a step of 0.3 and motion -0.1 lowers the capsule by 0.4, a net fall of 0.1.
                p.y -= down;
            }
        }
        a.pos = p;
        return a;
    };

    // Straight below the capsule's axis: walkable ground within reach?
    const float halfHeight = std::max(cp->desc.height * std::fabs(cp->scale.y) * 0.5f,
                                      cp->desc.radius * std::max(std::fabs(cp->scale.x), std::fabs(cp->scale.z)));
    // A sweep that touches a ledge corner reports a tilted normal, whereas this ray reads the face
    // under the axis. No hit means not walkable.
    auto walkableBelow = [&](const Vec3& p) {
        const btVector3 from = ToBt(p), to = ToBt(p - Vec3(0, halfHeight + 2 * step + skin, 0));
        GroundRay ray(from, to, self, mask);
        impl.world->rayTest(from, to, ray);
        return ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= cosSlope;
    };

    // The step is raised only when there is sideways motion, so standing or falling straight down
    // does not lift the capsule.
    Attempt result = attempt(pos, walking ? step : 0.0f);
    if (walking && step > 0 && result.landed) {
        // A step counts only when what it stands on is at most stepOffset above where the feet
        // were, and is walkable: a flat top, or a ledge corner over walkable ground. Otherwise
        // (a tall crate, a steep slope) walk as if there were no step.
        const float rise = result.contact.y - (pos.y - halfHeight);
        const bool walkable = result.groundUp >= cosSlope || walkableBelow(result.pos);
        // With a step of 0.3 and a skin of 0.01, a ledge 0.25 above the feet is accepted; a crate
        // top 0.5 above, caught by the rounded bottom, is not.
        if (!(walkable && rise <= step + skin)) result = attempt(pos, 0);
    }
    pos = result.pos;
    flags_ = result.flags;

    place(pos);
    t.SetPosition(pos - offset);
    // Taken after SetPosition, so the proxy holds the version that belongs to the pose just
    // placed.
    cp->version = t.version();
    // Any ground met on the way down counts, slopes too steep to walk included.
    grounded_ = (flags_ & kMoveBelow) != 0;
    // Measured from the distance really covered, pushes included, so walking against a wall gives
    // a velocity near zero.
    velocity_ = dt > 0 ? (t.position() - start) / dt : Vec3(0);
    return flags_;
}

void CharacterMover::Describe(TypeBuilder<CharacterMover>& b) {
    ColliderFields(b)
        .Field("radius", &CharacterMover::radius)
        .Field("height", &CharacterMover::height)
        .Field("slopeLimit", &CharacterMover::slopeLimit)
        .Field("stepOffset", &CharacterMover::stepOffset)
        .Field("skinWidth", &CharacterMover::skinWidth)
        .Field("minMoveDistance", &CharacterMover::minMoveDistance);
}

} // namespace ps
