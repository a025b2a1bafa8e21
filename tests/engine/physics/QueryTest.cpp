// Ray casts, line casts, sphere casts and sphere overlaps: masks, triggers, ordering and
// colliders reported once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace ps::test {
namespace {

// Layer numbers, not masks: a query mask has bit n set for layer n, hence the 1u << kTerrain
// below.
constexpr int kTerrain = 8;
constexpr int kEnemy = 9;

// Along +x from the origin: an enemy (layer 9) at 5, a trigger volume at 8, a wall (layer 8) at 12.
struct Lane : PhysicsScene {
    SceneObject* enemy;
    SceneObject* pickup;
    SceneObject* wall;
    Lane() {
        enemy = Box("Enemy", Vec3(5, 0, 0), Vec3(1), kEnemy);
        pickup = Box("Pickup", Vec3(8, 0, 0), Vec3(1));
        pickup->GetComponent<BoxCollider>()->isTrigger = true;
        wall = Box("Wall", Vec3(12, 0, 0), Vec3(0.2f, 4, 4), kTerrain);
        // The queries run without a tick, so the boxes' placed positions have to reach physics
        // here, before the first cast.
        physics->SyncTransforms();
    }
};

TEST(RaycastTest, FirstHitWithAndWithoutLayerMask) {
    Lane s;
    // Expected distances are to the near faces: enemy 5 - 0.5 = 4.5, pickup 8 - 0.5 = 7.5, wall 12
    // - 0.1 = 11.9. That also puts the wall out of reach when maxDistance is 10.
    struct Case {
        uint32_t mask;
        bool triggers;
        float maxDistance;
        const char* expected; // nullptr: no hit
        float distance;
    } cases[] = {
        {kAllLayers, true, 100, "Enemy", 4.5f},
        {1u << kTerrain, true, 100, "Wall", 11.9f},
        {(1u << kTerrain) | 1u, true, 100, "Pickup", 7.5f},
        {(1u << kTerrain) | 1u, false, 100, "Wall", 11.9f},
        {1u << kTerrain, true, 10, nullptr, 0},
        {0, true, 100, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must still come out in world units, 4.5
        // for the enemy and not 2.25.
        const bool got = Physics::Raycast(Vec3(0), Vec3(2, 0, 0), c.maxDistance, hit, c.mask, c.triggers);
        ASSERT_EQ(got, c.expected != nullptr) << c.mask;
        if (!got) continue;
        EXPECT_EQ(hit.object->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
        // Lane's boxes are plain colliders, so there is no body to report.
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
    EXPECT_EQ(Physics::GetMask({"Default"}), 1u);
}

TEST(RaycastTest, LayerNamesBuildMasks) {
    Lane s;
    Physics::SetLayerName(kTerrain, "Terrain");
    EXPECT_EQ(Physics::NameToLayer("Terrain"), kTerrain);
    // -1 is not a layer number, so a caller must check for it before shifting by the result.
    EXPECT_EQ(Physics::NameToLayer("Nowhere"), -1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), 100, hit, Physics::GetMask({"Terrain"})));
    EXPECT_EQ(hit.object, s.wall);
    // The name was set through a static call and could outlast this scene, so "Terrain" is taken
    // off the layer again.
    Physics::SetLayerName(kTerrain, "");
}

TEST(RaycastTest, RayStartingInsideAColliderDoesNotHitIt) {
    Lane s;
    RaycastHit hit;
    // The ray starts at the enemy's centre and leaves through its face at 5.5, which does not
    // count as a hit either. With triggers off, the pickup is passed over too.
    ASSERT_TRUE(Physics::Raycast(Vec3(5, 0, 0), Vec3(1, 0, 0), 100, hit, kAllLayers, false));
    EXPECT_EQ(hit.object, s.wall);
}

TEST(RaycastTest, RaycastAllIsNearestFirstAndLinecastStopsAtItsEnd) {
    Lane s;
    auto hits = Physics::RaycastAll(Vec3(0), Vec3(1, 0, 0), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object, s.enemy);
    EXPECT_EQ(hits[1].object, s.pickup);
    EXPECT_EQ(hits[2].object, s.wall);

    RaycastHit hit;
    // The line ends at 4, short of the enemy's face at 4.5.
    EXPECT_FALSE(Physics::Linecast(Vec3(0), Vec3(4, 0, 0), hit));
    // Going backwards the line meets the wall and the pickup first; the mask drops both, and the
    // enemy is hit on its far face at 5.5.
    ASSERT_TRUE(Physics::Linecast(Vec3(20, 0, 0), Vec3(0), hit, 1u << kEnemy));
    EXPECT_EQ(hit.object, s.enemy);
    EXPECT_NEAR(hit.point.x, 5.5f, 1e-3f);
}

TEST(RaycastTest, HitsOnABodyNameItsColliderAndBody) {
    PhysicsScene s;
    SceneObject* enemy = s.Body<CapsuleCollider>("Enemy", Vec3(0, 1, 5));
    SceneObject* head = s.world.CreateObject("Head", enemy);
    head->transform().SetLocalPosition(Vec3(0, 1.5f, 0));
    head->AddComponent<SphereCollider>()->radius = 0.3f;
    s.physics->SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 2.5f, 0), Vec3(0, 0, 1), 20, hit));
    EXPECT_EQ(hit.object, head);
    // The head has no RigidBody of its own: object names the collider's owner, while rigidbody is
    // the one on the parent.
    EXPECT_EQ(hit.rigidbody, enemy->GetComponent<RigidBody>());
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 1, 0), Vec3(0, 0, 1), 20, hit));
    EXPECT_EQ(hit.object, enemy);
    // The head alone is on another layer: masks apply collider by collider.
    head->SetLayer(kEnemy);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 2.5f, 0), Vec3(0, 0, 1), 20, hit, 1u));
}

TEST(RaycastTest, BadInputFindsNothing) {
    Lane s;
    RaycastHit hit;
    // A zero vector has no direction, and normalising it would divide by zero, so it has to be a
    // plain miss.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), 100, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), -1, hit));
    // Infinity is a valid reach, unlike the negative distance above.
    EXPECT_TRUE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), std::numeric_limits<float>::infinity(), hit));
    EXPECT_FALSE(Physics::SphereCast(Vec3(0), 0, Vec3(1, 0, 0), 100, hit));
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), -1).empty());
}

TEST(SphereCastTest, ThickRayHitsWhatAThinOneMisses) {
    Lane s;
    RaycastHit hit;
    const Vec3 origin(0, 0.8f, 0); // passes over the enemy box (top at 0.5)
    ASSERT_TRUE(Physics::Raycast(origin, Vec3(1, 0, 0), 100, hit, kAllLayers, false));
    EXPECT_EQ(hit.object, s.wall);
    ASSERT_TRUE(Physics::SphereCast(origin, 0.5f, Vec3(1, 0, 0), 100, hit, kAllLayers, false));
    EXPECT_EQ(hit.object, s.enemy);
    // The sphere meets the box's top edge at (4.5, 0.5). Its centre is 0.3 above that edge, so
    // they touch when it is sqrt(0.25 - 0.09) = 0.4 short of it, at about 4.1.
    EXPECT_LT(hit.distance, 4.5f);
}

TEST(OverlapSphereTest, ReturnsEachColliderOnce) {
    PhysicsScene s;
    // Floor as a mesh of many small triangles: the sphere touches several of them.
    std::vector<Vec3> v;
    std::vector<uint32_t> idx;
    for (int z = -4; z <= 4; ++z)
        for (int x = -4; x <= 4; ++x) v.push_back(Vec3(x * 0.5f, 0, z * 0.5f));
    for (int z = 0; z < 8; ++z)
        for (int x = 0; x < 8; ++x) {
            // Corners of one grid square in rows of 9 vertices: z 1, x 2 gives a 11, b 12, c 20, d
            // 21. Both triangles are wound so that their normals point up.
            uint32_t a = uint32_t(z * 9 + x), b = a + 1, c = a + 9, d = a + 10;
            idx.insert(idx.end(), {a, c, b, b, c, d});
        }
    SceneObject* floor = s.world.CreateObject("Floor");
    floor->AddComponent<MeshCollider>()->SetMesh(v, idx);
    // A body made of two colliders, both inside the sphere.
    SceneObject* enemy = s.Body<CapsuleCollider>("Enemy", Vec3(0, 1, 0));
    enemy->GetComponent<RigidBody>()->isKinematic = true;
    SceneObject* head = s.world.CreateObject("Head", enemy);
    head->transform().SetLocalPosition(Vec3(0, 1, 0));
    head->AddComponent<SphereCollider>();
    SceneObject* crate = s.Box("Crate", Vec3(1.2f, 0.5f, 0), Vec3(1));
    SceneObject* far = s.Box("Far", Vec3(10, 0.5f, 0), Vec3(1));
    SceneObject* zone = s.Box("Zone", Vec3(0, 0, 0), Vec3(6));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    s.physics->SyncTransforms();

    // Sorted because the order of the results is not part of the check. Duplicates survive
    // sorting, so a collider reported twice would make the comparison fail.
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->owner()->name());
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 0.5f, 0), 1.5f)), (V{"Crate", "Enemy", "Floor", "Head", "Zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 0.5f, 0), 1.5f, kAllLayers, false)),
              (V{"Crate", "Enemy", "Floor", "Head"}));
    crate->SetLayer(kTerrain);
    // The inverted mask takes in every layer but the crate's new one.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(0, 0.5f, 0), 1.5f, ~(1u << kTerrain), false)),
              (V{"Enemy", "Floor", "Head"}));
    // The sphere covers 2.1 to 2.9 on each axis and the zone reaches 3, so it touches no face; a
    // box must count as solid, not as a shell.
    EXPECT_EQ(names(Physics::OverlapSphere(Vec3(2.5f, 2.5f, 2.5f), 0.4f)), (V{"Zone"})); // wholly inside
    (void)far;
}

TEST(QueryTest, WithoutPhysicsWorldNothingIsFound) {
    // No PhysicsWorld is added, so the static queries have nothing to ask and must come back
    // empty.
    World w;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(1, 0, 0), 10, hit));
    EXPECT_TRUE(Physics::RaycastAll(Vec3(0), Vec3(1, 0, 0)).empty());
    EXPECT_TRUE(Physics::OverlapSphere(Vec3(0), 1).empty());
}

} // namespace
} // namespace ps::test
