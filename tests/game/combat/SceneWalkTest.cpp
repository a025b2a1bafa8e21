// The first mission level as shipped: the scene file, its map and the player walking it headless
// with the desktop controls (W held, the mouse turning the view through the look stick).
#include <algorithm>
#include <cmath>

#include "engine/anim/EffectSystem.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/level/LevelTypes.h"
#include "engine/level/MapLayout.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/HostBridge.h"
#include "game/economy/EconomyTypes.h"
#include "game/menus/MenuTypes.h"
#include "game/combat/DesktopControls.h"
#include "game/combat/GamePanel.h"
#include "game/combat/WeaponManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/UIManager.h"
#include "game/host/HostTypes.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/ui/AudioEffect.h"
#include "game/ui/SoundPaths.h"
#include "tests/game/combat/PlayTypes.h"
#include "tests/game/combat/PlayerFixture.h"

namespace ps::game::test {
namespace {

// Keeps what follows the last slash. With no slash, find_last_of gives npos, and adding 1 wraps it
// to 0, so the whole path is returned.
std::string ClipName(std::string_view path) { return std::string(path.substr(path.find_last_of('/') + 1)); }

// Uses the shipped level in place of the base fixture's built world: SetUp points the inherited
// player and controller at the objects the scene made, and the tests then drive them through fed
// input and whole frames.
class SceneWalkTest : public PlayerFixture {
protected:
    // The order matters: types, host, systems and language are in place before a scene is loaded,
    // because the scene's objects are made from them and start up with them.
    void SetUp() override {
        PlayerFixture::SetUp();
        RegisterPlayTypes();
        RegisterLevelTypes();
        RegisterMenuTypes();  // the level's classic canvas
        RegisterEconomyTypes(); // the outfit the player wears
        RegisterHostTypes();
        HostBridge::SetCurrent(&host);
        world.AddSystem<ContentSystem>();
        world.AddSystem<EffectSystem>(); // the pool's dust and blood
        // The loader and the session keep their state outside the world, so it is cleared here or
        // it would carry over from the test before.
        SceneLoader::ResetForTests();
        GameSession::Reset();
        DeviceLanguage::SetOverride(language);
        Input::FeedMousePresent(true);
        // The host receiver comes from the first scene and stays, as in the game.
        Json first = {{"objects", Json::array({{{"name", "ClientIdeMessage"},
                                                {"components", Json::array({{{"type", "ClientIdeMessage"}}})}}})}};
        ASSERT_TRUE(SceneLoader::LoadNow("first", -1, first));
        // Starts capturing after the first scene, so the error count covers the level's load and
        // its first frame.
        LogCapture log;
        ASSERT_TRUE(SceneLoader::LoadSceneNow("scene01a"));
        world.Frame(1 / 60.f);
        ASSERT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
        player = world.FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        controller = player->GetComponent<CNController>();
        // Loaded apart from the scene so that the tests can name places by cell instead of by
        // coordinates.
        ASSERT_TRUE(LoadMapLayout("scene01a", map));
    }
    // Capture, language and host are static and outlive the fixture. The host above all must be
    // unset here, since the bridge points at a member that is destroyed with the test.
    void TearDown() override {
        DesktopControls::SetPointerCaptured(false);
        DeviceLanguage::ClearOverride();
        HostBridge::SetCurrent(nullptr);
        PlayerFixture::TearDown();
    }
    Vec3 Cell(int col, int row) const { return map.CellCentre(col, row); }

    MapLayout map;
    FakeHost host;
    // SetUp reads this before loading, so a derived fixture has to change it before calling the
    // base SetUp.
    const char* language = "en";
};

class SceneWalkChineseTest : public SceneWalkTest {
protected:
    void SetUp() override {
        language = "zh";
        SceneWalkTest::SetUp();
    }
};

TEST_F(SceneWalkChineseTest, TheHudSpeaksTheDeviceLanguage) {
    EXPECT_EQ(LanguageManager::mLanguage, Language::Chinese);
    EXPECT_EQ(Label(CNController::textLevel), "关卡 1");
    EXPECT_EQ(Label(CNController::textScore), "分数：0");
    EXPECT_EQ(Label(CNController::textHP), "800/800");
}

// These values come from the shipped data, so a change to the scene, the prefabs or the English
// texts can fail this test without a change in code.
TEST_F(SceneWalkTest, TheHudStartsAtLevelOneWithFullHealth) {
    EXPECT_EQ(Label(CNController::textLevel), "Level 1");
    EXPECT_EQ(Label(CNController::textScore), "Score : 0");
    EXPECT_EQ(Label(CNController::textHP), "800/800");
    ASSERT_NE(controller->joystick.Get(), nullptr);
    EXPECT_NE(controller->imgTarget.Get(), nullptr);
    EXPECT_NE(controller->textToast.Get(), nullptr);
    EXPECT_NE(controller->playerWeapons.Get(), nullptr);
    EXPECT_TRUE(DesktopControls::pointerCaptured()) << "play starts with the pointer captured";
    // The start is compared on x and z; the height is left to the physics.
    Vec3 start = Cell(13, 25);
    EXPECT_NEAR(player->transform().position().x, start.x, 0.01f);
    EXPECT_NEAR(player->transform().position().z, start.z, 0.01f);
}

TEST_F(SceneWalkTest, TheLevelHasItsAudioEffectAndThePlayerItsOwnDeathSound) {
    SceneObject* effects = world.Find("AudioEffect");
    ASSERT_NE(effects, nullptr) << "every level places an AudioEffect";
    AudioEffect* effect = effects->GetComponent<AudioEffect>();
    ASSERT_NE(effect, nullptr);
    // Tests the three clips together, so a failure does not tell which one is missing.
    EXPECT_TRUE(effect->clipM4 && effect->clipItem && effect->nextLevel);
    ASSERT_TRUE(controller->die);
    // The lost panel plays its own clip when it comes: death must not play it a second time.
    EXPECT_NE(controller->die->name(), ClipName(SoundPaths::kLost));
    EXPECT_NE(controller->painSound, controller->die);
}

TEST_F(SceneWalkTest, EscapeReleasesThePointerAndAClickCapturesItAgain) {
    std::vector<bool> calls;
    // Records each request to the platform, so the test can check the number and order of calls as
    // well as the final state.
    DesktopControls::SetPointerCaptureHandler([&](bool on) { calls.push_back(on); });
    Input::FeedKey("escape", true);
    world.Frame(1 / 60.f);
    Input::FeedKey("escape", false);
    EXPECT_FALSE(DesktopControls::pointerCaptured());
    Input::FeedMouseMotion({640, 360}, {300, 0});
    world.Frame(1 / 60.f);
    float yaw = player->transform().eulerAngles().y;
    world.Frame(1 / 60.f);
    EXPECT_NEAR(player->transform().eulerAngles().y, yaw, 1e-4f) << "a free pointer does not turn the view";
    Input::FeedMouseButton(0, true, {640, 360});
    world.Frame(1 / 60.f);
    Input::FeedMouseButton(0, false, {640, 360});
    EXPECT_TRUE(DesktopControls::pointerCaptured());
    // Escape gives the false and the click gives the true. A repeated request would show up as an
    // extra entry.
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    // The handler holds a reference to the local list, and TearDown sets the capture again after
    // that list is gone, so it has to be removed here.
    DesktopControls::SetPointerCaptureHandler(nullptr);
}

// Walks a route of cells to the west way-point, steering with the mouse and walking with W.
TEST_F(SceneWalkTest, AScriptedWalkReachesTheWaypointWithoutFallingThroughTheFloor) {
    // From the start at (13, 25) the route goes straight along the column to row 21, then turns a
    // right angle to column 10.
    const Vec3 route[] = {Cell(13, 24), Cell(13, 21), Cell(10, 21)};
    SceneObject* target = world.Find("WaypointPathfinder");
    ASSERT_NE(target, nullptr);
    float lowest = 1e9f;
    // Shared by the three goals: the whole walk has 3000 frames, or 50 seconds, and not each leg.
    int frame = 0;
    SceneObject* rig = world.Find("Player/MainCamera/WeaponAnim/Rig");
    ASSERT_NE(rig, nullptr);
    float bobLow = 1e9f, bobHigh = -1e9f;
    for (const Vec3& goal : route) {
        for (; frame < 3000; ++frame) {
            Vec3 p = player->transform().position();
            lowest = std::min(lowest, p.y);
            // Holds the world's x and z, so to.y below is a z distance.
            Vec2 to{goal.x - p.x, goal.z - p.z};
            if (glm::length(to) < 0.5f) break;
            Vec3 f = player->transform().forward();
            // Both angles use atan2(x, z), which puts zero along +z. DeltaAngle takes the short
            // way round, so a goal just across the wrap does not cause a full turn.
            float turn = DeltaAngle(std::atan2(f.x, f.z) * kRad2Deg, std::atan2(to.x, to.y) * kRad2Deg);
            float step = std::clamp(turn, -4.f, 4.f);
            // Turns at most 4 degrees a frame. Dividing by 0.15 changes degrees into mouse travel,
            // so 4 degrees is about 26.7.
            Input::FeedMouseMotion({640, 360}, {step / 0.15f, 0});
            // Walks when the view is within 15 degrees of the goal, and otherwise turns on the
            // spot. At the right-angle corner that takes about 19 frames, which keeps the path
            // from swinging wide.
            Input::FeedKey("w", std::fabs(turn) < 15);
            world.Frame(1 / 60.f);
            bobLow = std::min(bobLow, rig->transform().localPosition().y);
            bobHigh = std::max(bobHigh, rig->transform().localPosition().y);
        }
    }
    Input::FeedKey("w", false);
    world.Frame(1 / 60.f);
    Vec3 p = player->transform().position();
    Vec3 waypoint = Cell(10, 21);
    // The limit is a little wider than the 0.5 that ends a leg, because one more frame runs after
    // the key is let go.
    EXPECT_LT(glm::length(Vec2(p.x - waypoint.x, p.z - waypoint.z)), 0.6f) << "after " << frame << " frames";
    // Running out of frames ends the loops quietly, so it has to be checked for here.
    EXPECT_LT(frame, 3000);
    EXPECT_GT(lowest, 1.0f) << "the feet stayed on the street";
    EXPECT_TRUE(controller->grounded);
    EXPECT_GT(bobHigh - bobLow, 0.02f) << "walking bobs the gun";
    bool atWaypoint = false;
    // The route's end comes from the map layout and the way-points from the scene; finding a child
    // at the same spot shows that the two agree.
    for (Transform* w : target->transform().children())
        if (glm::length(w->position() - waypoint) < 0.01f) atWaypoint = true;
    EXPECT_TRUE(atWaypoint) << "the route ends on a way-point of the map";
}

TEST_F(SceneWalkTest, SpaceJumpsAndShiftRunsAlongTheView) {
    world.Frame(1 / 60.f);
    Input::FeedKey("space", true);
    world.Frame(1 / 60.f);
    Input::FeedKey("space", false);
    EXPECT_FALSE(controller->grounded);
    // One and a half seconds, enough for the jump to end before the run is measured.
    for (int i = 0; i < 90; ++i) world.Frame(1 / 60.f);
    EXPECT_TRUE(controller->grounded) << "landed";
    Vec3 a = player->transform().position();
    Input::FeedKey("left shift", true);
    for (int i = 0; i < 30; ++i) world.Frame(1 / 60.f); // half a second
    Input::FeedKey("left shift", false);
    Vec3 d = player->transform().position() - a;
    // Half a second at 15 units a second is 7.5. W is not held, so Shift alone moves the player,
    // and the height is left out of the distance.
    EXPECT_NEAR(glm::length(Vec2(d.x, d.z)), 7.5f, 0.4f) << "15 units a second";
}

TEST_F(SceneWalkTest, AGamepadWalksJumpsAndRuns) {
    Input::FeedGamepadConnected(true, "pad");
    Input::FeedGamepadAxis(GamepadAxis::LeftY, 1); // pushed forward (y up)
    Vec3 a = player->transform().position();
    for (int i = 0; i < 30; ++i) world.Frame(1 / 60.f);
    Input::FeedGamepadAxis(GamepadAxis::LeftY, 0);
    // Lets the centred stick take effect, so the walk has ended before the distance is read.
    for (int i = 0; i < 10; ++i) world.Frame(1 / 60.f);
    Vec3 walked = player->transform().position() - a;
    EXPECT_GT(walked.z, 1.5f) << "the left stick pushes the move stick";

    Input::FeedGamepadButton(GamepadButton::B, true); // the second action button
    world.Frame(1 / 60.f);
    Input::FeedGamepadButton(GamepadButton::B, false);
    EXPECT_FALSE(controller->grounded) << "jumped";
    for (int i = 0; i < 90; ++i) world.Frame(1 / 60.f);
    ASSERT_TRUE(controller->grounded);

    // Measured afresh after the landing, so the walk and the jump do not count towards the run.
    a = player->transform().position();
    Input::FeedGamepadButton(GamepadButton::X, true); // the third: run
    for (int i = 0; i < 30; ++i) world.Frame(1 / 60.f);
    Input::FeedGamepadButton(GamepadButton::X, false);
    Vec3 ran = player->transform().position() - a;
    EXPECT_NEAR(glm::length(Vec2(ran.x, ran.z)), 7.5f, 0.4f);
}


// The weapons of the shipped level: the holder, the HUD panel and the fire dispatcher together.
class SceneWeaponsTest : public SceneWalkTest {
protected:
    // The cast gives null if the panel is absent or of another type, which is why the tests assert
    // the result before using it.
    GamePanel* Hud() { return dynamic_cast<GamePanel*>(UIManager::Instance().GetPanel("GamePanel")); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1 / 60.f);
    }
    // The notice can go out under either name, so the two counts are added. The tests compare
    // differences, because loading the level may already have sent some.
    int AdNotices() { return host.CountSent("ADShowNative") + host.CountSent("TestADShowNative"); }
    int FlyingBullets() {
        int n = 0;
        // Idle copies in the pool carry the tag too, so the active ones are counted.
        for (SceneObject* o : world.FindAllWithTag("Bullet")) n += o->activeInHierarchy() ? 1 : 0;
        return n;
    }
};

TEST_F(SceneWeaponsTest, TheHudKnowsTheWeaponInHandAndFiresItThroughTheDispatcher) {
    GamePanel* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(SaveStore::Current().GetString(SaveKeys::kWeaponIndex), "Knife");
    EXPECT_EQ(hud->GunId, "Knife") << "whichever of the HUD and the holder started first";
    SceneObject* holder = world.Find("WeaponAnim");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(WeaponManager::currentWeapon.Get(), world.Find("Player/MainCamera/WeaponAnim/Rig/Knife"));

    int ads = AdNotices();
    hud->ChangeWeapon();
    // Two changes are needed: index 0 is the knife, and the rifle is at index 2.
    hud->ChangeWeapon();
    EXPECT_EQ(hud->GunId, "Ak47");
    EXPECT_EQ(AdNotices(), ads + 2) << "each control tells the in-game ad trigger";
    Frames(100); // the draw
    int before = Static::bullet[1];
    hud->AttackDown();
    EXPECT_EQ(hud->str, "Ak47");
    Frames(61);
    hud->AttackUp();
    // Two weapon changes, one press and one release make four.
    EXPECT_EQ(AdNotices(), ads + 4);
    // 61 frames are just over a second, and the rifle uses about ten rounds in that time. The
    // range allows one either way for where the shots fall between frames.
    EXPECT_GE(before - Static::bullet[1], 9);
    EXPECT_LE(before - Static::bullet[1], 11);
    EXPECT_GT(FlyingBullets(), 0);

    // A switch while attack is held keeps calling the rifle, which is hidden and does nothing.
    hud->AttackDown();
    hud->ChangeWeapon();
    // Read after the switch, so rounds fired on the press itself do not count.
    int after = Static::bullet[1];
    Frames(30);
    EXPECT_EQ(Static::bullet[1], after);
    // The name is taken on the press and kept through the switch, so the held attack still goes to
    // the weapon it began with.
    EXPECT_EQ(hud->str, "Ak47");
    hud->AttackUp();
}

TEST_F(SceneWeaponsTest, TheDesktopAttacksChangesAndLetsGoWithThePointer) {
    GamePanel* hud = Hud();
    ASSERT_NE(hud, nullptr);
    DesktopControls::SetPointerCaptured(true);
    Input::FeedMouseButton(0, true, {640, 360});
    // Input is fed between frames and acted on within one, so the press and the release need a
    // frame each.
    Frames(1);
    EXPECT_TRUE(hud->attackBool);
    Input::FeedMouseButton(0, false, {640, 360});
    Frames(1);
    EXPECT_FALSE(hud->attackBool);

    Input::FeedKey("q", true);
    Frames(1);
    Input::FeedKey("q", false);
    EXPECT_EQ(WeaponManager::currentIndexWeapon, 1);
    Input::FeedMouseWheel({0, 1});
    Frames(1);
    // The key moved the index from 0 to 1, and one wheel step moves it on to 2.
    EXPECT_EQ(WeaponManager::currentIndexWeapon, 2);

    Input::FeedMouseButton(0, true, {640, 360});
    Frames(1);
    ASSERT_TRUE(hud->attackBool);
    // The mouse button is still down here, so the release checked below can come just from the
    // lost capture.
    DesktopControls::SetPointerCaptured(false); // Esc, or the window losing the pointer
    Frames(1);
    EXPECT_FALSE(hud->attackBool) << "a lost capture releases the attack";
    Input::FeedMouseButton(0, false, {640, 360});
}

TEST_F(SceneWeaponsTest, TheRunToggleStaysOnAcrossASwitch) {
    GamePanel* hud = Hud();
    ASSERT_NE(hud, nullptr);
    Frames(10);
    Vec3 a = player->transform().position();
    // No movement key is held in this test, so the toggle alone has to carry the player.
    hud->ToggleRun();
    hud->ChangeWeapon();
    Frames(30);
    Vec3 d = player->transform().position() - a;
    // A full half second of running would cover 7.5 units; 5 leaves room for the start and the
    // switch.
    EXPECT_GT(glm::length(Vec2(d.x, d.z)), 5.f);
    hud->ToggleRun();
    a = player->transform().position();
    Frames(30);
    d = player->transform().position() - a;
    EXPECT_LT(glm::length(Vec2(d.x, d.z)), 0.1f);
}

// The HUD reads "WeaponIndex" as it opens and the holder writes it at its first activation. Whichever
// of the two comes first in a level, the HUD names the weapon in hand, not the one the store held.
TEST_F(SceneWeaponsTest, TheHudNamesTheWeaponInHandWhicheverStartsFirst) {
    std::string text;
    ASSERT_TRUE(Paths::ReadFile(Paths::Assets() + "/scenes/range.json", text));
    const Json range = Json::parse(text);
    for (bool hudFirst : {false, true}) {
        SCOPED_TRACE(hudFirst ? "the HUD opens before the holder starts" : "the holder starts first");
        // Each round edits its own copy, so the second starts from the file's order again.
        Json scene = range;
        Json& objects = scene["objects"];
        auto named = [&](const char* key, const char* value) {
            // Objects without the key count as having an empty string, so the search can pass over
            // them without throwing.
            return std::find_if(objects.begin(), objects.end(),
                                [&](const Json& o) { return o.value(key, std::string()) == value; });
        };
        auto gameScene = named("name", "GameScene"); // it opens the HUD when it is made
        ASSERT_NE(gameScene, objects.end());
        // Copied before the erase, which removes the original and makes its iterator invalid.
        Json moved = *gameScene;
        objects.erase(gameScene);
        // Looked up after the erase, because removing an element shifts those behind it and an
        // earlier iterator could no longer be used.
        auto playerAt = named("prefab", "Prefabs/Player");
        ASSERT_NE(playerAt, objects.end());
        // Inserting at the player puts the HUD's opener ahead of it; inserting one past puts it
        // directly after.
        objects.insert(hudFirst ? playerAt : playerAt + 1, moved);
        // The HUD lives on the persistent canvas: gone, as after a menu, so this level makes its own.
        if (BasePanel* old = UIManager::Instance().Find(GamePanel::kPanelName)) world.Destroy(old->owner());
        // The old panel is looked for after a frame, once its destruction has been carried out.
        world.Frame(1 / 60.f);
        ASSERT_EQ(UIManager::Instance().Find(GamePanel::kPanelName), nullptr);
        // What the last level left: the store names the shotgun, the rifle is carried in.
        SaveStore::Current().SetString(SaveKeys::kWeaponIndex, "ShotGun");
        // Index 2 is the Ak47, so it disagrees with the stored name on purpose: a HUD that kept
        // the store's word would show ShotGun.
        WeaponManager::currentIndexWeapon = 2;
        ASSERT_TRUE(SceneLoader::LoadNow("order", -1, scene));
        world.Frame(1 / 60.f);
        GamePanel* hud = Hud();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(SaveStore::Current().GetString(SaveKeys::kWeaponIndex), "Ak47");
        EXPECT_EQ(hud->GunId, "Ak47");
    }
    // The index is static, and the first weapons test expects to start with the knife, at 0.
    WeaponManager::currentIndexWeapon = 0;
}

} // namespace
} // namespace ps::game::test
