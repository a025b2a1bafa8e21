// The endless spawner: whole seconds on the wall clock, enemies every nine seconds up to the number
// allowed, pauses, the pickup roll, the level table, and one level-up when the boss and the last
// terrorist die close together.
#include "engine/content/Resources.h"
#include "game/combat/ObjectPooler.h"
#include "game/enemies/AIBigBoss.h"
#include "game/enemies/AITerroist.h"
#include "game/enemies/EnemyCommon.h"
#include "game/enemies/SpawEnemy.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

// Builds a spawner by hand in the fixture's level and drives it on two separate times: Play moves
// the wall clock along with the frames, Stall moves it in one jump, and Seconds runs frames while
// the wall clock stands still. The level, the kill counter and several of the spawner's totals are
// static, so a test sets them first, lets MakeSpawner or levelUp act, and then reads the totals,
// labels and boss that result. The seconds counter and the pickup roll are tested without a
// spawner in the world.
class EndlessTest : public EnemyFixture {
protected:
    // Spawn nodes and way-points beyond a wall, so the enemies only patrol; the boss from its
    // template under the spawner, as the endless prefab has it.
    SpawEnemy* MakeSpawner() {
        Wall({0, 3, 12}, {60, 6, 1});
        SceneObject* nodes = world.CreateObject("SpawnNodes");
        nodes->SetTag("WPPathfinder");
        for (float x : {-10.f, 10.f}) world.CreateObject("SpawnNode", nodes)->transform().SetPosition({x, 0, 30});
        SceneObject* wps = world.CreateObject("WaypointPathfinder");
        for (float x : {-14.f, 0.f, 14.f}) world.CreateObject("Waypoint", wps)->transform().SetPosition({x, 0, 26});
        SceneObject* o = world.CreateObject("SpawEnemy");
        SceneObject* boss = Resources::Instantiate("Prefabs/Enemies/Boss", o);
        EXPECT_NE(boss, nullptr);
        auto* s = o->AddComponent<SpawEnemy>();
        // The boss and the pickups are assigned before the frame below runs. The boss is a real
        // object in the scene, while the pickups stay templates.
        s->bigBoss = boss;
        s->itemPistol = Resources::LoadTemplate("Prefabs/Items/PistolAmmo");
        s->itemBlood = Resources::LoadTemplate("Prefabs/Items/FirstAidKit");
        Tick();
        return s;
    }
    // The default pool holds two of each kind, four in all, so a count that stops at two shows the
    // spawner's own limit and not an empty pool.
    int Alive() { return ActiveWithTag("Enemy1") + ActiveWithTag("Enemy3"); }
};

TEST_F(EndlessTest, WholeSecondsCountWhatPassedAndNothingWhenTheClockGoesBack) {
    struct Case {
        const char* what;
        std::vector<double> moves;
        std::vector<int> counts;
    };
    // Time short of a second carries over: 0.6 s gives 0, and the next 0.6 s makes 1.2 s and gives
    // 1. After the clock drops by 30 s, counting goes on from the new time, so the following
    // second gives 1.
    const std::vector<Case> cases = {
        {"a second", {1}, {1}},
        {"two short frames", {0.6, 0.6}, {0, 1}},
        {"a second in small frames", {0.25, 0.25, 0.25, 0.25}, {0, 0, 0, 1}},
        {"a stalled frame", {420}, {420}},
        {"the clock moved back", {-30, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        // From 59.5 the first 0.6 s already crosses into the next minute, yet the count must be 0:
        // elapsed time matters, not a change of the second's number.
        ManualClock mc(1767225659.5); // second 59 of a minute
        ScopedClock scope(mc);
        enemy::WholeSeconds s;
        s.Reset();
        for (size_t i = 0; i < c.moves.size(); ++i) {
            mc.Advance(c.moves[i]);
            EXPECT_EQ(s.Take(), c.counts[i]) << c.what;
        }
    }
    // Second 59 to second 0 is one second, and 50 to 10 of the next minute is twenty.
    ManualClock mc(1767225659.0);
    ScopedClock scope(mc);
    enemy::WholeSeconds s;
    s.Reset();
    mc.Advance(1);
    EXPECT_EQ(s.Take(), 1);
    mc.Advance(50);
    // Drops the 50 s just passed. Subtracting seconds of the minute would then give 10 - 50 = -40
    // instead of 20.
    s.Reset();
    mc.Advance(20);
    EXPECT_EQ(s.Take(), 20);
}

TEST_F(EndlessTest, EnemiesComeNineSecondsApartAndAtMostTwoAtLevelOne) {
    BuildLevel();
    SpawEnemy* s = MakeSpawner();
    EXPECT_EQ(SpawEnemy::totalEnemy, 8);
    EXPECT_EQ(Label(CNController::textEnemy), "Killed : 0/8");
    EXPECT_FALSE(s->bigBoss->activeSelf());
    // The checks fall at 8.5, 9.5, 18.5 and 27.5 s; by the last one a third enemy would be due,
    // and the limit holds it back.
    Play(8.5f);
    EXPECT_EQ(Alive(), 0);
    Play(1);
    EXPECT_EQ(Alive(), 1);
    Play(9);
    EXPECT_EQ(Alive(), 2);
    Play(9);
    EXPECT_EQ(Alive(), 2);
    EXPECT_EQ(SpawEnemy::numEnemyActived, 2);
    // Paused, a long wait brings nobody and drops nothing.
    const int items = SpawEnemy::numItem;
    const int waited = s->time;
    s->pauseEvent();
    Stall(120);
    s->continueEvent();
    Play(0.5f);
    EXPECT_EQ(SpawEnemy::numItem, items);
    // The half second played after the pause may complete a second begun before it, so a
    // difference of one is allowed.
    EXPECT_LE(s->time - waited, 1);
}

TEST_F(EndlessTest, APistolOnlyOwnerGetsPistolOrHealthPickupsAndNobodyGetsGrenades) {
    BuildLevel();
    SpawEnemy s;
    struct Case {
        bool allGuns;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        for (size_t i = 1; i < Static::hasGun.size(); ++i) Static::hasGun[i] = c.allGuns;
        std::set<int> seen;
        // The sets below must match exactly, so each permitted kind has to turn up; many rolls
        // from the fixture's fixed seed make that repeatable.
        for (int i = 0; i < 3000; ++i) seen.insert(s.RollPickup());
        EXPECT_FALSE(seen.count(6)) << "grenades";
        EXPECT_FALSE(seen.count(8));
        if (!c.allGuns) EXPECT_EQ(seen, (std::set<int>{0, 7}));
        else EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 7}));
    }
}

TEST_F(EndlessTest, EachLevelUpFollowsTheTable) {
    BuildLevel();
    SpawEnemy* s = MakeSpawner();
    struct Case {
        int level, kills, enemies, atOnce, pickups;
        bool boss;
    };
    // In these rows the enemies are 6 + 2 * level and the pickups 5 + level, and the boss adds one
    // kill: level 3 gives 12 enemies, 8 pickups and 13 kills.
    for (const Case& c : {Case{2, 10, 10, 2, 7, false}, Case{3, 13, 12, 2, 8, true}, Case{6, 19, 18, 2, 11, true},
                          Case{8, 22, 22, 3, 13, false}, Case{10, 27, 26, 3, 15, true}, Case{16, 39, 38, 4, 21, true}}) {
        // The rows share one spawner, so the boss of level 6 is put away before level 8 expects
        // none.
        s->bigBoss->SetActive(false);
        Static::level = c.level - 1;
        // Without this damage, the full 800 checked below would not show that levelUp heals the
        // player.
        controller->PlayerDamage(100);
        s->levelUp();
        EXPECT_EQ(Static::level, c.level);
        EXPECT_EQ(SpawEnemy::totalEnemy, c.kills) << c.level;
        EXPECT_EQ(s->numEnemy, c.enemies) << c.level;
        EXPECT_EQ(SpawEnemy::numEnemyCanActive, c.atOnce) << c.level;
        EXPECT_EQ(SpawEnemy::numItem, c.pickups) << c.level;
        EXPECT_EQ(s->bigBoss->activeSelf(), c.boss) << c.level;
        EXPECT_EQ(PlayerHP(), 800);
        EXPECT_EQ(Label(CNController::textLevel), "Level " + std::to_string(c.level));
    }
}

TEST_F(EndlessTest, TheBossAndTheLastTerroristDyingTogetherRaiseTheLevelOnce) {
    Static::level = 2;
    BuildLevel();
    SpawEnemy* s = MakeSpawner();
    s->levelUp(); // into level 3: the boss comes, and 13 kills are needed
    ASSERT_TRUE(s->bigBoss->activeSelf());
    // This leaves 11 of 13: the terrorist makes it 12 and the boss 13.
    Static::numKilledEnemy = SpawEnemy::totalEnemy - 2;
    SceneObject* e = ObjectPooler::Take("Enemy1");
    ASSERT_NE(e, nullptr);
    e->SetActive(true);
    e->GetComponent<AITerroist>()->damage(100000);
    Seconds(1);
    AIBigBoss* boss = s->bigBoss->GetComponent<AIBigBoss>();
    boss->state = AIBigBoss::STATEBOSS::ATTACK;
    boss->damage(100000);
    // The count still stands right after the last death; the level-up that clears it comes within
    // the next six seconds, and level 4 rather than 5 shows that it came once.
    EXPECT_EQ(Static::numKilledEnemy, SpawEnemy::totalEnemy);
    Seconds(6);
    EXPECT_EQ(Static::level, 4);
    EXPECT_EQ(Static::numKilledEnemy, 0);
}

TEST_F(EndlessTest, TheBossWarningComesFourSecondsAfterItArrives) {
    Static::level = 2;
    BuildLevel();
    SpawEnemy* s = MakeSpawner();
    s->levelUp();
    // Seconds leaves the wall clock alone, so this delay runs on game time; the two waits end at
    // 4.1 s.
    Seconds(3.9f);
    EXPECT_NE(Label(CNController::textEnemy), "");
    Seconds(0.2f);
    SceneObject* toast = world.Find("Canvas/Panel/TextToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Label(Ref<Text>(toast->GetComponent<Text>())), "Becarefull Big Monster!!!");
}

} // namespace
} // namespace ps::game::test
