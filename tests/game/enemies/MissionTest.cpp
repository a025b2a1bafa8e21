// The mission spawner: the time label, the clock in whole seconds with its pause, the outcome
// decided once (a time-out before the last check, two checks after two deaths), and the reward of
// the first win.
#include "engine/platform/SaveStore.h"
#include "game/enemies/AI.h"
#include "game/enemies/SpawEnemyMission.h"
#include "game/state/BrawnManager.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

using Outcome = SpawEnemyMission::Outcome;

class MissionTest : public EnemyFixture {
protected:
    // The spawner, its spawn nodes and its time label at the HUD path it looks up.
    SpawEnemyMission* MakeSpawner() {
        MakeLabel(world.Find("Canvas/Panel"), "TextScore");
        SceneObject* nodes = world.CreateObject("SpawnNodes");
        nodes->SetTag("WPPathfinder");
        for (float x : {-10.f, 10.f}) world.CreateObject("SpawnNode", nodes)->transform().SetPosition({x, 0, 40});
        SceneObject* o = world.CreateObject(SpawEnemyMission::kObjectName);
        auto* s = o->AddComponent<SpawEnemyMission>();
        s->terror01 = Resources::LoadTemplate("Prefabs/Enemies/terror01");
        s->terror02 = Resources::LoadTemplate("Prefabs/Enemies/terror02");
        Tick();
        return s;
    }
    std::string TimeLabel() {
        SceneObject* o = world.FindPath(SpawEnemyMission::kTimeLabel);
        return o ? Label(Ref<Text>(o->GetComponent<Text>())) : "<none>";
    }
};

TEST_F(MissionTest, TheTimeLabelNeverGoesBelowZero) {
    struct Case {
        int seconds;
        Language language;
        const char* text;
    };
    for (const Case& c : {Case{599, Language::English, "Time 09:59"}, Case{600, Language::English, "Time 10:00"},
                          Case{420, Language::English, "Time 07:00"}, Case{61, Language::English, "Time 01:01"},
                          Case{0, Language::English, "Time 00:00"}, Case{-2, Language::English, "Time 00:00"},
                          Case{420, Language::Chinese, "时间 07:00"}}) {
        LanguageManager::mLanguage = c.language;
        EXPECT_EQ(SpawEnemyMission::TimeText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(MissionTest, TheClockCountsWholeSecondsAndTheLossComesASecondAfterZero) {
    BuildLevel();
    SpawEnemyMission* s = MakeSpawner();
    EXPECT_EQ(TimeLabel(), "Time 07:00");
    Play(2.1f);
    EXPECT_EQ(s->timeCounter, 418);
    // A stalled frame counts all of its seconds, and the counter stops at 0.
    Stall(417);
    EXPECT_EQ(TimeLabel(), "Time 00:01");
    Stall(5);
    EXPECT_EQ(TimeLabel(), "Time 00:00");
    EXPECT_EQ(s->outcome(), Outcome::None);
    Stall(1);
    EXPECT_EQ(s->outcome(), Outcome::Lost);
    EXPECT_TRUE(s->isPause);
    // The score label of the HUD's info frame is not the time label.
    EXPECT_EQ(Label(CNController::textScore), "Score : 0");
}

TEST_F(MissionTest, APauseKeepsTheTime) {
    BuildLevel();
    SpawEnemyMission* s = MakeSpawner();
    Play(3);
    const int left = s->timeCounter;
    s->pauseEvent();
    Stall(100);
    s->continueEvent();
    Play(0.5f);
    EXPECT_EQ(s->timeCounter, left);
}

TEST_F(MissionTest, RiflemenComeSixGameSecondsApartWithLevelRaisedHitPoints) {
    BuildLevel();
    SpawEnemyMission* s = MakeSpawner();
    EXPECT_EQ(SpawEnemyMission::totalEnemy, 6);
    EXPECT_EQ(s->numEnemyCanActive, 5);
    Seconds(5.9f);
    EXPECT_EQ(world.FindObjectOfType<AI>(), nullptr);
    Seconds(0.2f);
    AI* ai = world.FindObjectOfType<AI>();
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->hhp, 120);
    EXPECT_EQ(s->numEnemy, 5);
    EXPECT_EQ(Label(CNController::textEnemy), "Killed : 0/6");
}

TEST_F(MissionTest, TheLastKillWithOneSecondLeftLosesAndWinsNothing) {
    BuildLevel();
    SpawEnemyMission* s = MakeSpawner();
    s->timeCounter = 1;
    Static::numKilledEnemy = SpawEnemyMission::totalEnemy; // the last rifleman just died
    Stall(1);
    Stall(1);
    ASSERT_EQ(s->outcome(), Outcome::Lost);
    const int coins = BrawnManager::Instance().Coins();
    s->checkTotalKilledEnemy(); // six seconds after the death
    EXPECT_EQ(s->outcome(), Outcome::Lost);
    EXPECT_EQ(Static::level, 1);
    EXPECT_EQ(BrawnManager::Instance().Coins(), coins);
    EXPECT_EQ(SaveStore::Current().GetInt("levelpassMap1", 1), 1);
}

TEST_F(MissionTest, TheFirstWinUnlocksTheNextLevelOnceAndPays) {
    struct Case {
        int passed; // stored highest level of the map before the win
        int unlockedAfter;
        int coins;
    };
    for (const Case& c : {Case{1, 2, 350}, Case{5, 5, 0}}) {
        World::Get().UnloadSceneObjects();
        GameSession::Reset();
        Static::mapCurrent = 0;
        SaveStore::Current().SetInt("levelpassMap0", c.passed);
        BuildLevel();
        SpawEnemyMission* s = MakeSpawner();
        s->timeCounter = 300;
        const int coins = BrawnManager::Instance().Coins();
        Static::numKilledEnemy = SpawEnemyMission::totalEnemy;
        s->checkTotalKilledEnemy();
        // A second rifleman that died within the same six seconds checks again.
        s->checkTotalKilledEnemy();
        EXPECT_EQ(s->outcome(), Outcome::Won);
        EXPECT_EQ(Static::level, 2);
        EXPECT_EQ(SaveStore::Current().GetInt("levelpassMap0", 1), c.unlockedAfter);
        EXPECT_EQ(BrawnManager::Instance().Coins() - coins, c.coins);
        s->continueEvent(); // the outcome keeps the spawner stopped
        EXPECT_TRUE(s->isPause);
    }
}

} // namespace
} // namespace ps::game::test
