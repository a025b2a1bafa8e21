// The boss: hurt only while it charges, its hit points and reward by level, the jump attack's
// reach, its health bar in view, and a corpse that outlives the deactivated boss.
#include "engine/content/Resources.h"
#include "engine/core/Screen.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/LayoutRect.h"
#include "game/enemies/AIBigBoss.h"
#include "game/state/BrawnManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

using State = AIBigBoss::STATEBOSS;

class BossTest : public EnemyFixture {
protected:
    // The boss at `at`; blind when asked, so that it keeps to the state the test gives it.
    AIBigBoss* MakeBoss(const Vec3& at, bool blind) {
        SceneObject* o = Resources::Instantiate("Prefabs/Enemies/Boss");
        EXPECT_NE(o, nullptr);
        if (!o) return nullptr;
        o->transform().SetPositionAndRotation(at, Euler(0, 180, 0));
        AIBigBoss* b = o->GetComponent<AIBigBoss>();
        if (blind) b->layerMask = 0;
        o->SetActive(true);
        return b;
    }
};

TEST_F(BossTest, OnlyAChargingBossIsHurt) {
    BuildLevel();
    struct Case {
        State state;
        bool hurt;
    };
    for (const Case& c : {Case{State::IDLE, false}, Case{State::WALK, false}, Case{State::GOTOLASTPOSTARGET, false},
                          Case{State::ATTACK, true}}) {
        AIBigBoss* b = MakeBoss({0, 0, 30}, true);
        ASSERT_NE(b, nullptr);
        Static::score = 0;
        const int full = b->hpp;
        b->state = c.state;
        b->damage(40);
        EXPECT_EQ(b->hpp, c.hurt ? full - 40 : full) << int(c.state);
        EXPECT_EQ(Static::score, c.hurt ? 5 : 0) << int(c.state);
        b->owner()->SetActive(false);
    }
}

TEST_F(BossTest, AtLevelThreeItHas800HitPointsAndItsKillPays480Coins) {
    Static::level = 3;
    BuildLevel();
    AIBigBoss* b = MakeBoss({0, 0, 30}, true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hpp, 800);
    const int coins = BrawnManager::Instance().Coins();
    b->state = State::ATTACK;
    b->damage(300); // a hit: +5
    b->damage(600); // the kill: +200
    EXPECT_EQ(Static::score, 205);
    EXPECT_EQ(BrawnManager::Instance().Coins() - coins, 480);
    EXPECT_FALSE(b->owner()->activeSelf());
    EXPECT_EQ(Static::numKilledEnemy, 1);
    // The corpse lies there for eight seconds, though the boss is inactive.
    SceneObject* corpse = world.Find("BossDeadBody");
    ASSERT_NE(corpse, nullptr);
    Seconds(7.5f);
    EXPECT_NE(world.Find("BossDeadBody"), nullptr);
    Seconds(1);
    EXPECT_EQ(world.Find("BossDeadBody"), nullptr);
}

TEST_F(BossTest, TheJumpHurtsOnlyAPlayerWithinFiveUnitsWhenItLands) {
    struct Case {
        float distance; // from the player when the boss lands
        int damage;
    };
    for (const Case& c : {Case{4.8f, 120}, Case{5.3f, 0}}) {
        World::Get().UnloadSceneObjects();
        GameSession::Reset();
        BuildLevel();
        AIBigBoss* b = MakeBoss({0, 0, 2}, true);
        ASSERT_NE(b, nullptr);
        b->agent->SetEnabled(false);
        b->StartRoutine(b->attackJumpGround());
        Seconds(1.2f);
        // The player steps away (or not) before the landing at 1.6 s.
        b->transform().SetPosition({0, 0, c.distance});
        Seconds(0.6f);
        EXPECT_EQ(800 - PlayerHP(), c.damage) << c.distance;
        EXPECT_EQ(ActiveWithTag("Explosion"), 1);
    }
}

TEST_F(BossTest, TheHealthBarShowsOnlyInFrontOfTheCameraAndNearerThan40) {
    BuildLevel();
    AIBigBoss* b = MakeBoss({0, 0, 20}, true);
    ASSERT_NE(b, nullptr);
    b->agent->SetEnabled(false);
    struct Case {
        float z;
        bool shown;
    };
    // The camera sits at z 0 looking along +z; the bar floats 8 units above the boss.
    for (const Case& c : {Case{20, true}, Case{39, true}, Case{41, false}, Case{-10, false}}) {
        b->transform().SetPosition({0, 0, c.z});
        Tick();
        ASSERT_TRUE(b->hBar);
        EXPECT_EQ(b->hBar->activeSelf(), c.shown) << c.z;
    }
    // The fill follows the hit points the boss came in with.
    b->transform().SetPosition({0, 0, 20});
    b->state = State::ATTACK;
    b->damage(b->hpp / 2);
    Tick();
    EXPECT_NEAR(b->hBar->transform().GetChild(0)->localScale().x, 0.5f, 0.01f);
}

TEST_F(BossTest, UpCloseTheHealthBarStopsGrowingAndKeepsBelowTheScreenTop) {
    BuildLevel();
    AIBigBoss* b = MakeBoss({0, 0, 20}, true);
    ASSERT_NE(b, nullptr);
    b->agent->SetEnabled(false);
    struct Case {
        float z;     // the boss's distance ahead of the camera
        float scale; // of the bar: 10 / depth, at most its authored size
    };
    for (const Case& c : {Case{1.5f, 1}, Case{4, 1}, Case{9, 1}, Case{10, 1}, Case{20, 0.5f}, Case{30, 1 / 3.f}}) {
        b->transform().SetPosition({0, 0, c.z});
        Tick();
        ASSERT_TRUE(b->hBar);
        ASSERT_TRUE(b->hBar->activeSelf()) << c.z;
        EXPECT_NEAR(b->hBar->transform().localScale().x, c.scale, 1e-3f) << c.z;
        // Bar and caption are on screen (y down: the top edge is 0) and the bar stays over the
        // boss, on the screen's vertical middle line.
        for (int i = -1; i < b->hBar->transform().childCount(); ++i) {
            SceneObject* o = i < 0 ? b->hBar.Get() : b->hBar->transform().GetChild(i)->gameObject();
            LayoutRect* r = o->GetComponent<LayoutRect>();
            ASSERT_NE(r, nullptr);
            Vec2 corners[4];
            r->GetScreenCorners(corners);
            for (const Vec2& p : corners) EXPECT_GE(p.y, 0) << c.z << " " << o->name();
        }
        EXPECT_NEAR(b->hBar->transform().position().x, Screen::width() / 2.f, 1) << c.z;
    }
}

TEST_F(BossTest, ItLaughsAndChargesAPlayerItSees) {
    BuildLevel();
    AIBigBoss* b = MakeBoss({0, 0, 20}, false);
    ASSERT_NE(b, nullptr);
    Tick(2);
    EXPECT_EQ(b->state, State::ATTACK);
    EXPECT_EQ(Played("BossLaugh"), 1);
}

} // namespace
} // namespace ps::game::test
