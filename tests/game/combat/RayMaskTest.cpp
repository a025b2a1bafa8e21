// What the player's rays see: the trigger volumes of the loss zones in the water and of the
// pickups are not targets, whatever mask a weapon was authored with. A shot into a river goes on
// to the river bed, a knife strikes the enemy standing behind a pickup, the crosshair reads the
// enemy behind a loss zone.
#include "engine/physics/Physics.h"
#include "game/combat/Knife.h"
#include "game/combat/PlayerProbes.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

// The authored masks of the shipped weapons: everything, the knife's, the firearms'.
constexpr int kAuthoredMasks[] = {-1, -1537, -7681};

struct Blocker {
    const char* name;
    int layer;
};
constexpr Blocker kBlockers[] = {{"LossZone", kLossZoneLayer}, {"Pickup", kPickupLayer}};

class RayMaskTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        MakePool({Item("Blood", 2), Item("Smoke", 2)});
    }
    // A trigger box on `layer`, as the map builder makes a loss zone or a pickup carries.
    SceneObject* Trigger(const Blocker& b, const Vec3& at, const Vec3& size) {
        SceneObject* o = world.CreateObject(b.name);
        o->SetLayer(b.layer);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return o;
    }
};

TEST_F(RayMaskTest, AShotIntoTheWaterReachesTheBed) {
    // The floor's top (the river bed) at 0; the zone fills the water up to 0.85, 0.15 under its surface.
    for (const Blocker& b : kBlockers) {
        SceneObject* zone = Trigger(b, {10, 0.45f, 0}, {4, 0.8f, 4});
        Tick();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, 100, hit));
        EXPECT_NEAR(hit.point.y, 0.85f, 1e-3f) << b.name << ": the fixture's ray on all layers stops on the trigger";
        for (int mask : kAuthoredMasks) {
            SCOPED_TRACE(std::string(b.name) + " mask " + std::to_string(mask));
            ASSERT_TRUE(Physics::Raycast({10, 5, 0}, {0, -1, 0}, 100, hit, RayMask(mask)));
            EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
            EXPECT_TRUE(hit.object && hit.object->CompareTag("Terrain"));
        }
        world.Destroy(zone);
        Tick();
    }
}

TEST_F(RayMaskTest, TheKnifeAndTheCrosshairSeeTheEnemyBehindATrigger) {
    SceneObject* holder = world.CreateObject("WeaponAnim", camera);
    SceneObject* o = world.CreateObject("Knife", holder);
    Knife* knife = o->AddComponent<Knife>();
    CombatMessages::DrawWeapon.Send(*o);
    Tick();
    for (const Blocker& b : kBlockers)
        for (int mask : kAuthoredMasks) {
            SCOPED_TRACE(std::string(b.name) + " mask " + std::to_string(mask));
            knife->layerMask = mask;
            // The camera at (0, 1.7, 0) looks along +z: a trigger 1 unit ahead, the enemy at 2 to 3.
            SceneObject* zone = Trigger(b, {0, 1.7f, 1}, {2, 2, 0.4f});
            DamageProbe* enemy = Target("Enemy", {0, 1.7f, 2.5f});
            Tick();
            std::string tag;
            ASSERT_TRUE(TagAlongRay(camera->transform().position(), {0, 0, 1}, 50, tag));
            EXPECT_EQ(tag, "Enemy");

            for (int i = 0; i < 100; ++i) Tick(); // the strike gate
            knife->MeleeAttackStart();
            for (int i = 0; i < 35; ++i) Tick();
            EXPECT_EQ(enemy->got, (std::vector<int>{300}));
            EXPECT_EQ(ActiveWithTag("Blood"), 1);
            world.Destroy(enemy->owner());
            world.Destroy(zone);
            for (SceneObject* s : world.FindAllWithTag("Blood")) s->SetActive(false);
            Tick();
        }
}

} // namespace
} // namespace ps::game::test
