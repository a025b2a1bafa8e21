#include <cmath>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/input/GameInputTypes.h"
#include "game/input/JoystickWebGL.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/input/VariableJoystickShootWebGL.h"
#include "game/input/VariableJoystickWebGL.h"
#include "tests/engine/ui/UiFixture.h"

namespace ps::game {
namespace {

using test::RectCase;

// The left half of a 1280x720 screen is the move area, the right half the look area; each
// 200x200 base starts centred in its area, so one radius is 100 pixels at canvas scale 1.
class SticksTest : public test::UiFixture {
protected:
    template <class T>
    T* MakeStick(const char* name, bool left = true) {
        if (!canvas) canvas = MakeCanvas("Canvas");
        RectCase area{{left ? 0.f : 0.5f, 0}, {left ? 0.5f : 1.f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
        SceneObject* a = MakeImage(canvas, name, area);
        a->SetTag(name);
        SceneObject* bg = MakeRect(a, "Background", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        SceneObject* knob = MakeRect(bg, "Handle", {{0, 0}, {0, 0}, {0, 0}, {7, 7}, {80, 80}});
        T* stick = a->AddComponent<T>();
        stick->background = bg->GetComponent<LayoutRect>();
        stick->handle = knob->GetComponent<LayoutRect>();
        return stick;
    }
    static Vec2 Centre(bool left = true) { return {left ? 320.f : 960.f, 360.f}; }
    // Screen point at an offset from a base centre given in radii (x right, y up).
    static Vec2 At(Vec2 radii, bool left = true) { return Centre(left) + Vec2(radii.x * 100, -radii.y * 100); }
    static Vec2 Knob(LayoutRect* handle) { return handle->AnchoredPosition(); }

    SceneObject* canvas = nullptr;
};

TEST_F(SticksTest, WebStickDeadZoneNormalisingAndAxes) {
    auto* stick = MakeStick<JoystickWebGL>("Move");
    Frame();
    stick->SetDeadZone(-0.2f);
    EXPECT_EQ(stick->DeadZone(), 0.2f) << "stored as its absolute value";
    struct Case {
        const char* name;
        AxisOptions axes;
        Vec2 pull; // radii
        Vec2 input;
        Vec2 knob;
    } cases[] = {
        {"inside the dead zone", AxisOptions::Both, {0.1f, 0}, {0, 0}, {0, 0}},
        {"half way", AxisOptions::Both, {0.5f, 0}, {0.5f, 0}, {50, 0}},
        {"past the rim", AxisOptions::Both, {2, 0}, {1, 0}, {100, 0}},
        {"down reads negative", AxisOptions::Both, {0, -0.6f}, {0, -0.6f}, {0, -60}},
        {"horizontal only", AxisOptions::Horizontal, {0.3f, 0.4f}, {0.3f, 0}, {30, 0}},
        {"vertical only", AxisOptions::Vertical, {0.3f, 0.4f}, {0, 0.4f}, {0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stick->axisOptions = c.axes;
        stick->TouchDown(At(c.pull));
        EXPECT_NEAR(stick->Horizontal(), c.input.x, 1e-4f);
        EXPECT_NEAR(stick->Vertical(), c.input.y, 1e-4f);
        EXPECT_NEAR(Knob(stick->handle.Get()).x, c.knob.x, 1e-2f);
        EXPECT_NEAR(Knob(stick->handle.Get()).y, c.knob.y, 1e-2f);
        stick->TouchUp();
        EXPECT_EQ(stick->Direction(), Vec2(0, 0));
        EXPECT_EQ(Knob(stick->handle.Get()), Vec2(0, 0));
    }
}

TEST_F(SticksTest, WebStickSnapsByTheAngleFromUp) {
    auto* stick = MakeStick<JoystickWebGL>("Move");
    Frame();
    stick->snapX = stick->snapY = true;
    struct Case {
        float degreesFromUp;
        float h, v;
    } cases[] = {{30, 1, 1}, {80, 1, 0}, {10, 0, 1}, {-150, -1, -1}, {100, 1, 0}, {170, 0, -1}};
    for (const Case& c : cases) {
        float a = c.degreesFromUp * kDeg2Rad;
        stick->TouchDrag(At({std::sin(a) * 0.5f, std::cos(a) * 0.5f}));
        EXPECT_EQ(stick->Horizontal(), c.h) << c.degreesFromUp;
        EXPECT_EQ(stick->Vertical(), c.v) << c.degreesFromUp;
    }
    // With one axis only, any non-zero value snaps to its sign.
    stick->axisOptions = AxisOptions::Horizontal;
    stick->TouchDrag(At({-0.2f, 0.9f}));
    EXPECT_EQ(stick->Horizontal(), -1);
    EXPECT_EQ(stick->Vertical(), 0);
}

// The three modes behave alike on both variable families: the look stick on pointer events and
// the web move stick on touch calls.
TEST_F(SticksTest, VariableModesPlaceShowAndDragTheBase) {
    auto* look = MakeStick<VariableJoystickShoot>("Shoot", false);
    auto* web = MakeStick<VariableJoystickWebGL>("Move", true);
    look->joystickType = JoystickType::Dynamic;
    web->joystickType = JoystickType::Dynamic;
    Frame();
    LayoutRect* lookBg = look->background.Get();
    LayoutRect* webBg = web->background.Get();
    EXPECT_FALSE(lookBg->owner()->activeSelf()) << "a dynamic base hides until pressed";
    EXPECT_FALSE(webBg->owner()->activeSelf());

    // Pressing puts the base under the finger; pulling to 1.5 radii moves it half a radius.
    Vec2 pressLook = Centre(false) + Vec2(40, 0), pressWeb = Centre(true) + Vec2(40, 0);
    Down(3, pressLook);
    web->TouchDown(pressWeb);
    EXPECT_TRUE(lookBg->owner()->activeSelf());
    EXPECT_TRUE(webBg->owner()->activeSelf());
    Vec2 lookStart = lookBg->AnchoredPosition(), webStart = webBg->AnchoredPosition();
    EXPECT_NEAR(lookStart.x, 40, 1e-3f);
    EXPECT_NEAR(webStart.x, 40, 1e-3f);
    MoveTo(3, pressLook + Vec2(150, 0));
    web->TouchDrag(pressWeb + Vec2(150, 0));
    EXPECT_NEAR(lookBg->AnchoredPosition().x - lookStart.x, 50, 1e-2f);
    EXPECT_NEAR(webBg->AnchoredPosition().x - webStart.x, 50, 1e-2f);
    EXPECT_NEAR(look->Horizontal(), 1, 1e-4f);
    EXPECT_NEAR(web->Horizontal(), 1, 1e-4f);
    Up(3, pressLook + Vec2(150, 0));
    web->TouchUp();
    EXPECT_FALSE(lookBg->owner()->activeSelf()) << "released: hidden again";
    EXPECT_FALSE(webBg->owner()->activeSelf());
    EXPECT_EQ(look->Direction(), Vec2(0, 0));

    // Fixed: the base goes back where it was authored and stays shown.
    look->SetMode(JoystickType::Fixed);
    web->SetMode(JoystickType::Fixed);
    EXPECT_TRUE(lookBg->owner()->activeSelf());
    EXPECT_EQ(lookBg->AnchoredPosition(), look->fixedPosition);
    EXPECT_EQ(webBg->AnchoredPosition(), web->fixedPosition);
    look->SetMoveThreshold(-2);
    EXPECT_EQ(look->MoveThreshold(), 2);
}

TEST_F(SticksTest, LookStickTakesOtherInputOnlyWhileNoFingerHoldsIt) {
    auto* look = MakeStick<VariableJoystickShoot>("Shoot", false);
    Frame();
    look->SetExternalInput({4, -2}); // degrees per frame, past the stick's own range
    EXPECT_EQ(look->Direction(), Vec2(4, -2));
    Down(1, At({0.5f, 0}, false));
    look->SetExternalInput({9, 9});
    EXPECT_NEAR(look->Horizontal(), 0.5f, 1e-4f) << "the finger wins";
}

// The web sticks poll the touches themselves and follow only fingers on their own area.
TEST_F(SticksTest, WebSticksFollowFingersOnTheirArea) {
    auto* move = MakeStick<VariableJoystickWebGL>("Move", true);
    auto* aim = MakeStick<VariableJoystickShootWebGL>("Shoot", false);
    Frame();

    Down(0, At({0.5f, 0}, true));
    EXPECT_NEAR(move->Horizontal(), 0.5f, 1e-4f);
    EXPECT_EQ(aim->Direction(), Vec2(0, 0)) << "the aim stick ignores a finger on Move";
    EXPECT_EQ(move->touch_L.phase, TouchPhase::Began);
    MoveTo(0, At({0, 0.8f}, true));
    EXPECT_NEAR(move->Vertical(), 0.8f, 1e-4f);

    // One finger sliding off the area releases the stick at once.
    MoveTo(0, At({0.2f, 0}, false));
    EXPECT_EQ(move->Direction(), Vec2(0, 0));
    Up(0, At({0.2f, 0}, false));
    Frame();
    EXPECT_EQ(move->touch_L.phase, TouchPhase::Canceled) << "no touch: the kept touch is cancelled";

    // With a second finger elsewhere the stick keeps its input until a finger on it moves.
    Down(0, At({0.6f, 0}, true));
    Down(1, {1200, 40});
    MoveTo(1, {1210, 50});
    EXPECT_NEAR(move->Horizontal(), 0.6f, 1e-4f) << "the other finger changes nothing";
    MoveTo(0, At({0.3f, 0}, true));
    EXPECT_NEAR(move->Horizontal(), 0.3f, 1e-4f);

    // The aim stick answers to its own area in the same way.
    Up(0, At({0.3f, 0}, true));
    Up(1, {1210, 50});
    Frame();
    Down(2, At({-0.4f, 0}, false));
    EXPECT_NEAR(aim->Horizontal(), -0.4f, 1e-4f);
    EXPECT_EQ(aim->touch_R.fingerId, 2);
    EXPECT_EQ(move->Direction(), Vec2(0, 0));
}

// A web stick is the UI's joystick on touch calls only: a finger reaching it through the pointer
// events moves nothing, and it is found as a joystick (the player reads its move stick that way).
TEST_F(SticksTest, AWebStickIgnoresPointerEventsAndIsAJoystick) {
    auto* web = MakeStick<JoystickWebGL>("Move");
    Frame();
    Down(4, At({0.5f, 0}));
    MoveTo(4, At({0.7f, 0}));
    EXPECT_EQ(web->Direction(), Vec2(0, 0));
    EXPECT_FALSE(web->held());
    Up(4, At({0.7f, 0}));
    EXPECT_EQ(web->owner()->GetComponent<Joystick>(), web);
    web->TouchDown(At({0.7f, 0}));
    EXPECT_NEAR(web->Horizontal(), 0.7f, 1e-4f);
    web->TouchUp();
    EXPECT_EQ(web->Direction(), Vec2(0, 0));
}

TEST_F(SticksTest, AStickOutsideACanvasSaysSo) {
    LogCapture log;
    Log::SetQuiet(true);
    SceneObject* o = world.CreateObject("Loose");
    o->AddComponent<LayoutRect>();
    o->AddComponent<JoystickWebGL>();
    Frame();
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The Joystick is not placed inside a canvas"));
}

TEST(GameInputTypes, SticksAreRegisteredWithTheirFields) {
    RegisterGameInputTypes();
    auto& r = TypeRegistry::Instance();
    for (const char* name : {"VariableJoystickShoot", "JoystickWebGL", "VariableJoystickWebGL", "VariableJoystickShootWebGL"}) {
        const TypeInfo* t = r.Find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_NE(t->FindField("deadZone"), nullptr) << name;
        EXPECT_NE(t->FindField("background"), nullptr) << name;
    }
    EXPECT_NE(r.Find("VariableJoystickShoot")->FindField("joystickType"), nullptr);
    EXPECT_EQ(r.Find("VariableJoystickWebGL")->FindField("moveThreshold")->defaultValue, Json(1.0f));
}

} // namespace
} // namespace ps::game
