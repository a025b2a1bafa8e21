// The shipped player's weapons: every clip the weapon code plays is there, its length fits the wait
// the code gives it, it ends where the weapon rests; and what the launches make of the pooled
// projectiles (the force a weapon gives them for one physics tick, against their masses).
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/Firearm.h"
#include "game/combat/Grenade.h"
#include "game/combat/Knife.h"
#include "game/economy/EconomyTypes.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

constexpr const char* kRig = "Player/MainCamera/WeaponAnim/Rig/";

class WeaponPrefabTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        RegisterEconomyTypes(); // the outfit on the player
    }
    SceneObject* Weapon(const std::string& name) {
        if (!world.Find("Player")) {
            Resources::Instantiate("Prefabs/LevelCanvas"); // the HUD first, as in a level scene
            Resources::Instantiate("Prefabs/Player");
        }
        return world.Find(kRig + name);
    }
    // The animation the weapon's behaviour plays on.
    Animation* AnimOf(SceneObject* w) {
        if (auto* f = w->GetComponent<Firearm>()) return f->weaponAnim.Get();
        if (auto* k = w->GetComponent<Knife>()) return k->weaponAnim.Get();
        if (auto* g = w->GetComponent<Grenade>()) return g->weaponAnim.Get();
        return nullptr;
    }
};

TEST_F(WeaponPrefabTest, EveryClipTheCodePlaysFitsItsWaitAndEndsAtRest) {
    LogCapture log;
    struct Case {
        const char* weapon;
        const char* clip;
        float playedFor; // seconds the code waits on it (0: a loop, any length)
        float speed;     // playback speed the code sets
    } cases[] = {
        {"Knife", "idle_2", 0, 1},       {"Knife", "draw", 1.0f, 1},        {"Knife", "slash1", 1.0f, 1},
        {"Knife", "stab", 1.0f, 1},      {"Knife", "slash2", 1.0f, 1},      {"Pistol", "idle1", 0, 1},
        {"Pistol", "shoot", 0.3f, 1},    {"Pistol", "reload", 3.0f, 1.2f},  {"Ak47", "idle1", 0, 1},
        {"Ak47", "draw", 1.5f, 1},       {"Ak47", "shoot1_2", 0.1f, 1},     {"Ak47", "reload", 3.0f, 1.2f},
        {"M4a1", "idle1", 0, 1},         {"M4a1", "draw", 1.5f, 1},         {"M4a1", "shoot1_2", 0.1f, 1},
        {"M4a1", "reload_3", 3.0f, 1.2f}, {"M4a12", "idle1", 0, 1},         {"M4a12", "draw", 1.5f, 1},
        {"M4a12", "shoot1_2", 0.1f, 1},  {"M4a12", "reload_0", 3.0f, 1.2f}, {"2Gun", "idle1", 0, 1},
        {"2Gun", "draw", 1.5f, 1},       {"2Gun", "shoot_right", 0.1f, 1},  {"2Gun", "shoot_left", 0.1f, 1},
        {"2Gun", "reload_1", 3.0f, 1.2f}, {"ShotGun", "idle", 0, 1},        {"ShotGun", "idle1", 0, 1},
        {"ShotGun", "draw1", 1.5f, 1},   {"ShotGun", "shoot2", 2.0f, 1},    {"ShotGun", "reload_4", 1.0f, 1},
        {"Grenade", "idle", 0, 1},       {"Grenade", "deploy", 0.8f, 1},    {"Grenade", "pullin", 1.4f, 1},
        {"Grenade", "throw", 0.6f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + " " + c.clip);
        SceneObject* w = Weapon(c.weapon);
        ASSERT_NE(w, nullptr);
        Animation* a = AnimOf(w);
        ASSERT_NE(a, nullptr) << "the behaviour's weaponAnim";
        AnimationState* s = a->State(c.clip);
        ASSERT_NE(s, nullptr);
        const float played = s->length() / c.speed;
        if (c.playedFor == 0) {
            EXPECT_EQ(s->clip().wrapMode, WrapMode::Loop);
            continue;
        }
        // A shot's kick may end before the next shot or the idle; every other clip spans its wait.
        bool kick = std::string(c.clip).rfind("shoot", 0) == 0;
        if (kick) {
            EXPECT_LE(played, c.playedFor + 0.15f);
        } else {
            EXPECT_NEAR(played, c.playedFor, 0.01f);
        }
        // Played to its end, the weapon is back where it rests; the pin pulled, it is where the
        // throw starts from.
        const Vec3 rest0 = w->transform().localPosition();
        const Quat restTurn0 = w->transform().localRotation();
        Vec3 rest = rest0;
        Quat restTurn = restTurn0;
        if (std::string(c.clip) == "pullin") {
            a->Play("throw", PlayMode::StopAll);
            a->Sample();
            rest = w->transform().localPosition();
            restTurn = w->transform().localRotation();
        }
        a->Play(c.clip, PlayMode::StopAll);
        s->time = s->length();
        a->Sample();
        EXPECT_LT(glm::distance(w->transform().localPosition(), rest), 1e-3f);
        EXPECT_GT(std::abs(glm::dot(w->transform().localRotation(), restTurn)), 0.99999f);
        a->Stop();
        w->transform().SetLocalPosition(rest0);
        w->transform().SetLocalRotation(restTurn0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// The knife's strike lands 0.5 s in: that is where each strike clip reaches furthest forward.
TEST_F(WeaponPrefabTest, KnifeStrikesReachFurthestAtTheirContact) {
    SceneObject* knife = Weapon("Knife");
    ASSERT_NE(knife, nullptr);
    Animation* a = AnimOf(knife);
    ASSERT_NE(a, nullptr);
    const Vec3 rest = knife->transform().localPosition();
    for (const char* clip : {"slash1", "stab", "slash2"}) {
        SCOPED_TRACE(clip);
        a->Play(clip, PlayMode::StopAll);
        AnimationState* s = a->State(clip);
        ASSERT_NE(s, nullptr);
        float bestAt = -1, best = -1e9f;
        for (float t = 0; t <= s->length() + 1e-4f; t += 0.05f) {
            s->time = t;
            a->Sample();
            float reach = knife->transform().localPosition().z - rest.z;
            if (reach > best + 1e-5f) best = reach, bestAt = t;
        }
        EXPECT_NEAR(bestAt, 0.5f, 0.06f);
        EXPECT_GT(best, 0.1f) << "a visible strike";
        a->Stop();
    }
}

// One physics tick of the weapons' force against each projectile's mass.
TEST_F(WeaponPrefabTest, LaunchesLeaveAtTheirSpeedsAndAGrenadeLandsTenUnitsAhead) {
    Build();
    MakePool({Item("Bullet", 1), Item("BulletRocket", 1), Item("Pumpkin", 1)});
    // A floor far below the player, clear of everything else.
    SceneObject* floor = world.CreateObject("Floor");
    floor->SetTag("Terrain");
    floor->transform().SetPosition({0, 49.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {200, 1, 200};
    struct Case {
        const char* key;
        Vec3 force;    // as the weapon gives it
        float speed;   // units a second just after
        float landsAt; // units ahead where it first touches the floor (0: not checked)
    } cases[] = {
        {"Bullet", {0, 0, 6000}, 120, 0},     // rifles, pistol and twin guns
        {"BulletRocket", {0, 0, 600}, 30, 0}, // shotgun
        {"Pumpkin", {0, 150, 220}, 0, 10},    // a grenade from the hand, 1.5 units above the floor
    };
    float x = -40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const Vec3 from{x += 20, 51.5f, 0};
        SceneObject* p = Launch(c.key, from, c.force);
        ASSERT_NE(p, nullptr);
        Tick();
        auto* body = p->GetComponent<RigidBody>();
        if (c.speed > 0) {
            EXPECT_NEAR(glm::length(body->velocity()), c.speed, c.speed * 0.03f);
        }
        if (c.landsAt > 0) {
            float ahead = 0;
            for (int i = 0; i < 200 && p->activeSelf(); ++i) {
                ahead = p->transform().position().z - from.z;
                Tick();
            }
            EXPECT_FALSE(p->activeSelf()) << "it burst on the floor";
            EXPECT_NEAR(ahead, c.landsAt, 1.2f);
        }
    }
}

} // namespace
} // namespace ps::game::test
