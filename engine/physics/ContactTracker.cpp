/*
 * Splits Bullet's manifolds into pairs of colliders and compares them with the pairs of the tick
 * before. Gather fills current_ and points_, sorts by key and folds entries for the same pair into
 * now_. Dispatch walks now_ beside previous_, sends the exits, then the enters, then the stays
 * through Deliver, once for each side, and lastly makes now_ the new previous_. Each Dispatch
 * needs its own Gather first: now_ is left empty afterwards, so a second Dispatch would treat
 * every pair as ended.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps::physics {
namespace {

// Points farther apart than this do not count as touching (Bullet keeps near points in its
// manifolds a little longer)...
constexpr float kContactOffset = 0.01f;

// ...unless the solver pushed on them: a swept fast body is stopped or deflected by a point
// Bullet predicted ahead of it, before the shapes ever meet. That is a hit all the same.
bool Counts(const btManifoldPoint& pt, bool trigger) {
    // Distance is negative while shapes overlap. At 0.005 a solid pair counts but a trigger pair
    // does not; at 0.05 a solid pair counts only if the solver applied an impulse.
    const float d = pt.getDistance();
    if (trigger) return d <= 0;
    return d <= kContactOffset || pt.getAppliedImpulse() > 0;
}

// Index in the high half, generation in the low: index 3, generation 2 gives 0x0000000300000002.
// Objects that share an index but not a generation therefore get different keys.
uint64_t IdOf(const Collider* c) {
    ObjectId id = static_cast<const Object*>(c)->id();
    return (uint64_t(id.index) << 32) | id.generation;
}

Vec3 VelocityOf(const Part* p) {
    const BodyProxy* b = p->body;
    if (!b || p->collider) {
        // A trigger riding on a body moves with it.
        if (b && p->collider && b->body) return b->prevVelocity;
        return Vec3(0);
    }
    // The step has already changed a simulated body's velocity by now, so prevVelocity, taken
    // before the tick, tells how the bodies met.
    if (p->kind == Kind::Kinematic) return FromBt(b->body->getLinearVelocity());
    return b->prevVelocity;
}

} // namespace

// Forgets previous_ as well, so no exits follow, and pairs still touching at the next Gather count
// as enters.
void ContactTracker::Clear() {
    current_.clear();
    points_.clear();
    now_.clear();
    previous_.clear();
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    current_.clear();
    points_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int np = m->getNumContacts();
        if (np == 0) continue;
        const Part* p0 = PartOf(m->getBody0());
        const Part* p1 = PartOf(m->getBody1());
        if (!p0 || !p1) continue;
        const bool trigger = p0->trigger || p1->trigger;
        const bool awake = m->getBody0()->isActive() || m->getBody1()->isActive();

        // A shared manifold (a body made of several colliders) may hold points of several
        // collider pairs: group them, at most four points.
        Collider* c0s[4];
        Collider* c1s[4];
        bool used[4] = {false, false, false, false};
        bool keep[4] = {false, false, false, false};
        for (int j = 0; j < np && j < 4; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            if (!Counts(pt, trigger)) continue;
            c0s[j] = Resolve(p0, pt.m_index0);
            c1s[j] = Resolve(p1, pt.m_index1);
            keep[j] = c0s[j] && c1s[j] && c0s[j] != c1s[j];
        }
        // With points of pairs AX, BX, AX, the first pass takes points 0 and 2, the second takes
        // 1, and the third finds its point used.
        for (int j = 0; j < np && j < 4; ++j) {
            if (!keep[j] || used[j]) continue;
            Collider* c0 = c0s[j];
            Collider* c1 = c1s[j];
            const uint64_t id0 = IdOf(c0), id1 = IdOf(c1);
            // The smaller id goes first, whichever order Bullet holds the bodies in, so a pair
            // keeps its key from tick to tick. Velocity and normals must be turned round to match.
            const bool swap = id0 > id1;
            Current e;
            e.key = swap ? Key{id1, id0} : Key{id0, id1};
            e.first = swap ? c1 : c0;
            e.second = swap ? c0 : c1;
            e.trigger = trigger;
            e.awake = awake;
            const Vec3 v0 = VelocityOf(p0), v1 = VelocityOf(p1);
            e.relativeVelocity = swap ? v0 - v1 : v1 - v0;
            e.begin = uint32_t(points_.size());
            for (int k = j; k < np && k < 4; ++k) {
                if (!keep[k] || used[k] || c0s[k] != c0 || c1s[k] != c1) continue;
                used[k] = true;
                // Trigger events carry no points, but marking them used still keeps the pair from
                // being added twice.
                if (trigger) continue;
                const btManifoldPoint& pt = m->getContactPoint(k);
                // Bullet's normal points from body 1 toward body 0.
                Vec3 n = FromBt(pt.m_normalWorldOnB);
                if (swap) n = -n;
                Point p;
                // A predicted point sits on the obstacle (body 1), its other end at the mover's centre.
                p.point = pt.getDistance() > kContactOffset
                              ? FromBt(pt.getPositionWorldOnB())
                              : FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
                p.normal = n;
                p.separation = pt.getDistance();
                p.impulse = pt.getAppliedImpulse();
                points_.push_back(p);
            }
            e.count = uint32_t(points_.size()) - e.begin;
            current_.push_back(e);
        }
    }

    // Puts entries of one pair side by side for the merge below and gives now_ the order Dispatch
    // relies on.
    std::sort(current_.begin(), current_.end(), [](const Current& a, const Current& b) { return a.key < b.key; });
    now_.clear();
    for (size_t i = 0; i < current_.size();) {
        size_t j = i + 1;
        while (j < current_.size() && current_[j].key == current_[i].key) ++j;
        const Current& c = current_[i];
        Pair p;
        p.key = c.key;
        p.first = c.first;
        p.second = c.second;
        p.trigger = c.trigger;
        p.relativeVelocity = c.relativeVelocity;
        p.awake = false;
        if (j == i + 1) {
            p.begin = c.begin;
            p.count = c.count;
            p.awake = c.awake;
        } else {
            // The same pair in several manifolds: copy its points together.
            p.begin = uint32_t(points_.size());
            for (size_t k = i; k < j; ++k) {
                p.awake = p.awake || current_[k].awake;
                p.trigger = p.trigger || current_[k].trigger;
                // A pair needs one unbroken range: of six points, 0..1 and 5 are copied to 6..8,
                // giving begin 6, count 3. push_back may take an element of its own vector, even
                // when it reallocates.
                for (uint32_t q = 0; q < current_[k].count; ++q) points_.push_back(points_[current_[k].begin + q]);
            }
            p.count = uint32_t(points_.size()) - p.begin;
        }
        now_.push_back(std::move(p));
        i = j;
    }
}

void ContactTracker::CollectTargets(Collider* self, std::vector<Ref<Behaviour>>& out) {
    out.clear();
    auto add = [&out](SceneObject* o) {
        for (const auto& c : o->components())
            if (c->isBehaviour()) out.emplace_back(static_cast<Behaviour*>(c.get()));
    };
    SceneObject* o = self->owner();
    add(o);
    // With the body on the collider's own object, adding it again would call each behaviour twice.
    if (RigidBody* rb = self->attachedRigidbody(); rb && rb->owner() != o) add(rb->owner());
}

void ContactTracker::Deliver(Phase phase, const Pair& p, bool firstSide) {
    Collider* self = firstSide ? p.first.Get() : p.second.Get();
    Collider* other = firstSide ? p.second.Get() : p.first.Get();
    // Needs both colliders alive: if one is gone, neither side gets the event, not even an exit.
    if (!self || !other) return;
    // Handles, gathered first: a callback may add or remove components and objects. The lists
    // are lent out and handed back, so a callback that starts another delivery gets its own.
    std::vector<Ref<Behaviour>> targets = std::move(spareTargets_);
    CollectTargets(self, targets);
    struct GiveBack {
        std::vector<Ref<Behaviour>>& to;
        std::vector<Ref<Behaviour>>& list;
        ~GiveBack() { to = std::move(list); }
    } giveBack{spareTargets_, targets};
    if (targets.empty()) return;
    const Ref<Collider> otherRef(other);

    if (p.trigger) {
        for (auto& r : targets) {
            Behaviour* b = r.Get();
            // Checked again for each target, since an earlier callback may have disabled or
            // destroyed it or the other collider.
            if (!b || !b->isActiveAndEnabled() || !otherRef) continue;
            switch (phase) {
            case Phase::Enter: b->OnTriggerEnter(other); break;
            case Phase::Stay: b->OnTriggerStay(other); break;
            case Phase::Exit: b->OnTriggerExit(other); break;
            }
        }
        return;
    }

    Collision c;
    c.contacts = std::move(spareContacts_);
    c.contacts.clear();
    // Declared after c, so its destructor runs while c still exists.
    struct GiveBackContacts {
        std::vector<ContactPoint>& to;
        Collision& c;
        ~GiveBackContacts() { to = std::move(c.contacts); }
    } giveBackContacts{spareContacts_, c};
    c.collider = other;
    c.gameObject = other->owner();
    c.rigidbody = other->attachedRigidbody();
    // Pairs are stored as seen from first. If second moves at (0, -5, 0) and first rests, first
    // gets that value and second gets (0, 5, 0).
    const float sign = firstSide ? 1.0f : -1.0f;
    // An exiting pair comes from previous_, whose range refers to points_ as it was before Gather
    // refilled it, so it must not be read.
    if (phase != Phase::Exit) {
        c.relativeVelocity = p.relativeVelocity * sign;
        c.contacts.reserve(p.count);
        for (uint32_t i = 0; i < p.count; ++i) {
            const Point& pt = points_[p.begin + i];
            ContactPoint cp;
            cp.point = pt.point;
            cp.normal = pt.normal * sign;
            cp.separation = pt.separation;
            cp.thisCollider = self;
            cp.otherCollider = other;
            c.impulse += cp.normal * pt.impulse;
            c.contacts.push_back(cp);
        }
    }
    for (auto& r : targets) {
        Behaviour* b = r.Get();
        if (!b || !b->isActiveAndEnabled() || !otherRef) continue;
        switch (phase) {
        case Phase::Enter: b->OnCollisionEnter(c); break;
        case Phase::Stay: b->OnCollisionStay(c); break;
        case Phase::Exit: b->OnCollisionExit(c); break;
        }
    }
}

void ContactTracker::Dispatch() {
    // Classify against the previous tick: both lists are sorted by key.
    std::vector<const Pair*> exits, enters, stays;
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < now_.size()) {
        // Previous keys 1, 3 against current 2, 3: 1 exits, 2 enters and 3 stays.
        if (j == now_.size() || (i < previous_.size() && previous_[i].key < now_[j].key)) {
            exits.push_back(&previous_[i++]);
        } else if (i == previous_.size() || now_[j].key < previous_[i].key) {
            enters.push_back(&now_[j++]);
        } else {
            if (previous_[i].trigger != now_[j].trigger) { // isTrigger flipped while touching
                exits.push_back(&previous_[i]);
                enters.push_back(&now_[j]);
            } else {
                stays.push_back(&now_[j]);
            }
            ++i;
            ++j;
        }
    }
    // Exits go first, so a pair whose trigger flag flipped hears the end of the old contact before
    // the start of the new.
    for (const Pair* p : exits) {
        Deliver(Phase::Exit, *p, true);
        Deliver(Phase::Exit, *p, false);
    }
    for (const Pair* p : enters) {
        Deliver(Phase::Enter, *p, true);
        Deliver(Phase::Enter, *p, false);
    }
    for (const Pair* p : stays) {
        if (!p->awake) continue; // resting bodies asleep: nothing new to report
        Deliver(Phase::Stay, *p, true);
        Deliver(Phase::Stay, *p, false);
    }
    // Sleeping pairs are carried over too; otherwise they would enter again on waking.
    previous_.swap(now_);
    now_.clear();
}

} // namespace ps::physics
