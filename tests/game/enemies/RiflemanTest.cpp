// The mission rifleman: its post, its reaction to hits by state, its one kill, its burst with an
// empty bullet pool, and the clip lookup every enemy uses.
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "game/enemies/AI.h"
#include "game/enemies/EnemyCommon.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

using State = AI::State;

// Places a rifleman from its template in the fixture's level, then either sets its state and hits
// it directly or lets frames run and reads what it did. A wall at z 8 hides the player where the
// rifleman must not react to seeing him; the burst and range tests leave the line open. Make
// already runs a frame, so the level and the wall have to be in place before it, and a forced
// state has to come after it.
class RiflemanTest : public EnemyFixture {};

TEST_F(RiflemanTest, ClipLookupTakesTheLastClipContainingTheName) {
    BuildLevel();
    AI* ai = Make<AI>("Prefabs/Enemies/terror01", {0, 0, 60});
    ASSERT_NE(ai, nullptr);
    Animation* a = ai->anim.Get();
    ASSERT_NE(a, nullptr);
    // The match ignores case, as "IdleAll" shows, and a partial name is enough: "dead" fits
    // several clips and yields dead3.
    struct Case {
        const char* query;
        const char* clip;
    };
    // "idleall" is authored before "idle", so "idle" finds the upper-body clip.
    for (const Case& c : {Case{"idle", "idle"}, Case{"IdleAll", "idleall"}, Case{"shoot", "shoot_ak48"},
                          Case{"dead", "dead3"}, Case{"walk", "walk"}, Case{"crawl", "crawl"}})
        EXPECT_EQ(enemy::AnimaStr(a, c.query), c.clip) << c.query;
    EXPECT_EQ(a->State("idle")->layer, 5);
    EXPECT_EQ(a->State("shoot_ak48")->layer, 6);
}

TEST_F(RiflemanTest, UnseenAndUnhurtItStaysAtItsPostForTenMinutes) {
    BuildLevel();
    Wall({0, 2, 8}, {12, 6, 1});
    AI* ai = Make<AI>("Prefabs/Enemies/terror01", {0, 0, 15});
    ASSERT_NE(ai, nullptr);
    const Vec3 post = ai->pos0;
    // 6000 frames of 0.1 s make the 600 s; the usual 0.02 s step would need 30000.
    for (int i = 0; i < 6000; ++i) world.Frame(0.1f);
    EXPECT_EQ(ai->state, State::IDLE);
    EXPECT_LT(glm::distance(ai->transform().position(), post), 0.05f);
    EXPECT_EQ(ActiveWithTag("BulletEnemy"), 0);
    EXPECT_EQ(PlayerHP(), 800);
}

TEST_F(RiflemanTest, AHitAlertsOnlyAnIdleRifleman) {
    struct Case {
        State before;
        State after;
    };
    for (const Case& c : {Case{State::IDLE, State::GOTOLASTESTTARGET}, Case{State::ATTACK, State::ATTACK},
                          Case{State::MOVING, State::MOVING}}) {
        SCOPED_TRACE(int(c.before));
        // SetUp runs once for the whole test, so each case clears the last one's wall, rifleman
        // and player itself.
        World::Get().UnloadSceneObjects();
        BuildLevel();
        Wall({0, 2, 8}, {12, 6, 1});
        AI* ai = Make<AI>("Prefabs/Enemies/terror01", {0, 0, 15});
        ASSERT_NE(ai, nullptr);
        ai->state = c.before;
        const int full = ai->hhp;
        // No frame runs between the hit and the checks, so the state and lastPos must change
        // inside damage itself.
        ai->damage(30);
        EXPECT_EQ(ai->state, c.after);
        EXPECT_EQ(ai->hhp, full - 30);
        if (c.after == State::GOTOLASTESTTARGET) {
            EXPECT_LT(glm::distance(ai->lastPos, player->transform().position()), 0.01f);
        }
    }
}

TEST_F(RiflemanTest, AHitWhileDyingCountsNoSecondKillAndTheCorpseStaysDown) {
    BuildLevel();
    AI* ai = Make<AI>("Prefabs/Enemies/terror01", {0, 0, 15});
    ASSERT_NE(ai, nullptr);
    ai->damage(1000);
    Seconds(1);
    // This hit lands one second into the six that the corpse lies there, so the dead body can
    // still be struck and must ignore it for the count.
    ai->damage(1000);
    EXPECT_EQ(Static::numKilledEnemy, 1);
    EXPECT_EQ(Label(CNController::textEnemy), "Killed : 1/6");
    EXPECT_EQ(ai->state, State::DEAD);
    // The player's death tells every enemy to stop: a corpse keeps its state and its death pose.
    ai->stopAttack();
    EXPECT_EQ(ai->state, State::DEAD);
    Animation* a = ai->anim.Get();
    EXPECT_FALSE(a->IsPlaying("idleall"));
    // Any of the three death clips is accepted, so the test does not depend on which one was
    // picked.
    bool fallen = a->IsPlaying("dead1") || a->IsPlaying("dead2") || a->IsPlaying("dead3");
    EXPECT_TRUE(fallen);
    // Six seconds after the death it is gone (no mission spawner here: logged, not fatal).
    Seconds(5.5f);
    // The second before and the 5.5 s here make 6.5 s, past the removal.
    EXPECT_EQ(world.FindWithTag("Enemy1"), nullptr);
}

TEST_F(RiflemanTest, WithNoEnemyBulletsTheBurstIsStillSpent) {
    // This pool has no BulletEnemy, so no shot can get a bullet, though each must still use up
    // countShot.
    BuildLevel({Item("Blood", 2), Item("TextEffect", 2)});
    AI* ai = Make<AI>("Prefabs/Enemies/terror01", {0, 0, 25});
    ASSERT_NE(ai, nullptr);
    int frames = 0;
    // The cap of 500 frames, ten seconds, turns a burst that never ends into a failed check
    // instead of a hang.
    while (ai->countShot > 0 && frames < 500) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(ai->countShot, 0);
    EXPECT_GE(Played("EnemyFire"), 5);
    EXPECT_EQ(PlayerHP(), 800);
}

TEST_F(RiflemanTest, SightRangeGrowsWithTheLevelAndTheHitPointsStartFull) {
    // Set before the rifleman is made, so that its range and hit points are worked out for level
    // 3.
    Static::level = 3;
    BuildLevel();
    AI* ai = Make<AI>("Prefabs/Enemies/terror01", {0, 0, 65});
    ASSERT_NE(ai, nullptr);
    EXPECT_FLOAT_EQ(ai->rangeAttack, 60);
    EXPECT_EQ(ai->hhp, ai->hp);
    EXPECT_FALSE(ai->CanSeeTarget()); // 65 units away
    ai->transform().SetPosition({0, 0, 55});
    // No frame follows the move, so physics is brought up to date by hand before the sight check.
    SyncPhysics(world);
    EXPECT_TRUE(ai->CanSeeTarget());
}

} // namespace
} // namespace ps::game::test
