#pragma once
// Turns the contacts of one physics tick into enter, stay and exit events for behaviours.
// Everything an event needs is copied out of Bullet before any callback runs, so callbacks may
// disable, move or destroy anything.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace ps {
class Behaviour;
class Collider;
class RigidBody;
} // namespace ps

namespace ps::physics {

class ContactTracker {
public:
    // Collects the pairs touching after a step.
    void Gather(btDispatcher& dispatcher);
    // Compares with the previous tick and calls the behaviours.
    void Dispatch();
    void Clear();
    size_t pairCount() const { return previous_.size(); }

private:
    struct Key {
        uint64_t a = 0, b = 0;
        bool operator==(const Key&) const = default;
        bool operator<(const Key& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Point {
        Vec3 point, normal; // normal toward `first`
        float separation;
        float impulse;
    };
    struct Current {
        Key key;
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
        bool awake = false;
        uint32_t begin = 0, count = 0; // into points_
        Vec3 relativeVelocity{0};      // second's velocity minus first's
    };
    struct Pair {
        Key key;
        Ref<Collider> first, second;
        bool trigger = false;
        bool awake = false;
        uint32_t begin = 0, count = 0;
        Vec3 relativeVelocity{0};
    };
    enum class Phase { Enter, Stay, Exit };

    void Deliver(Phase phase, const Pair& p, bool firstSide);
    static void CollectTargets(Collider* self, std::vector<Ref<Behaviour>>& out);

    std::vector<Current> current_;
    std::vector<Point> points_;
    std::vector<Pair> now_;
    std::vector<Pair> previous_;
    Collision scratch_;
    // Lists lent to Deliver (kept between ticks so that a delivery allocates nothing).
    std::vector<Ref<Behaviour>> spareTargets_;
    std::vector<ContactPoint> spareContacts_;
};

} // namespace ps::physics
