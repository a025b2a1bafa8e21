// The layout on a real level's HUD: saved in one run and applied in another level of the next
// run, the move stick's touch area following a stick moved to the other side, the look stick
// taking the look settings, and the touch HUD hidden while a gamepad is in use.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiSystem.h"
#include "game/hudlayout/HudLayoutApplier.h"
#include "game/hudlayout/HudLayoutPanel.h"
#include "game/hudlayout/HudLayoutStore.h"
#include "game/hudlayout/PlaySettings.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/ui/UIManager.h"
#include "shells/common/GameRuntime.h"

using namespace ps;
using namespace ps::game;
using namespace ps::shell;

namespace {

// Runs the real game headless on a save file in a temporary directory. Every Start within a test
// opens the same file, which is how a second game finds what the first one saved.
struct HudLayoutLevelTest : ::testing::Test {
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's save files.
        dir = std::filesystem::temp_directory_path() / ("ps-hudlayout-test-" + std::to_string(::getpid()));
        // Ids are reused, so a directory left by an earlier process is removed first; a stale
        // store would change the defaults the tests start from.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        std::filesystem::remove_all(dir);
    }
    void Start(GameRuntime& game, const std::string& scene) {
        // One process starts several games in turn, so loader state from the previous one is
        // dropped before the next begins.
        SceneLoader::ResetForTests();
        Options o;
        o.headless = true;
        o.scene = scene;
        o.savePath = (dir / "store.db").string();
        std::string error;
        ASSERT_TRUE(game.Start(o, host, error)) << error;
        // The current settings are shared by the whole process, so they are read again once this
        // game's store is open.
        PlaySettings::ReloadCurrent();
        // A third of a second of game time, for the level to put up its HUD and the saved layout
        // to be applied.
        for (int i = 0; i < 20; ++i) game.Step(1 / 60.f);
    }
    // The screen centre of an object's rectangle (pixels, y down).
    static Vec2 Centre(SceneObject* o) {
        // Rectangles are worked out by the UI pass, so without this the corners could date from
        // before the latest change.
        if (UiSystem* ui = o->world().GetSystem<UiSystem>()) ui->EnsureFresh();
        Vec2 c[4];
        o->GetComponent<LayoutRect>()->GetScreenCorners(c);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre.
        return (c[0] + c[2]) * 0.5f;
    }
    static SceneObject* HudButton(const char* name) {
        // Null while the level shows no HUD panel; the callers assert on the result before using
        // it.
        BasePanel* panel = UIManager::Instance().Find("GamePanel");
        return panel ? panel->owner()->Find(name) : nullptr;
    }
    std::filesystem::path dir;
    FakeHost host;
};

TEST_F(HudLayoutLevelTest, SavedInOneRunAppliedInAnotherLevel) {
    const Vec2 pixels{float(Screen::width()), float(Screen::height())};
    Vec2 attackBefore;
    {
        GameRuntime game;
        Start(game, "scene01a");
        SceneObject* attack = HudButton("Attack");
        ASSERT_NE(attack, nullptr) << "the level shows the HUD panel";
        attackBefore = Centre(attack);
        const Vec2 canvas = HudLayoutApplier::CanvasUnits(attack);
        // The two sizes do different jobs: the pixels choose which window shape's layout is
        // loaded, and the canvas units are what the controls are measured in.
        HudLayout layout = HudLayoutStore::Load(game.store(), pixels, canvas);
        // Centres are fractions of the canvas with y up, so 0.4 here is 0.6 of the height in the
        // y-down pixels checked below: 432 on a screen 720 high.
        layout.Place(*layout.Find("Attack"), {0.5f, 0.4f}, canvas, 0);
        layout.Find("Attack")->opacity = 0.5f;
        // Mirroring turns x into 1 - x, so Attack, placed at 0.5, stays in the middle while the
        // sticks change sides.
        layout.Mirror(); // the move stick to the right
        HudLayoutStore::Save(game.store(), pixels, layout);
        PlaySettings s = PlaySettings::Current();
        s.invertLook = true;
        s.sensitivity = 1;
        s.moveStickMode = JoystickType::Floating;
        s.Save(game.store());
        game.Step(1 / 60.f);
        EXPECT_NEAR(Centre(attack).x, pixels.x * 0.5f, 1) << "the live HUD takes a saved layout at once";
        game.Shutdown();
    }
    GameRuntime game;
    Start(game, "scene02a");
    ASSERT_EQ(game.world().sceneName(), "scene02a");
    SceneObject* attack = HudButton("Attack");
    ASSERT_NE(attack, nullptr);
    const Vec2 c = Centre(attack);
    EXPECT_NEAR(c.x, pixels.x * 0.5f, 1);
    EXPECT_NEAR(c.y, pixels.y * 0.6f, 1); // 0.4 up from the bottom
    // Rules out a pass by chance, where Attack sat in the middle by default and no layout was
    // applied.
    EXPECT_GT(std::abs(c.x - attackBefore.x), 50);
    EXPECT_FLOAT_EQ(attack->GetComponent<CanvasGroup>()->alpha, 0.5f);

    SceneObject* move = game.world().FindWithTag("Move");
    ASSERT_NE(move, nullptr);
    auto* stick = move->GetComponent<VariableJoystick>();
    ASSERT_NE(stick, nullptr);
    // The drawn base and the touch area are separate rectangles; a base moved without its area
    // would show a stick that does not answer where it is seen, so both are checked.
    const Vec2 base = Centre(stick->background->owner());
    EXPECT_GT(base.x, pixels.x * 0.5f) << "mirrored: the move stick on the right";
    EXPECT_EQ(stick->joystickType, JoystickType::Floating);
    const Vec2 area = Centre(move);
    EXPECT_GT(area.x, pixels.x * 0.5f) << "its touch area went with it";
    SceneObject* info = move->transform().parent()->gameObject()->Find("InfoPanel");
    ASSERT_NE(info, nullptr);
    EXPECT_GT(Centre(info).x, pixels.x * 0.5f) << "the level and score swapped sides with the stick";

    auto* look = game.world().FindWithTag("Shoot")->GetComponent<VariableJoystickShoot>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(look->invertLook);
    // Sensitivity 1 gives 1.75 where the default gives 1, so this value can only come from the
    // saved setting.
    EXPECT_FLOAT_EQ(look->lookFactor, 1.75f);
    EXPECT_LT(Centre(look->owner()).x, pixels.x * 0.5f) << "the look area on the left";
    game.Shutdown();
}

TEST_F(HudLayoutLevelTest, AGamepadHidesTheTouchHudUntilTheNextTouch) {
    GameRuntime game;
    Start(game, "scene01a");
    SceneObject* attack = HudButton("Attack");
    ASSERT_NE(attack, nullptr);
    SceneObject* hook = game.world().Find("HudLayout");
    ASSERT_NE(hook, nullptr) << "every level gets its applier";
    auto* applier = hook->GetComponent<HudLayoutApplier>();
    Input::FeedGamepadConnected(true, "pad");
    // Press and release each get a step of their own, so the game sees both changes.
    Input::FeedGamepadButton(GamepadButton::A, true);
    game.Step(1 / 60.f);
    Input::FeedGamepadButton(GamepadButton::A, false);
    game.Step(1 / 60.f);
    EXPECT_TRUE(applier->touchHudHidden());
    EXPECT_EQ(CanvasGroup::AlphaOf(attack), 0.f);
    // The button keeps its rectangle while hidden, so its centre still gives a point to touch.
    const Vec2 at = Centre(HudButton("JumpBtn"));
    Input::FeedTouch(3, TouchPhase::Began, at);
    game.Step(1 / 60.f);
    Input::FeedTouch(3, TouchPhase::Ended, at);
    game.Step(1 / 60.f);
    EXPECT_FALSE(applier->touchHudHidden());
    EXPECT_GT(CanvasGroup::AlphaOf(attack), 0.f);
    // Input is shared by the whole process, and a pad left connected would carry over into the
    // next test.
    Input::FeedGamepadConnected(false);
    game.Shutdown();
}

TEST_F(HudLayoutLevelTest, TheEditorHoldsShapesInsideShowsOverlapsAndSavesOnDone) {
    GameRuntime game;
    Start(game, "scene01a");
    auto* editor = UIManager::Instance().ShowPanel<HudLayoutPanel>();
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 90; ++i) game.Step(1 / 60.f); // past the pop-in
    // A reference to a shared value: it is set to 40 for the drags here and put back to 0 at the
    // end, so later tests see no inset.
    HudLayoutStore::safeInset() = 40;
    // A reference into the panel, so each drag below shows in it at once. The editor's calls take
    // a control's index, found here as its distance from the start of the array.
    const HudLayout& l = editor->layout();
    const int attack = int(l.Find("Attack") - l.controls.data());
    const int jump = int(l.Find("JumpBtn") - l.controls.data());
    const Vec2 px{float(Screen::width()), float(Screen::height())};
    const Vec2 canvas = editor->CanvasUnits();
    struct Case {
        const char* name;
        Vec2 to; // pixels, y down
    } cases[] = {{"off the right", {px.x + 500, px.y * 0.5f}}, {"off the bottom left", {-300, px.y + 300}},
                 {"under the left inset", {2, px.y * 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Grabbed at its centre, so the drag target is where the centre would go if nothing held
        // the control back.
        const Vec2 from = Centre(editor->ShapeOf(attack));
        editor->Grab(attack, from);
        editor->DragTo(attack, c.to);
        editor->Drop(attack);
        game.Step(1 / 60.f);
        const HudRect r = l.RectOf(l.controls[attack], canvas);
        // The inset narrows only the left and right: x has to stay between 40 and the width less
        // 40, while y may reach the canvas edges. The half unit allows for rounding.
        EXPECT_GE(r.min.x, 40 - 0.5f);
        EXPECT_LE(r.max.x, canvas.x - 40 + 0.5f);
        EXPECT_GE(r.min.y, -0.5f);
        EXPECT_LE(r.max.y, canvas.y + 0.5f);
        // The shape drawn where the layout says.
        const Vec2 drawn = Centre(editor->ShapeOf(attack));
        // Scales the centre from canvas units to pixels. Only x is compared, as it needs no flip
        // between y up and y down.
        EXPECT_NEAR(drawn.x, (r.min.x + r.max.x) * 0.5f * px.x / canvas.x, 1.5f);
    }
    // Checked before the drag, so the overlap found afterwards is known to come from it.
    EXPECT_FALSE(editor->ShownOverlapping(jump));
    editor->Grab(jump, Centre(editor->ShapeOf(jump)));
    editor->DragTo(jump, Centre(editor->ShapeOf(attack)));
    editor->Drop(jump);
    EXPECT_TRUE(editor->ShownOverlapping(jump));
    // An overlap marks both controls, the one that was left alone as well as the one that was
    // dragged.
    EXPECT_TRUE(editor->ShownOverlapping(attack));
    const Color red = editor->overlapColor;
    // Reads the colour on the drawn shape, so the warning is shown to the player and not just
    // known to the editor.
    const Color shown = editor->ShapeOf(jump)->GetComponent<Image>()->color;
    EXPECT_EQ(shown.r, red.r);
    EXPECT_EQ(shown.g, red.g);
    editor->editableSettings().frameCap = 30;
    const HudLayout edited = l; // the editor goes with Done
    editor->Done();
    // Closing takes some frames, so the panel is looked up only after a second of game time.
    for (int i = 0; i < 60; ++i) game.Step(1 / 60.f);
    EXPECT_EQ(UIManager::Instance().Find(HudLayoutPanel::kPanelName), nullptr) << "Done closes the editor";
    // Done writes the play settings edited in the panel along with the layout.
    EXPECT_EQ(game.store().GetInt(PlaySettings::kFrameCapKey), 30);
    const HudLayout saved = HudLayoutStore::Load(game.store(), px, canvas);
    // Comparing the JSON texts covers every field that is saved, for all controls at once.
    EXPECT_EQ(saved.ToJson(), edited.ToJson());
    HudLayoutStore::safeInset() = 0;
    game.Shutdown();
}

} // namespace
