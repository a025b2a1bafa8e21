// The character mover: steps, walls, slopes, ground contact and triggers.
#include <gtest/gtest.h>

#include "engine/physics/CharacterMover.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace ps::test {
namespace {

struct Walker {
    PhysicsScene& s;
    SceneObject* object;
    CharacterMover* mover;
    float fall = 0;

    Walker(PhysicsScene& scene, const Vec3& feet) : s(scene) {
        object = s.world.CreateObject("Walker");
        object->transform().SetPosition(feet);
        mover = object->AddComponent<CharacterMover>();
        mover->center = Vec3(0, 1, 0); // the object stands on its feet
    }
    // One frame of walking at `speed` along `dir`, with gravity.
    uint8_t Step(const Vec3& dir, float speed) {
        s.world.Frame(kTick);
        fall = mover->isGrounded() ? -1.0f : fall - 9.81f * kTick;
        return mover->Move(dir * speed * kTick + Vec3(0, fall * kTick, 0));
    }
    Vec3 feet() const { return object->transform().position(); }
};

TEST(CharacterMoverTest, WalksUpAStepAndStopsAtAWall) {
    PhysicsScene s;
    s.Floor(0);
    s.Box("Step", Vec3(3.5f, 0.125f, 0), Vec3(3, 0.25f, 4)); // 0.25 high, under the 0.3 step offset
    s.Box("Ledge", Vec3(7, 0.25f, 0), Vec3(4, 0.5f, 4));   // 0.5 high from the floor, 0.25 above the step
    s.Box("Wall", Vec3(9, 2, 0), Vec3(0.2f, 4, 4));
    Walker w(s, Vec3(0, 0, 0));

    for (int i = 0; i < 30; ++i) w.Step(Vec3(0), 0); // settle
    EXPECT_TRUE(w.mover->isGrounded());
    EXPECT_NEAR(w.feet().y, 0, 0.03f);

    float highest = 0;
    uint8_t flags = 0;
    for (int i = 0; i < 300; ++i) {
        flags = w.Step(Vec3(1, 0, 0), 4);
        highest = std::max(highest, w.feet().y);
        if (w.feet().x > 2.7f && w.feet().x < 4.3f) {
            EXPECT_NEAR(w.feet().y, 0.25f, 0.04f) << "on the step";
        }
    }
    EXPECT_NEAR(w.feet().y, 0.5f, 0.04f);                 // up both ledges
    EXPECT_NEAR(w.feet().x, 9 - 0.1f - 0.5f, 0.05f);       // against the wall, radius off its face
    EXPECT_TRUE(flags & kMoveSides);
    EXPECT_TRUE(w.mover->isGrounded());
    EXPECT_LT(highest, 0.55f);

    // Sliding along the wall when walking into it at an angle.
    const float z = w.feet().z;
    for (int i = 0; i < 20; ++i) w.Step(glm::normalize(Vec3(1, 0, 1)), 4);
    EXPECT_NEAR(w.feet().x, 8.4f, 0.05f);
    EXPECT_GT(w.feet().z, z + 1.0f);
}

TEST(CharacterMoverTest, TooHighLedgeAndTooSteepSlopeBlock) {
    PhysicsScene s;
    s.Floor(0);
    s.Box("Ledge", Vec3(3, 0.3f, 0), Vec3(2, 0.6f, 4)); // 0.6: twice the step offset
    SceneObject* ramp = s.Box("Ramp", Vec3(0, 0, 4), Vec3(4, 0.2f, 6));
    ramp->transform().SetEulerAngles(Vec3(-60, 0, 0)); // rises toward +z at 60 degrees
    Walker w(s, Vec3(0, 0, 0));
    for (int i = 0; i < 10; ++i) w.Step(Vec3(0), 0);
    for (int i = 0; i < 100; ++i) w.Step(Vec3(1, 0, 0), 4);
    EXPECT_LT(w.feet().x, 2 - 0.45f);
    EXPECT_NEAR(w.feet().y, 0, 0.03f);
    for (int i = 0; i < 100; ++i) w.Step(Vec3(0, 0, 1), 4);
    EXPECT_LT(w.feet().y, 0.6f); // not up the 60 degree slope (limit 45)
}

TEST(CharacterMoverTest, WalksUpAGentleSlopeAndFallsOffAnEdge) {
    PhysicsScene s;
    s.Box("Floor", Vec3(0, -0.5f, 5), Vec3(10, 1, 20)); // z from -5 to 15
    SceneObject* ramp = s.Box("Ramp", Vec3(0, 0.5f, 8), Vec3(4, 0.2f, 8));
    ramp->transform().SetEulerAngles(Vec3(-20, 0, 0)); // meets the floor near z = 6.4
    Walker w(s, Vec3(0, 0, 0));
    for (int i = 0; i < 10; ++i) w.Step(Vec3(0), 0);
    for (int i = 0; i < 120; ++i) w.Step(Vec3(0, 0, 1), 4);
    EXPECT_GT(w.feet().z, 9);
    EXPECT_GT(w.feet().y, 0.9f);
    EXPECT_TRUE(w.mover->isGrounded());

    // Back down and off the floor's near edge (at -5) into the void.
    for (int i = 0; i < 300; ++i) w.Step(Vec3(0, 0, -1), 4);
    EXPECT_LT(w.feet().y, -1.0f);
    EXPECT_FALSE(w.mover->isGrounded());
}

TEST(CharacterMoverTest, IsSeenByRaysAndEntersTriggers) {
    PhysicsScene s;
    s.Floor(0);
    SceneObject* zone = s.Box("Pickup", Vec3(3, 1, 0), Vec3(1));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* log = zone->AddComponent<Recorder>();
    Walker w(s, Vec3(0, 0, 0));
    for (int i = 0; i < 100; ++i) w.Step(Vec3(1, 0, 0), 4);
    EXPECT_GT(w.feet().x, 5);
    EXPECT_EQ(log->Sequence(), "trigger-enter trigger-stay trigger-exit");

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(w.feet() + Vec3(-5, 1, 0), Vec3(1, 0, 0), 10, hit));
    EXPECT_EQ(hit.object, w.object);
}

TEST(CharacterMoverTest, PushedOutWhenPlacedInsideACrate) {
    PhysicsScene s;
    s.Floor(0);
    s.Box("Crate", Vec3(0.6f, 1, 0), Vec3(1, 2, 1));
    Walker w(s, Vec3(0, 0, 0)); // its capsule overlaps the crate by 0.4
    for (int i = 0; i < 5; ++i) w.Step(Vec3(0), 0);
    EXPECT_LT(w.feet().x, 0.1f - 0.5f + 0.02f);
    EXPECT_NEAR(w.feet().y, 0, 0.05f);
}

} // namespace
} // namespace ps::test
