// The end-of-level panels over a level: what a win unlocks, the brawn a restart or the next level
// costs (and with none, a level that stays frozen), a second loss, the pause against the level's own
// spawner, and the loss zone that only the player can fall into.
#include <gtest/gtest.h>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatLayers.h"
#include "game/menus/GameLost.h"
#include "game/menus/LevelPanel.h"
#include "game/menus/LostPanel.h"
#include "game/menus/PausePanel.h"
#include "game/menus/WinPanel.h"
#include "tests/game/menus/MenuFixture.h"

namespace ps::game::test {
namespace {

// Stands in for a mode's spawner: its clock runs on the wall clock unless paused.
class FakeSpawner : public Behaviour {
public:
    static void Describe(TypeBuilder<FakeSpawner>&) {}
    static void DeclareMessages(MessageTable& t) {
        t.On("pauseEvent", &FakeSpawner::pauseEvent);
        t.On("continueEvent", &FakeSpawner::continueEvent);
    }
    PS_MESSAGES(FakeSpawner)
    void pauseEvent() { ++pauses; }
    void continueEvent() { ++continues; }
    // These count the messages received, so a test can tell one pause from two. No time is kept
    // here.
    int pauses = 0, continues = 0;
};

// Each test starts in a bare level with five brawns, no spawner and an empty record of sent
// messages. Tests that need a spawner add one by name.
class EndPanelsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        static bool registered = [] {
            TypeRegistry::Instance().Register<FakeSpawner>("FakeSpawner");
            return true;
        }();
        (void)registered;
        EnterBareLevel("scene01a");
        wallet().SetBrawns(5);
        // Cleared last, so that tests counting sent messages start from zero whatever the level
        // load has sent.
        host.ClearSent();
    }
    FakeSpawner* AddSpawner(const std::string& name) {
        return world.CreateObject(name)->AddComponent<FakeSpawner>();
    }
    // The level scene name kept in the save store, which a restart and the level panel depend on.
    std::string Stored() { return store->GetString(SaveKeys::kLevelSceneName); }
};

TEST_F(EndPanelsTest, AWinUnlocksTheNextLevelOnlyTheFirstTime) {
    // The number of unlocked levels grows only when the level played is the newest one: playing 3
    // with 3 unlocked gives 4, while replaying 2 leaves 3.
    struct Case {
        const char* name;
        int tempLevelId, levels, expectLevels;
    } cases[] = {{"first win of the newest level", 3, 3, 4}, {"a replayed win", 2, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet().SetLevels(c.levels);
        wallet().tempLevelId = c.tempLevelId;
        // Without this, the second case could pass on messages left over from the first.
        host.ClearSent();
        ui().ShowPanel<WinPanel>();
        Step(kFrame);
        EXPECT_EQ(wallet().Levels(), c.expectLevels);
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_EQ(host.LastSent("onReqOperate"), "3");
        EXPECT_EQ(host.LastSent("TestADShowNative"), "103");
        ui().HidePanel<WinPanel>();
        // Gives the hidden panel time to go away. Time is then set running by hand, so that the
        // next case has to see its own panel stop it.
        Step(0.6f);
        Time::SetTimeScale(1);
    }
}

// The mission spawner has already counted level 2 up to 3 when it shows the win panel; a loss
// leaves the level where it was.
TEST_F(EndPanelsTest, TheEndPanelsNameTheLevelJustPlayed) {
    struct Case {
        const char* panel;
        const char* expect;
    } cases[] = {{"WinPanel", "Level 2"}, {"LostPanel", "Level 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        // Both cases start from the same counter, so the win panel has to show 3 - 1 = 2 while the
        // loss panel shows 3 as it stands.
        Static::level = 3;
        Static::numKilledEnemy = 7;
        ui().ShowPanel(c.panel);
        Step(kFrame);
        const std::string stats = std::string("UICanvas/") + c.panel + "/Frame/Dialog/Stats/";
        EXPECT_EQ(TextAt(stats + "Level/Text"), c.expect);
        EXPECT_EQ(TextAt(stats + "Kills/Text"), "Kills 7");
        ui().HidePanel(c.panel);
        Step(0.6f);
        Time::SetTimeScale(1);
    }
}

TEST_F(EndPanelsTest, ALossInTheEndlessModeIsAGameOverNotAFailedMission) {
    struct Case {
        bool mission;
        const char* title;
    } cases[] = {{true, "Mission failed"}, {false, "Game over"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Only the mode differs between the two cases, and it is set before the panel is shown.
        Static::isMissionMode = c.mission;
        ui().ShowPanel<LostPanel>();
        Step(kFrame);
        EXPECT_EQ(TextAt("UICanvas/LostPanel/Frame/Dialog/Ribbon/Title"), c.title);
        ui().HidePanel<LostPanel>();
        Step(0.6f);
        Time::SetTimeScale(1);
    }
}

TEST_F(EndPanelsTest, WithNoBrawnRestartAndNextOpenOnlyTheBrawnPanelAndTheLevelStaysFrozen) {
    // Values that a restart or a next level would visibly change: paying for Next would move
    // tempLevelId from 2 to 3, and a reset would bring the score from 40 to 0. Finding them
    // untouched shows that the brawn is checked before anything else happens.
    wallet().SetBrawns(0);
    wallet().tempLevelId = 2;
    Static::score = 40;
    struct Case {
        const char* panel;
        const char* button; // path below the panel
    } cases[] = {{"WinPanel", "Frame/Dialog/Next"}, {"WinPanel", "Frame/Dialog/Restart"},
                 {"LostPanel", "Frame/Dialog/Restart"}, {"PausePanel", "Frame/Dialog/Restart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.button);
        // Each case must log its own brawn panel, not match the line of an earlier one.
        log.Clear();
        ui().ShowPanel(c.panel);
        Step(kFrame);
        Tap(std::string("UICanvas/") + c.panel + "/" + c.button);
        Step(kFrame);
        EXPECT_TRUE(log.Contains("show BrawnPanel"));
        EXPECT_EQ(Time::TimeScale(), 0) << "a paused player is not shot behind the brawn panel";
        EXPECT_EQ(wallet().Brawns(), 0);
        EXPECT_EQ(wallet().tempLevelId, 2);
        EXPECT_EQ(Static::score, 40) << "nothing is reset";
        EXPECT_EQ(world.sceneName(), "scene01a");
        EXPECT_EQ(ui().Find("LoadPanel"), nullptr);
        ui().HidePanel(c.panel);
        Step(0.6f);
    }
}

// Follows a paid Next from the tap to the level choice. The purse goes from 5 to 4, the chosen
// level from 1 to 2, and the state of the finished run returns to its starting values, all within
// the tap and before any further frame.
TEST_F(EndPanelsTest, NextPaysABrawnThenResetsTheGameAndGoesToTheLevelChoice) {
    wallet().tempLevelId = 1;
    Static::score = 120;
    Static::level = 4;
    Static::numGrenade = 0;
    ui().ShowPanel<WinPanel>();
    Step(kFrame);
    Tap("UICanvas/WinPanel/Frame/Dialog/Next");
    EXPECT_EQ(wallet().Brawns(), 4);
    EXPECT_EQ(wallet().tempLevelId, 2);
    EXPECT_EQ(Static::score, 0);
    EXPECT_EQ(Static::level, 1);
    EXPECT_EQ(Static::numGrenade, kStartGrenades);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Static::sceneName, "selectlevel");
    EXPECT_NE(ui().Find("LoadPanel"), nullptr);
    // Answers the load panel's picture request with nothing after the separator, then steps long
    // enough for the loading to finish and the scene to change.
    host.Answer("callImgArr", "2_Qvr_");
    Step(3.5f);
    EXPECT_EQ(world.sceneName(), "selectlevel");
}

// The tap itself pays, stores the current scene's name and sets time running. The scene changes a
// frame later, to the relay scene and not straight back to the level.
TEST_F(EndPanelsTest, RestartStoresThisLevelPaysABrawnAndRelays) {
    ui().ShowPanel<LostPanel>();
    Step(kFrame);
    Tap("UICanvas/LostPanel/Frame/Dialog/Restart");
    EXPECT_EQ(wallet().Brawns(), 4);
    EXPECT_EQ(Stored(), "scene01a");
    EXPECT_EQ(Time::TimeScale(), 1);
    Step(kFrame);
    EXPECT_EQ(world.sceneName(), "LoadScene");
}

TEST_F(EndPanelsTest, HomeRunsTimeAgainAndGoesThroughTheHomeRelay) {
    ui().ShowPanel<PausePanel>();
    Step(kFrame);
    Tap("UICanvas/PausePanel/Frame/Dialog/Home");
    // Checked before the next frame, so time already runs when the scene changes.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(host.LastSent("ADShowNative"), "106");
    Step(kFrame);
    EXPECT_EQ(world.sceneName(), "LoadHomeScene");
}

// Showing a panel that is already up returns the same object and adds none, yet runs the show
// steps again: each message is counted twice while the panel count stays at 1.
TEST_F(EndPanelsTest, ASecondLossShowsTheSameInstanceAndRepeatsItsShowSteps) {
    LostPanel* first = ui().ShowPanel<LostPanel>();
    Step(kFrame);
    LostPanel* second = ui().ShowPanel<LostPanel>();
    EXPECT_EQ(first, second);
    EXPECT_EQ(host.CountSent("onReqOperate"), 2);
    EXPECT_EQ(host.CountSent("TestADShowNative"), 2);
    EXPECT_EQ(ui().panelCount(), 1u);
}

TEST_F(EndPanelsTest, PauseStopsTheSpawnerTheSceneHasWhateverTheMode) {
    // The first two cases pair a spawner with the mode it does not belong to, so the pause has to
    // go by what is in the scene.
    struct Case {
        const char* spawner;
        bool missionMode;
    } cases[] = {{"SpawEnemyMission", false}, {"SpawEnemy", true}, {"SpawEnemyMission", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spawner);
        EnterBareLevel("scene01a");
        Static::isMissionMode = c.missionMode;
        FakeSpawner* spawner = AddSpawner(c.spawner);
        ui().ShowPanel<PausePanel>();
        Step(kFrame);
        EXPECT_EQ(spawner->pauses, 1);
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_EQ(Stored(), "scene01a") << "stored when the panel is set up";
        // Neither ten minutes of wall clock nor a second of frames may bring the spawner another
        // message, which the two counts after Resume confirm.
        clock.Advance(600); // longer than a mission
        Step(1.0f);
        ui().GetPanel<PausePanel>()->Resume();
        EXPECT_EQ(spawner->continues, 1);
        EXPECT_EQ(spawner->pauses, 1);
        // The panel outlives Resume for a moment, so its absence is checked only after 0.6
        // seconds.
        Step(0.6f);
        EXPECT_EQ(ui().Find("PausePanel"), nullptr);
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

TEST_F(EndPanelsTest, TheLossZoneLosesOnlyForThePlayer) {
    // The player has to come last: the loss panel stays up once shown, and any case after it that
    // expects no panel would fail.
    struct Case {
        const char* name;
        int layer;
        const char* tag;
        bool loses;
    } cases[] = {{"a bullet", kPlayerBulletLayer, "Untagged", false},
                 {"a pickup", kPickupLayer, "Untagged", false},
                 {"an enemy bullet", kEnemyBulletLayer, "Untagged", false},
                 {"the player", kPlayerLayer, "Player", true}};
    SceneObject* zone = world.CreateObject("River");
    zone->AddComponent<BoxCollider>();
    GameLost* lost = zone->AddComponent<GameLost>();
    // The test never sets this layer, so adding GameLost is what moves the zone onto it.
    EXPECT_EQ(zone->layer(), kLossZoneLayer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two separate guards are tested. The collision matrix should keep everything but the
        // player out of the zone, and the direct call below goes past the matrix to check that the
        // handler refuses the others as well.
        EXPECT_EQ(Physics::GetIgnoreLayerCollision(kLossZoneLayer, c.layer), !c.loses);
        SceneObject* who = world.CreateObject(c.name);
        who->SetLayer(c.layer);
        who->SetTag(c.tag);
        lost->OnTriggerEnter(who->AddComponent<BoxCollider>());
        EXPECT_EQ(ui().Find("LostPanel") != nullptr, c.loses);
    }
}

TEST_F(EndPanelsTest, TheLevelPanelSpendsNothingWithoutAStoredLevelAndItsArrowsWrap) {
    // Marks the first launch as done, the same key the main menu sets after its first-run grants.
    store->SetInt(SaveKeys::kFirstTestValue, 1);
    wallet().SetLevels(3);
    LevelPanel* panel = ui().ShowPanel<LevelPanel>();
    Step(kFrame);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->pages.size(), 2u);
    // Button i stands for level i + 1, so with three levels unlocked the buttons 0 to 2 can be
    // pressed and 3 and 4 cannot.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->levelButtons[size_t(i)]->GetComponent<Button>()->interactable, i < 3) << i;

    // The stored scene name is needed before anything is paid: the purse stays at 5 and the log
    // names the missing key.
    panel->GetClickLevelID(2);
    EXPECT_EQ(wallet().Brawns(), 5) << "no level scene stored: nothing spent";
    EXPECT_TRUE(log.Contains("LevelSceneName"));

    panel->PagePrev();
    EXPECT_EQ(panel->pageIndex, 1) << "wraps from the first page to the last";
    EXPECT_TRUE(panel->pages[1]->activeSelf());
    EXPECT_FALSE(panel->pages[0]->activeSelf());
    // Going forward from index 1, the last of two pages, comes round to 0.
    panel->PageNext();
    EXPECT_EQ(panel->pageIndex, 0);

    panel->GetClickLevelID(5);
    EXPECT_EQ(wallet().Brawns(), 5) << "a locked level";

    // With a level stored, the purse decides. At 0 brawns the click opens the brawn panel and
    // tempLevelId stays 1; at 2 it pays one, leaving 1, and only then moves tempLevelId to 2.
    store->SetString(SaveKeys::kLevelSceneName, "scene01a");
    wallet().SetBrawns(0);
    panel->GetClickLevelID(2);
    EXPECT_TRUE(log.Contains("show BrawnPanel"));
    EXPECT_EQ(wallet().tempLevelId, 1);
    wallet().SetBrawns(2);
    panel->GetClickLevelID(2);
    EXPECT_EQ(wallet().Brawns(), 1);
    EXPECT_EQ(wallet().tempLevelId, 2);
    Step(kFrame);
    EXPECT_EQ(world.sceneName(), "LoadScene");
}

} // namespace
} // namespace ps::game::test
