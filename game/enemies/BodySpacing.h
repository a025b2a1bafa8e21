#pragma once
// The room the enemies' bodies take on the ground. The kinematic capsules do not push each other,
// and the terrorists and zombies leave their navigation agents for their own steps once they close
// in on the player, so without this they would walk into one another. A terrorist's or zombie's own
// step that would take it into another body turns aside along that body's edge, and a body found
// inside another moves out of it; a bunch sent at the player ends up around him side by side. The
// boss's body stands in the way of the others and does not give way itself.
#include <cstdint>

#include "engine/core/Math.h"

namespace ps {
class Transform;
class World;
} // namespace ps

namespace ps::game::enemy {

class Body {
public:
    Body() = default;
    Body(const Body&) {} // a copy takes no room until it joins
    Body& operator=(const Body&) { return *this; }
    ~Body() { Leave(); }

    // Takes up room around `body`'s position (on the ground, `radius` from its centre line) among
    // the bodies of `world`. `givesWay`: whether it moves out of the others' way.
    void Join(const World& world, const Transform& body, float radius, bool givesWay);
    void Leave();
    bool joined() const { return body_ != nullptr; }

    // Turns `dir` (a unit step direction on the ground) aside so that a step of `length` does not
    // take the body into another one: as little as will do (up to 150 degrees), to one side for
    // the whole detour, so a body walks round the others. False when they leave it no way.
    bool Steer(Vec3& dir, float length);
    // The move, at most `most` long, that takes the body out of the others it stands in (its share
    // of it when the other gives way too); zero when it stands clear.
    Vec3 Clearance(float most) const;

private:
    // The nearest other body that a step from `from` to `to` takes this one deeper into.
    const Body* Deeper(const Vec3& from, const Vec3& to) const;

    const World* world_ = nullptr;
    const Transform* body_ = nullptr;
    float radius_ = 0;
    bool givesWay_ = true;
    uint64_t order_ = 0; // when it joined: of two bodies on one spot, the later one moves
    int side_ = 0;       // the side of the detour under way (+1 left, -1 right), 0 for none
    int straight_ = 0;   // steps straight on since the last turn
};

} // namespace ps::game::enemy
