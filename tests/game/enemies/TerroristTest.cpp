// The endless terrorist: the attack check's height limit, hits that do not alert it, the hit
// points that grow with each reuse from the pool, and a kill that disappears five seconds later.
#include "game/combat/ObjectPooler.h"
#include "game/enemies/AITerroist.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

using State = AITerroist::State;

class TerroristTest : public EnemyFixture {
protected:
    AITerroist* Take(const Vec3& at) {
        SceneObject* o = ObjectPooler::Take("Enemy1");
        if (!o) return nullptr;
        o->transform().SetPositionAndRotation(at, Euler(0, 180, 0));
        o->SetActive(true);
        return o->GetComponent<AITerroist>();
    }
};

TEST_F(TerroristTest, APlayerTwelveUnitsAboveOrBelowIsNeverAttacked) {
    BuildLevel();
    struct Case {
        float below; // how far the terrorist stands below the player's centre
        bool attacks;
    };
    for (const Case& c : {Case{0, true}, Case{11.9f, true}, Case{12, false}, Case{-12, false}, Case{-11.9f, true}}) {
        AITerroist* t = Take({0, 0, 10});
        ASSERT_NE(t, nullptr);
        // Off the mesh, on a ledge of its own: the agent would put it back on the floor.
        t->agent->SetEnabled(false);
        t->transform().SetPosition({0, 1.25f - c.below, 10});
        SyncPhysics(world);
        t->checkAttackPlayer();
        EXPECT_EQ(t->state == State::ATTACK, c.attacks) << "height difference " << c.below;
        t->owner()->SetActive(false);
    }
}

TEST_F(TerroristTest, EachReuseAddsTwentyHitPointsAPerLevel) {
    Static::level = 4;
    BuildLevel({Item("Enemy1", 1)});
    AITerroist* t = nullptr;
    for (int i = 0; i < 3; ++i) {
        t = Take({0, 0, 20});
        ASSERT_NE(t, nullptr);
        Tick();
        t->owner()->SetActive(false);
    }
    EXPECT_EQ(t->hp, 440);
    EXPECT_EQ(t->hhp, 440);
}

TEST_F(TerroristTest, ANonFatalHitChangesOnlyTheHitPoints) {
    BuildLevel();
    Wall({0, 2, 8}, {12, 6, 1});
    AITerroist* t = Take({0, 0, 15});
    ASSERT_NE(t, nullptr);
    Tick();
    const State before = t->state;
    const int full = t->hhp;
    t->damage(50);
    EXPECT_EQ(t->state, before);
    EXPECT_EQ(t->hhp, full - 50);
}

TEST_F(TerroristTest, AKillIsCountedOnceAndTheBodyGoesBackToThePoolAfterFiveSeconds) {
    BuildLevel();
    Wall({0, 2, 8}, {12, 6, 1});
    AITerroist* t = Take({0, 0, 15});
    ASSERT_NE(t, nullptr);
    Tick();
    t->damage(10000);
    t->damage(10000);
    EXPECT_EQ(t->state, State::DEAD);
    EXPECT_EQ(Static::numKilledEnemy, 1);
    t->stopAttack();
    EXPECT_EQ(t->state, State::DEAD); // the player's death leaves corpses as they are
    Seconds(4.9f);
    EXPECT_TRUE(t->owner()->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(t->owner()->activeSelf());
}

TEST_F(TerroristTest, AWallStopsTheManualApproachAndTheStuckTestSeesIt) {
    BuildLevel();
    Wall({0, 1.5f, 8}, {8, 3, 0.5f});
    AITerroist* t = Take({0, 0, 9.2f});
    ASSERT_NE(t, nullptr);
    t->agent->SetEnabled(false);
    t->state = State::ATTACK;
    const Vec3 start = t->transform().position();
    bool escaped = false;
    for (int i = 0; i < 150 && !escaped; ++i) {
        escaped = t->MoveTowards({0, 0, 0});
        Tick();
    }
    EXPECT_LT(t->transform().position().z, start.z + 0.01f);
    EXPECT_GT(t->transform().position().z, 8.25f); // still on its side of the wall
    EXPECT_TRUE(escaped);
    EXPECT_EQ(t->state, State::GOTOLASTPOSTARGET);
    EXPECT_LT(glm::distance(t->targetRandom, player->transform().position()), 0.01f);
}

} // namespace
} // namespace ps::game::test
