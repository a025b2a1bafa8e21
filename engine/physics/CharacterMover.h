#pragma once
// A capsule moved by code with collide-and-slide: it climbs steps up to stepOffset and slopes up
// to slopeLimit, slides along walls and reports whether it stands on ground. It is a collider
// too: rays hit it, bodies bump into it and it enters triggers. It never pushes bodies.
#include <cstdint>

#include "engine/content/TypeFwd.h"
#include "engine/physics/Collider.h"

namespace ps {

enum MoveFlags : uint8_t {
    kMoveNone = 0,
    kMoveSides = 1, // blocked sideways
    kMoveAbove = 2, // hit a ceiling
    kMoveBelow = 4, // on ground
};

class CharacterMover : public Collider {
public:
    static void Describe(TypeBuilder<CharacterMover>& b);

    float radius = 0.5f;
    float height = 2;        // caps included; the capsule stands on the Y axis around `center`
    float slopeLimit = 45;   // degrees: steeper ground is a wall
    float stepOffset = 0.3f; // highest ledge it walks onto
    float skinWidth = 0.02f; // gap kept to surfaces
    float minMoveDistance = 0;

    // Moves by `motion` (world units, gravity included by the caller) and returns MoveFlags.
    uint8_t Move(const Vec3& motion);
    bool isGrounded() const { return grounded_; }
    uint8_t collisionFlags() const { return flags_; }
    // Actual velocity of the last Move (distance moved / frame time).
    Vec3 velocity() const { return velocity_; }

    ShapeDesc Describe() const override;

private:
    bool grounded_ = false;
    uint8_t flags_ = 0;
    Vec3 velocity_{0};
};

} // namespace ps
