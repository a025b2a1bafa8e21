// Physics components made from a scene file.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace ps::test {
namespace {

TEST(PhysicsTypesTest, SceneFileBuildsAFallingBodyOnAFloor) {
    RegisterPhysicsTypes();
    RegisterPhysicsTypes(); // twice is harmless
    PhysicsScene s;
    const Json scene = Json::parse(R"({
      "name": "arena",
      "objects": [
        {"name": "Floor", "position": [0, -0.5, 0],
         "components": [{"type": "BoxCollider", "size": [20, 1, 20], "friction": 0.9}]},
        {"name": "Pickup", "position": [0, 1, 0],
         "components": [{"type": "SphereCollider", "radius": 0.5, "isTrigger": true}]},
        {"name": "Enemy", "position": [0, 4, 0],
         "components": [
           {"type": "RigidBody", "mass": 70, "freezeRotation": true, "collisionDetection": "Continuous"},
           {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "direction": "Y", "center": [0, 0.9, 0]}
         ]}
      ]})");
    // Capturing starts before the load, so errors logged by a load that still returns true are
    // caught too.
    LogCapture log;
    // No world is passed in, yet the objects are looked up in s.world, so the PhysicsScene has to
    // exist before this call.
    ASSERT_TRUE(SceneLoader::LoadNow("arena", -1, scene));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();

    SceneObject* enemy = s.world.Find("Enemy");
    ASSERT_NE(enemy, nullptr);
    auto* rb = enemy->GetComponent<RigidBody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass, 70);
    EXPECT_EQ(rb->collisionDetection, CollisionDetection::Continuous);
    auto* cap = enemy->GetComponent<CapsuleCollider>();
    ASSERT_NE(cap, nullptr);
    // In the scene file the RigidBody comes before the capsule, the reverse of what Body in the
    // fixture does; the two must find each other either way.
    EXPECT_EQ(cap->attachedRigidbody(), rb);
    EXPECT_TRUE(s.world.Find("Pickup")->GetComponent<SphereCollider>()->isTrigger);
    EXPECT_NEAR(s.world.Find("Floor")->GetComponent<BoxCollider>()->size.x, 20, 1e-6f);

    s.Ticks(150);
    // The capsule is 1.8 tall and centred 0.9 above the object's origin, so its lowest point is
    // the origin itself and y settles at 0. On the way down it passes the Pickup, which as a
    // trigger must not hold it up.
    EXPECT_NEAR(enemy->transform().position().y, 0, 0.03f); // feet on the floor

    const TypeInfo* box = TypeRegistry::Instance().Find("BoxCollider");
    ASSERT_NE(box, nullptr);
    // This is the default kept with the type, not the size the loaded floor was given.
    EXPECT_EQ(box->FindField("size")->defaultValue, Json::array({1, 1, 1}));
    EXPECT_NE(TypeRegistry::Instance().Find("CharacterMover"), nullptr);
    EXPECT_NE(TypeRegistry::Instance().Find("MeshCollider"), nullptr);
}

} // namespace
} // namespace ps::test
