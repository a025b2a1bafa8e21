#pragma once
// A simulated body. Its colliders are those on its object and on descendants without a body of
// their own. Dynamic bodies move their object's transform after each physics tick; a transform
// written by anyone else moves (teleports) the body before the next tick, velocity kept.
// Kinematic bodies only move where they are put (transform or MovePosition/MoveRotation) and
// push dynamic bodies out of the way.
//
// The public fields may be changed at any time; physics applies changes before its next tick.
#include <cstdint>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

namespace physics {
struct BodyProxy;
struct Internals;
} // namespace physics

enum class ForceMode : uint8_t {
    Force,          // continuous, mass-dependent: applied over the next tick
    Acceleration,   // continuous, mass-independent
    Impulse,        // instant, mass-dependent
    VelocityChange, // instant, mass-independent
};

enum class CollisionDetection : uint8_t {
    // Sweeps a body only when one tick moves it farther than its own thickness, so that small
    // fast bodies (bullets) cannot pass through thin walls.
    Discrete,
    // Sweeps whenever a tick moves the body more than a quarter of its thickness.
    Continuous,
};

// Bits of RigidBody::constraints.
enum BodyConstraint : int {
    kFreezePositionX = 1 << 0,
    kFreezePositionY = 1 << 1,
    kFreezePositionZ = 1 << 2,
    kFreezeRotationX = 1 << 3,
    kFreezeRotationY = 1 << 4,
    kFreezeRotationZ = 1 << 5,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

class RigidBody : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& b);

    float mass = 1;
    float drag = 0;            // linear damping per second (0 none; 5 stops a body in about a second)
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false; // same as kFreezeRotation in constraints
    int constraints = 0;         // BodyConstraint bits
    CollisionDetection collisionDetection = CollisionDetection::Discrete;

    Vec3 velocity() const;
    void SetVelocity(const Vec3& v);
    Vec3 angularVelocity() const; // radians per second, world axes
    void SetAngularVelocity(const Vec3& w);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel there during the next tick (pushing what they meet); dynamic bodies
    // are placed there before it.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    Vec3 position() const;
    Quat rotation() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    bool inPhysics() const { return proxy_ != nullptr; }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend struct physics::Internals;
    physics::BodyProxy* proxy_ = nullptr;
    Vec3 velocity_{0};        // kept while not in a physics world
    Vec3 angularVelocity_{0};
};

} // namespace ps
