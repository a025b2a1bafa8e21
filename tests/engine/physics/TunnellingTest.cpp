// Bullets launched the way the weapons launch them (a 6000 force for one tick on a small sphere)
// must stop at a wall 0.2 thick, whatever their angle, and report the hit.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics/PhysicsFixture.h"

namespace ps::test {
namespace {

struct HitCounter : Behaviour {
    int hits = 0;
    std::string what;
    void OnCollisionEnter(const Collision& c) override {
        ++hits;
        what = c.gameObject->name();
        gameObject()->SetActive(false); // bullets end at their first contact
    }
};

TEST(TunnellingTest, BulletSpeedSphereStopsAtThinWall) {
    struct Case {
        float mass;
        float angle; // degrees off the wall's normal
        float radius;
        CollisionDetection mode;
    } cases[] = {
        {1, 0, 0.05f, CollisionDetection::Discrete},
        {1, 30, 0.05f, CollisionDetection::Discrete},
        {1, 60, 0.05f, CollisionDetection::Discrete},
        {0.5f, 0, 0.03f, CollisionDetection::Discrete}, // 240 units/s
        {1, 0, 0.05f, CollisionDetection::Continuous},
    };
    for (const Case& c : cases) {
        PhysicsScene s;
        s.Box("Wall", Vec3(0, 0, 10), Vec3(100, 6, 0.2f));
        SceneObject* b = s.world.CreateObject("Bullet");
        b->transform().SetPosition(Vec3(0, 0, 0));
        b->AddComponent<SphereCollider>()->radius = c.radius;
        auto* rb = b->AddComponent<RigidBody>();
        rb->mass = c.mass;
        rb->useGravity = false;
        rb->collisionDetection = c.mode;
        auto* counter = b->AddComponent<HitCounter>();
        s.Ticks(1);
        const float a = c.angle * kDeg2Rad;
        rb->SetVelocity(Vec3(0));
        rb->AddForce(Vec3(std::sin(a), 0, std::cos(a)) * 6000.0f, ForceMode::Force);
        float furthest = 0;
        for (int i = 0; i < 40 && b->activeSelf(); ++i) {
            s.Ticks(1);
            furthest = std::max(furthest, b->transform().position().z);
        }
        EXPECT_EQ(counter->hits, 1) << "angle " << c.angle << " mass " << c.mass;
        EXPECT_EQ(counter->what, "Wall");
        EXPECT_LT(furthest, 10.0f) << "angle " << c.angle << " mass " << c.mass;
    }
}

TEST(TunnellingTest, FastBodyWithoutHitHandlerBouncesOffInsteadOfPassing) {
    PhysicsScene s;
    s.Box("Wall", Vec3(0, 0, 10), Vec3(20, 6, 0.2f));
    SceneObject* b = s.world.CreateObject("Bullet");
    b->AddComponent<SphereCollider>()->radius = 0.05f;
    auto* rb = b->AddComponent<RigidBody>();
    rb->useGravity = false;
    rb->SetVelocity(Vec3(0, 0, 150));
    for (int i = 0; i < 30; ++i) {
        s.Ticks(1);
        ASSERT_LT(b->transform().position().z, 10.0f) << "tick " << i;
    }
}

TEST(TunnellingTest, GrazingBulletDeflectedBeforeTouchingStillReportsTheHit) {
    // Fired low over a floor at a shallow angle: Bullet's sweep stops the sinking motion a step
    // ahead, so the shapes may never meet; the hit must be reported anyway.
    for (float dip : {-3.0f, -6.0f, -12.0f}) {
        PhysicsScene s;
        s.Box("Floor", Vec3(0, -0.5f, 0), Vec3(400, 1, 10));
        SceneObject* b = s.world.CreateObject("Bullet");
        b->transform().SetPosition(Vec3(-150, 0.3f, 0));
        b->AddComponent<SphereCollider>()->radius = 0.05f;
        auto* rb = b->AddComponent<RigidBody>();
        rb->useGravity = false;
        auto* counter = b->AddComponent<HitCounter>();
        rb->SetVelocity(Vec3(120, dip, 0));
        for (int i = 0; i < 40 && b->activeSelf(); ++i) s.Ticks(1);
        EXPECT_EQ(counter->hits, 1) << "dip " << dip;
        EXPECT_EQ(counter->what, "Floor");
    }
}

} // namespace
} // namespace ps::test
