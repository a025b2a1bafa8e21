// Rigid bodies: falling and resting, force modes, drag, gravity, kinematic bodies, teleports and
// fields changed while simulated.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace ps::test {
namespace {

TEST(RigidBodyTest, CapsuleFallsAndRestsOnBoxFloor) {
    PhysicsScene s;
    s.Floor(0);
    CapsuleCollider* cap = nullptr;
    SceneObject* p = s.Body<CapsuleCollider>("Player", Vec3(0, 5, 0), &cap);
    auto* rb = p->GetComponent<RigidBody>();
    // The upright check at the end relies on this: with rotation free, a capsule standing on its
    // round end could topple.
    rb->freezeRotation = true;

    s.Ticks(25); // half a second: well on the way down
    // Half a second of free fall at about 9.81 drops it roughly 1.25 and brings it to nearly 5
    // downward, so both bounds leave slack.
    EXPECT_LT(p->transform().position().y, 4.0f);
    EXPECT_LT(rb->velocity().y, -3.0f);

    // The remaining fall takes under half a second; the rest of these four seconds lets the body
    // settle long enough to go to sleep.
    s.Ticks(200);
    // A capsule 2 high stands with its centre 1 above the floor top, upright and still.
    EXPECT_NEAR(p->transform().position().y, 1.0f, 0.03f);
    EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
    EXPECT_NEAR(glm::dot(p->transform().up(), kUp), 1.0f, 1e-4f);
    EXPECT_TRUE(rb->IsSleeping());

    // Waking and pushing it sideways moves it along the floor.
    rb->AddForce(Vec3(3, 0, 0), ForceMode::VelocityChange);
    EXPECT_FALSE(rb->IsSleeping());
    s.Ticks(10);
    // At 3 per second for 0.2 s it would cover 0.6 without friction; half of that is enough.
    EXPECT_GT(p->transform().position().x, 0.3f);
    EXPECT_NEAR(p->transform().position().y, 1.0f, 0.03f);
}

TEST(RigidBodyTest, ForceModesChangeVelocityByTheirRules) {
    struct Case {
        ForceMode mode;
        float amount;
        float expected; // speed after one tick for a 2 kg body
    } cases[] = {
        {ForceMode::Force, 100, 100 / 2.0f * kTick},   // 1
        {ForceMode::Acceleration, 100, 100 * kTick},  // 2
        {ForceMode::Impulse, 10, 10 / 2.0f},          // 5
        {ForceMode::VelocityChange, 3, 3},
    };
    // Mass divides Force and Impulse, and the tick length scales Force and Acceleration, so the
    // four modes cover each combination. A new scene per case starts the ball from rest.
    for (const Case& c : cases) {
        PhysicsScene s;
        SceneObject* o = s.Body<SphereCollider>("Ball", Vec3(0, 10, 0));
        auto* rb = o->GetComponent<RigidBody>();
        rb->mass = 2;
        rb->useGravity = false;
        rb->angularDrag = 0;
        s.Ticks(1);
        rb->AddForce(Vec3(c.amount, 0, 0), c.mode);
        s.Ticks(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f) << int(c.mode);
        // A continuous force lasts one tick only.
        s.Ticks(1);
        // This also needs the default linear drag to be zero, since a drag of 0.1 would already
        // take a speed of 5 down to about 4.99.
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f) << int(c.mode);
    }
}

TEST(RigidBodyTest, FrozenAxesIgnoreForcesAndTorques) {
    PhysicsScene s;
    SceneObject* o = s.Body<BoxCollider>("Crate", Vec3(0, 10, 0));
    auto* rb = o->GetComponent<RigidBody>();
    rb->useGravity = false;
    rb->constraints = kFreezePositionY;
    rb->freezeRotation = true;
    s.Ticks(1);
    // The push has a free and a frozen part: x must keep its full 2 while the 5 along y is
    // dropped.
    rb->AddForce(Vec3(2, 5, 0), ForceMode::VelocityChange);
    rb->AddTorque(Vec3(0, 0, 10), ForceMode::VelocityChange);
    s.Ticks(5);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, 10, 1e-4f);
    EXPECT_NEAR(glm::length(rb->angularVelocity()), 0, 1e-4f);
}

TEST(RigidBodyTest, DragStopsABodyAndGravityCanBeSwitchedOff) {
    PhysicsScene s;
    SceneObject* o = s.Body<SphereCollider>("Enemy", Vec3(0, 10, 0));
    auto* rb = o->GetComponent<RigidBody>();
    s.Ticks(10);
    // The decay check below compares against this speed, so it must be clearly above zero first.
    ASSERT_LT(rb->velocity().y, -1.0f);
    // What a dying enemy does: heavy drag, no gravity.
    rb->drag = 5;
    rb->angularDrag = 5;
    rb->useGravity = false;
    const float before = -rb->velocity().y;
    s.Ticks(50);
    // A drag of 5 over one second leaves about exp(-5), or 0.7 percent, of the speed, well under
    // the 2 percent allowed.
    EXPECT_LT(-rb->velocity().y, before * 0.02f);
    const float y = o->transform().position().y;
    s.Ticks(50);
    EXPECT_NEAR(o->transform().position().y, y, 0.01f);
}

TEST(RigidBodyTest, KinematicBodyStaysWherePutAndPushesDynamicOnes) {
    PhysicsScene s;
    s.Floor(0);
    SceneObject* pusher = s.Body<BoxCollider>("Pusher", Vec3(-2, 0.5f, 0));
    auto* kin = pusher->GetComponent<RigidBody>();
    kin->isKinematic = true;
    SceneObject* crate = s.Body<BoxCollider>("Crate", Vec3(0, 0.5f, 0));
    s.Ticks(5);
    EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-4f); // no gravity on it
    for (int i = 0; i < 60; ++i) {
        // Each target is one step from where the body now stands, so 60 steps of 0.05 carry it
        // from -2 to 1.
        kin->MovePosition(pusher->transform().position() + Vec3(0.05f, 0, 0));
        s.Ticks(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-3f);
    // The pusher's front face ends at 1.5, so a crate centre beyond that cannot have been passed
    // through.
    EXPECT_GT(crate->transform().position().x, 1.5f); // shoved ahead of it
}

TEST(RigidBodyTest, TransformWritesTeleportAndKeepVelocity) {
    PhysicsScene s;
    SceneObject* o = s.Body<SphereCollider>("Bullet", Vec3(0, 0, 0));
    auto* rb = o->GetComponent<RigidBody>();
    rb->useGravity = false;
    rb->SetVelocity(Vec3(0, 0, 10));
    s.Ticks(1);
    ASSERT_NEAR(o->transform().position().z, 0.2f, 1e-4f);
    o->transform().SetPosition(Vec3(50, 0, 0));
    s.Ticks(1);
    EXPECT_NEAR(o->transform().position().x, 50, 1e-4f);
    // The write put z back to 0 and one tick at speed 10 added 0.2; continuing from the old
    // position would give 0.4.
    EXPECT_NEAR(o->transform().position().z, 0.2f, 1e-4f);
    EXPECT_NEAR(rb->velocity().z, 10, 1e-4f);
}

TEST(RigidBodyTest, NoTicksWhileTimeIsStopped) {
    PhysicsScene s;
    SceneObject* o = s.Body<SphereCollider>("Ball", Vec3(0, 10, 0));
    s.world.time().timeScale = 0;
    for (int i = 0; i < 50; ++i) s.world.Frame(kTick);
    // Exact equality works because no tick may touch the position at all.
    EXPECT_EQ(o->transform().position().y, 10);
    // A long stall runs a handful of ticks, not the whole backlog.
    s.world.time().timeScale = 1;
    s.world.Frame(5.0f);
    // Five seconds hold 250 ticks, a fall of over 100; staying above 9.9 allows only about six.
    EXPECT_GT(o->transform().position().y, 9.9f);
}

TEST(RigidBodyTest, BodyAddedAfterItsCollidersTakesThemOverAndGivesThemBack) {
    PhysicsScene s;
    s.Floor(0);
    SceneObject* o = s.world.CreateObject("Crate");
    o->transform().SetPosition(Vec3(0, 3, 0));
    o->AddComponent<BoxCollider>();
    SceneObject* child = s.world.CreateObject("Lid", o);
    child->transform().SetLocalPosition(Vec3(0, 1, 0));
    child->AddComponent<SphereCollider>();
    EXPECT_EQ(o->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    auto* rb = o->AddComponent<RigidBody>();
    // The takeover is immediate, with no tick in between, and reaches colliders on children too.
    EXPECT_EQ(o->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    EXPECT_EQ(child->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
    s.Ticks(150);
    EXPECT_NEAR(o->transform().position().y, 0.5f, 0.05f); // falls as one piece
    EXPECT_NEAR(child->transform().position().y, 1.5f, 0.05f);

    // Without the body both colliders are static again and still block.
    s.world.Destroy(rb);
    s.Ticks(1);
    EXPECT_EQ(o->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 10, 0), -kUp, 20, hit));
    // The lid's top is near 2 and the crate's near 1, so the ray meets the lid first only if its
    // collider survived losing the body.
    EXPECT_EQ(hit.object, child);
}

} // namespace
} // namespace ps::test
