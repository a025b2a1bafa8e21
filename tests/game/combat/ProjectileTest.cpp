/*
 * Fires pooled projectiles at targets and checks the damage dealt, the effect taken from the pool
 * and the moment the projectile switches itself off. Most cases follow one path: Launch takes and
 * pushes a copy, Tick runs the physics, then the target's DamageProbe or the player's hp and the
 * count of active effects by tag are read. Copies and effects share one pool, so an effect left
 * active still counts in a later check of the same test.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "game/combat/BulletEnemy.h"
#include "game/combat/MyBullet.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

class ProjectileTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        // No item is allowed to grow, so these amounts are hard limits. The single Smoke is what
        // lets one test use the supply up.
        pool = MakePool({Item("Bullet", 3), Item("BulletRocket", 1), Item("BulletEnemy", 2), Item("BossPumpkin", 1),
                         Item("Blood", 2), Item("Smoke", 1), Item("Explosion", 1)});
    }
    ObjectPooler* pool = nullptr;
};

TEST_F(ProjectileTest, ABulletSplashesWhatItHitsAndDamagesIt) {
    struct Case {
        const char* tag;
        const char* effect;
    } cases[] = {{"Enemy", "Blood"}, {"Terrain", "Smoke"}, {"Untagged", "Blood"}};
    float z = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        DamageProbe* target = Target(c.tag, {0, 5, z});
        // The bullet starts 6 units before the target's centre and 5.5 before its near face. At
        // about 120 units a second and 0.02 s a tick it covers 2.4 units a tick, so ten ticks are
        // plenty.
        SceneObject* bullet = Launch("Bullet", {0, 5, z - 6}, {0, 0, 6000});
        ASSERT_NE(bullet, nullptr);
        Tick(10);
        // Comparing the whole list also catches a second hit, which a check of the last value
        // would miss.
        EXPECT_EQ(target->got, std::vector<int>{40});
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_EQ(ActiveWithTag(c.effect), 1);
        for (SceneObject* e : world.FindAllWithTag(c.effect))
            if (e->activeSelf()) {
                // The near face is at z - 0.5 and the projectile stops just short of it. For the
                // first target, at 10, a splash from 9.15 to 9.75 passes.
                EXPECT_NEAR(e->transform().position().z, z - 0.55f, 0.3f) << "at the projectile";
                // The first and third cases both use Blood, so a splash left active would make the
                // later count 2.
                e->SetActive(false);
            }
        // Earlier targets stay in the world. The next bullet starts at 14, already past the first
        // target's far face at 10.5.
        z += 10;
    }
}

TEST_F(ProjectileTest, ABulletLeavesAtAbout120AndStopsAtAThinWall) {
    DamageProbe* wall = Target("Terrain", {0, 5, 20}, {4, 4, 0.2f});
    SceneObject* bullet = Launch("Bullet", {0, 5, 0}, {0, 0, 6000});
    Tick();
    // The push lasts one tick: 6000 * 0.02 = 120, the speed expected for a mass of one.
    EXPECT_NEAR(bullet->GetComponent<RigidBody>()->velocity().z, 120, 1);
    float furthest = 0;
    // One tick's travel of 2.4 units is twelve times the wall's thickness, so a bullet tested just
    // at the end of its steps could jump across. The position is sampled after each tick until the
    // bullet switches off.
    for (int i = 0; i < 20 && bullet->activeSelf(); ++i) {
        Tick();
        furthest = std::max(furthest, bullet->transform().position().z);
    }
    EXPECT_FALSE(bullet->activeSelf());
    EXPECT_LT(furthest, 20.2f) << "no bullet passes through the wall";
    EXPECT_EQ(wall->got.size(), 1u);
}

TEST_F(ProjectileTest, OnlyTheFirstContactCounts) {
    DamageProbe* a = Target("Enemy", {0, 5, 10});
    DamageProbe* b = Target("Enemy", {3, 5, 10});
    SceneObject* bullet = ObjectPooler::Take("Bullet");
    bullet->SetActive(true);
    auto* mb = bullet->GetComponent<MyBullet>();
    // The contacts are handed over directly, with no flight, so that two of them surely arrive
    // before the next tick.
    Collision first;
    first.gameObject = a->owner();
    Collision second;
    second.gameObject = b->owner();
    mb->OnCollisionEnter(first);
    mb->OnCollisionEnter(second); // a second contact reported in the same tick
    EXPECT_EQ(a->got.size(), 1u);
    EXPECT_TRUE(b->got.empty());
    // The pool still has a second Blood, so a count of 1 shows that the later contact was ignored,
    // not that the supply ran out.
    EXPECT_EQ(ActiveWithTag("Blood"), 1);
}

TEST_F(ProjectileTest, WithTheSmokeUsedUpTheHitStillDamages) {
    // Takes the one Smoke, the effect a Terrain hit asks for, so the bullet finds none left.
    ObjectPooler::Take("Smoke")->SetActive(true);
    DamageProbe* ground = Target("Terrain", {0, 5, 10});
    SceneObject* bullet = Launch("Bullet", {0, 5, 4}, {0, 0, 6000});
    Tick(10);
    EXPECT_EQ(ground->got, std::vector<int>{40});
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(ProjectileTest, ARocketHurtsEveryColliderInItsBlastThePlayerIncluded) {
    // An enemy of two colliders right beside the player's feet; the rocket hits the floor there.
    SceneObject* enemy = world.CreateObject("Enemy");
    enemy->SetTag("Enemy");
    enemy->transform().SetPosition({2, 1, 0});
    enemy->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    auto* head = enemy->AddComponent<SphereCollider>();
    head->radius = 0.3f;
    head->center = {0, 0.6f, 0};
    auto* probe = enemy->AddComponent<DamageProbe>();
    int hp = controller->hp;
    Tick();
    SceneObject* rocket = Launch("BulletRocket", {1, 3, 0}, {0, -600, 0});
    Tick(20);
    EXPECT_FALSE(rocket->activeSelf());
    // The box and the sphere share one probe, so the blast reaches it twice, with the full 300
    // each time.
    EXPECT_EQ(probe->got, (std::vector<int>{300, 300})) << "once per collider";
    // The player's layer keeps the rocket itself from touching him, but the blast does not follow
    // that rule.
    EXPECT_EQ(controller->hp, hp - 300);
    EXPECT_EQ(ActiveWithTag("Explosion"), 1);
}

TEST_F(ProjectileTest, EnemyShots) {
    // A plain shot: blood on the player, dust elsewhere, damage either way.
    int hp = controller->hp;
    SceneObject* shot = Launch("BulletEnemy", {0, 1.3f, 5}, {0, 0, -3000});
    Tick(15);
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(controller->hp, hp - 10);
    EXPECT_EQ(ActiveWithTag("Blood"), 1);
    DamageProbe* wall = Target("Wall", {0, 5, 10});
    // Flies away from the player, so the hp checked above plays no part here.
    Launch("BulletEnemy", {0, 5, 4}, {0, 0, 3000});
    Tick(15);
    EXPECT_EQ(wall->got, std::vector<int>{10});
    EXPECT_EQ(ActiveWithTag("Smoke"), 1);

    // The boss's pumpkin bursts beside the player: only the player within one unit is hurt.
    DamageProbe* near = Target("Enemy", {0.6f, 1.2f, 0}, {0.2f, 0.2f, 0.2f});
    // Read again because the plain shot has already taken 10.
    hp = controller->hp;
    Launch("BossPumpkin", {0, 4, 0.3f}, {0, -100, 0});
    Tick(40);
    EXPECT_EQ(controller->hp, hp - 80);
    EXPECT_TRUE(near->got.empty());
    EXPECT_EQ(ActiveWithTag("Explosion"), 1);
}

TEST_F(ProjectileTest, AShotOnThePlayerSplashesOnPastTheCamera) {
    // The camera at (0, 1.7, 0) looks along +z. Blood where the shot hit would burst around the
    // lens; it goes on along the shot, at least 3 units past the camera.
    struct Case {
        const char* from;
        Vec3 at, flight;
        bool inView;
    } cases[] = {
        {"ahead", {0, 1.3f, 5}, {0, 0, -1}, false},
        {"behind", {0, 1.3f, -5}, {0, 0, 1}, true},
        {"the left", {-5, 1.3f, 0}, {1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const int hp = controller->hp;
        Launch("BulletEnemy", c.at, c.flight * 3000.0f);
        Tick(15);
        ASSERT_EQ(controller->hp, hp - 10);
        ASSERT_EQ(ActiveWithTag("Blood"), 1);
        SceneObject* blood = nullptr;
        for (SceneObject* b : world.FindAllWithTag("Blood"))
            if (b->activeInHierarchy()) blood = b;
        const Vec3 eye = camera->transform().position();
        const Vec3 to = blood->transform().position() - eye;
        // Measures how far past the eye the blood lies along the shot; 2.95 leaves a little slack
        // under the 3 units.
        EXPECT_GE(glm::dot(to, c.flight), 2.95f);
        // From behind, the blood ends about 3 units in front of the lens. From ahead it ends about
        // 3 behind, and from the left about level with it, so neither passes 1.
        EXPECT_EQ(glm::dot(to, camera->transform().forward()) > 1, c.inView);
        blood->SetActive(false);
        Tick();
    }
}

TEST_F(ProjectileTest, AReusedCopyLivesItsFullTime) {
    SceneObject* bullet = Launch("Bullet", {0, 40, 0}, {0, 0, 0});
    const float life = bullet->GetComponent<MyBullet>()->LifeTime; // 1.5 s
    Tick(25); // half a second into the first flight
    bullet->SetActive(false);
    // Unless the same copy comes back, the test would watch a fresh bullet and prove nothing about
    // reuse.
    ASSERT_EQ(ObjectPooler::Take("Bullet"), bullet);
    bullet->SetActive(true);
    // 1.5 / 0.02 - 5 is 70 ticks, or 1.4 s. A timer left from the first flight would have fired
    // after 1.0 s; the ten ticks that follow reach 1.6 s, past the full life.
    Tick(int(life / 0.02f) - 5); // the first flight's timer would have ended by now
    EXPECT_TRUE(bullet->activeSelf());
    Tick(10);
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(ProjectileTest, EffectsEndThemselvesAndStartWhereTheyArePut) {
    SceneObject* blood = ObjectPooler::Take("Blood");
    blood->SetActive(true); // activated first, then placed, as the callers do
    blood->transform().SetPosition({30, 2, 30});
    SceneObject* blast = ObjectPooler::Take("Explosion");
    blast->SetActive(true);
    blast->transform().SetPosition({-30, 2, -30});
    Light* light = blast->GetComponent<Light>();
    Tick();
    EXPECT_TRUE(light->enabled());
    for (auto [effect, at] : {std::pair{blood, Vec3(30, 2, 30)}, std::pair{blast, Vec3(-30, 2, -30)}}) {
        auto* particles = effect->GetComponentInChildren<ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        // With no particles the loop below would pass without checking a thing.
        ASSERT_FALSE(particles->particles().empty());
        for (const Particle& p : particles->particles()) EXPECT_LT(glm::length(p.position - at), 5.f);
    }
    Tick(10); // 0.22 s
    EXPECT_FALSE(light->enabled());
    Tick(50); // 1.22 s
    EXPECT_FALSE(blood->activeSelf());
    EXPECT_TRUE(blast->activeSelf());
    Tick(30); // past 0.2 + 1.5 s
    EXPECT_FALSE(blast->activeSelf());
}

} // namespace
} // namespace ps::game::test
