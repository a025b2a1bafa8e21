// The classic menu and the classic in-game canvas: a fresh install's settings, the sliders stored,
// pause and continue against the level's spawner, next mission and back to the menu.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/input/Input.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/DesktopWeaponKeys.h"
#include "game/ui/UIManager.h"
#include "game/menus/CanvasMenu.h"
#include "game/menus/CanvasScript.h"
#include "game/menus/ClassicFlow.h"
#include "tests/game/menus/MenuFixture.h"

namespace ps::game::test {
namespace {

// Stands in for the level's spawner and measures running time, so a test can tell whether pause
// and continue reached it. The time is the sum of the finished stretches plus, while running, the
// stretch since the last start.
class ClockedSpawner : public Behaviour {
public:
    static void Describe(TypeBuilder<ClockedSpawner>&) {}
    static void DeclareMessages(MessageTable& t) {
        // The handlers are bound by message name, so these strings have to match what the canvas
        // sends.
        t.On("pauseEvent", &ClockedSpawner::pauseEvent);
        t.On("continueEvent", &ClockedSpawner::continueEvent);
    }
    PS_MESSAGES(ClockedSpawner)
    // Seconds of the wall clock counted while running, like the mission and wave timers.
    double Counted() const { return counted + (paused ? 0 : Clock::Current().Now() - since); }
    // Banks the elapsed time before the flag is set: Counted() leaves out the running stretch once
    // paused is true, so the other order would lose it. A repeated pause changes nothing, since
    // Counted() then returns the banked time.
    void pauseEvent() {
        counted = Counted();
        paused = true;
    }
    // Starts a new stretch at the present moment, which keeps the paused time out of the sum. It
    // expects a pause before it, because it moves the start without banking what has run.
    void continueEvent() {
        since = Clock::Current().Now();
        paused = false;
    }
    // The start is read when the component is constructed, so the fixture's manual clock has to be
    // installed before a spawner is added.
    double counted = 0, since = Clock::Current().Now();
    bool paused = false;
};

class ClassicTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A function-local static runs its initializer once per process, so the shared registry
        // gets the type a single time however many tests run.
        static bool registered = [] {
            TypeRegistry::Instance().Register<ClockedSpawner>("ClockedSpawner");
            return true;
        }();
        (void)registered;
        // The flag is static and outlives a test, so it is cleared both before and after each one.
        ClassicFlow::on = false;
    }
    void TearDown() override {
        ClassicFlow::on = false;
        // The slider test leaves the listener at 0.2, and the volume is shared by the whole
        // process.
        AudioListener::SetVolume(1);
        MenuFixture::TearDown();
    }
    // Builds the level in the order the tests rely on: the scene, then an object with the given
    // spawner name, then the canvas prefab, then one frame for the canvas to start. Returns null
    // when the prefab cannot be made, so callers assert the result before using it.
    CanvasScript* EnterLevelWithClassicCanvas(const std::string& spawner) {
        EnterBareLevel("scene01a");
        world.CreateObject(spawner)->AddComponent<ClockedSpawner>();
        SceneObject* canvas = Resources::Instantiate("Prefabs/ClassicCanvas");
        EXPECT_NE(canvas, nullptr);
        Step(kFrame);
        return canvas ? canvas->GetComponent<CanvasScript>() : nullptr;
    }
};

TEST_F(ClassicTest, AFreshInstallStartsAtHalfSensitivityHalfVolumeAndAutoFireOn) {
    // Starting values that differ from the expected ones, so the checks prove that entering the
    // menu sets them: sensitivity goes from 0.9 to 0.5 and the level from 4 to 1. Auto fire is
    // checked only once the level's canvas is up.
    Static::sensitivity = 0.9f;
    Static::autoFire = false;
    Static::level = 4;
    Enter("classicmenu");
    EXPECT_FLOAT_EQ(Static::sensitivity, 0.5f);
    EXPECT_FLOAT_EQ(world.Find("CanvasMenu")->GetComponent<CanvasMenu>()->volume, 0.5f);
    EXPECT_EQ(Static::level, 1) << "the classic menu starts a new game";
    CanvasScript* script = EnterLevelWithClassicCanvas("SpawEnemy");
    ASSERT_NE(script, nullptr);
    EXPECT_TRUE(Static::autoFire);
    EXPECT_TRUE(world.FindPath("ClassicCanvas/Toggle")->GetComponent<Toggle>()->isOn);
}

TEST_F(ClassicTest, TheSlidersAndTheToggleStoreTheirValues) {
    Enter("classicmenu");
    CanvasMenu* menu = world.Find("CanvasMenu")->GetComponent<CanvasMenu>();
    menu->showSetting();
    EXPECT_TRUE(Active("Canvas2/Setting"));
    // Slider is the volume and Slider2 the sensitivity. Each change has to reach both the save
    // store and the live value.
    world.FindPath("Canvas2/Setting/Box/Slider")->GetComponent<Slider>()->SetValue(0.2f);
    world.FindPath("Canvas2/Setting/Box/Slider2")->GetComponent<Slider>()->SetValue(0.8f);
    EXPECT_FLOAT_EQ(store->GetFloat(SaveKeys::kVolume), 0.2f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.2f);
    EXPECT_FLOAT_EQ(store->GetFloat(SaveKeys::kSensitivity), 0.8f);
    EXPECT_FLOAT_EQ(Static::sensitivity, 0.8f);
    // Checked while the settings are still open: the values are saved as the sliders move, not
    // when the box closes.
    EXPECT_FALSE(store->HasUnsaved());
    menu->backMenuFromSetting();
    EXPECT_FALSE(Active("Canvas2/Setting"));
    menu->showQuitDialog();
    EXPECT_TRUE(Active("Canvas/QuitDlg"));
    menu->clickRate();
    EXPECT_FALSE(Active("Canvas/QuitDlg"));

    CanvasScript* script = EnterLevelWithClassicCanvas("SpawEnemy");
    world.FindPath("ClassicCanvas/Toggle")->GetComponent<Toggle>()->SetIsOn(false);
    EXPECT_FALSE(Static::autoFire);
    // The default passed here is 1, so a key that was never written would read as 1 and fail. Only
    // a stored 0 passes.
    EXPECT_EQ(store->GetInt(SaveKeys::kAutoFire, 1), 0);
    (void)script;
}

TEST_F(ClassicTest, PauseAndContinueKeepTheMissionTimeAndTheWaveTimers) {
    for (const char* spawner : {"SpawEnemyMission", "SpawEnemy"}) {
        SCOPED_TRACE(spawner);
        // Pairs each spawner with the opposite mode: SpawEnemyMission runs with mission mode off
        // and SpawEnemy with it on. A canvas that looked up the spawner by mode would miss it.
        Static::isMissionMode = std::string(spawner) == "SpawEnemy"; // the mode does not pick the spawner
        CanvasScript* script = EnterLevelWithClassicCanvas(spawner);
        ASSERT_NE(script, nullptr);
        auto* timer = world.Find(spawner)->GetComponent<ClockedSpawner>();
        // The spawner runs 30 seconds, is paused for 600 and continues with no time added. Its
        // count must be 30; a pause that never arrived would give 630.
        clock.Advance(30);
        script->clickPause();
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_TRUE(Active("ClassicCanvas/PauseDlg"));
        clock.Advance(600);
        Step(0.5f);
        script->clickContinue();
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(Active("ClassicCanvas/PauseDlg"));
        EXPECT_NEAR(timer->Counted(), 30, 1e-6);
    }
}

// One rule for P and the gamepad's Start (the player's desktop keys): the classic dialog while the
// level's classic canvas takes the pause and is active (after the classic menu), else the pause
// panel, which a second press leaves alone.
TEST_F(ClassicTest, PAndStartPauseOnTheClassicCanvasOnlyWhenItIsActive) {
    struct Case {
        const char* name;
        bool classicFlow, canvasActive, gamepad;
        bool classicPauses; // else the pause panel opens
    };
    // The classic dialog is expected only where the flow flag and the active canvas are both true;
    // the input device makes no difference.
    const Case cases[] = {
        {"classic flow, P", true, true, false, true},
        {"classic flow, Start", true, true, true, true},
        {"panel flow, P", false, true, false, false},
        {"panel flow, Start", false, true, true, false},
        {"classic flow, its canvas hidden, P", true, false, false, false},
    };
    RegisterCombatTypes(); // the HUD the pause panel opens over
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassicFlow::on = c.classicFlow;
        CanvasScript* script = EnterLevelWithClassicCanvas("SpawEnemyMission");
        ASSERT_NE(script, nullptr);
        // The game panel is the HUD under the pause panel, and the object made next carries the
        // component that reads the keys.
        ASSERT_TRUE(UIManager::Instance().ShowPanel("GamePanel"));
        world.CreateObject("Player")->AddComponent<DesktopWeaponKeys>();
        // The canvas is deactivated, not destroyed, so script stays valid for the paused() checks
        // below.
        if (!c.canvasActive) script->gameObject()->SetActive(false);
        Step(kFrame);
        // One press is a frame with the input down and a frame with it up. Without the release,
        // the second press would be no more than a held key.
        auto press = [&] {
            if (c.gamepad) Input::FeedGamepadButton(GamepadButton::Start, true);
            else Input::FeedKey("p", true);
            Step(kFrame);
            if (c.gamepad) Input::FeedGamepadButton(GamepadButton::Start, false);
            else Input::FeedKey("p", false);
            Step(kFrame);
        };
        press();
        EXPECT_EQ(script->paused(), c.classicPauses);
        EXPECT_EQ(UIManager::Instance().IsAlive("PausePanel"), !c.classicPauses);
        press();
        EXPECT_FALSE(script->paused()) << "a second press continues the classic dialog";
        EXPECT_EQ(UIManager::Instance().IsAlive("PausePanel"), !c.classicPauses) << "and leaves the panel alone";
        // In the other cases the pause panel is still open here and keeps time stopped.
        if (c.classicPauses) {
            EXPECT_EQ(Time::TimeScale(), 1);
        }
        // Clears up for the next case: the panel is hidden, time runs again, and a second of
        // frames lets the panel disappear. The assert stops the test if it is still alive, since
        // the next case would then find an old panel.
        UIManager::Instance().HidePanel("PausePanel");
        Time::SetTimeScale(1);
        Step(1.0f);
        ASSERT_FALSE(UIManager::Instance().IsAlive("PausePanel"));
    }
}

// The HUD's touch buttons lie on a canvas above the classic dialog: paused, they are neither drawn
// nor pressed; continuing brings them back.
TEST_F(ClassicTest, TheClassicDialogTakesTheHudsTouchButtonsAwayUntilItContinues) {
    RegisterCombatTypes();
    ClassicFlow::on = true;
    CanvasScript* script = EnterLevelWithClassicCanvas("SpawEnemyMission");
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(UIManager::Instance().ShowPanel("GamePanel"));
    // Gives the panel a second to settle, so the alpha and interaction read below change because
    // of the dialog alone.
    Step(1.0f);
    SceneObject* attack = world.FindPath("UICanvas/GamePanel/Attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(CanvasGroup::AllowsInteraction(attack));
    script->clickPause();
    // Read straight after the call with no frame between, so the buttons must be gone as soon as
    // the dialog opens.
    EXPECT_EQ(CanvasGroup::AlphaOf(attack), 0);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(attack));
    script->clickContinue();
    EXPECT_EQ(CanvasGroup::AlphaOf(attack), 1);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(attack));
}

TEST_F(ClassicTest, NextMissionGoesToTheLevelChoiceAtLevelOneAndBackMenuRunsTime) {
    // Starts at level 3 and paused, so both the return to level 1 and the restored time scale are
    // real changes.
    CanvasScript* script = EnterLevelWithClassicCanvas("SpawEnemyMission");
    Static::level = 3;
    script->clickPause();
    script->clickNextMission();
    EXPECT_EQ(Static::level, 1);
    EXPECT_EQ(Static::sceneName, "selectlevel");
    EXPECT_EQ(Time::TimeScale(), 1);
    // Static::sceneName already holds the destination, while the world itself first passes through
    // the loading scene, which shows up a frame later.
    Step(kFrame);
    EXPECT_EQ(world.sceneName(), "loading");

    // Builds a second level because the first was left for the loading scene; script has to be
    // fetched again with it.
    script = EnterLevelWithClassicCanvas("SpawEnemy");
    script->clickPause();
    script->clickBackMenu();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Static::sceneName, "menu");
}

} // namespace
} // namespace ps::game::test
