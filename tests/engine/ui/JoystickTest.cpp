/*
 * Drives the fixed, floating, dynamic and variable sticks with fed touches and checks the
 * direction they report, where the handle lands and where the base goes. MakeStick builds canvas,
 * area, base and handle and runs one frame, so layout and set-up are done before the first press.
 * Presses go through the fixture's touch helpers, which run a frame each, so a result can be read
 * straight afterwards. Screen points count y downwards, while pull offsets, readings and handle
 * positions count it upwards.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
// The left half of the screen is the stick's area; its 200x200 base sits at (320, 360), so one
// radius is 100 units.
class JoystickTest : public UiFixture {
protected:
    // `canvasScale` changes how many pixels a radius takes: 100 at scale 1, 200 at scale 2. The
    // area is stretched by its anchors, so it covers the left half at either scale.
    template <class T>
    T* MakeStick(float canvasScale = 1) {
        SceneObject* canvas = MakeCanvas("Canvas", 0, canvasScale);
        SceneObject* area = MakeImage(canvas, "Move", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        SceneObject* bg = MakeImage(area, "Background", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
        // The handle starts on a corner anchor, 7 units off, so a later reading of (0, 0) shows
        // that the stick centred it and did not just find it there.
        SceneObject* knob = MakeImage(bg, "Handle", {{0, 0}, {0, 0}, {0, 0}, {7, 7}, {80, 80}});
        T* stick = area->AddComponent<T>();
        stick->background = bg->GetComponent<LayoutRect>();
        stick->handle = knob->GetComponent<LayoutRect>();
        // The middle of the left half: (320, 360) on the 1280x720 screen, whatever the canvas
        // scale.
        centre = {Screen::width() / 4.f, Screen::height() / 2.f}; // screen pixels
        Frame();
        return stick;
    }
    // Presses at `offset` pixels from the base centre (x right, y up) and keeps holding.
    void PressAt(Vec2 offset, int finger = 0) { Down(finger, {centre.x + offset.x, centre.y - offset.y}); }
    // In canvas units relative to the handle's anchor, with y up, not in screen pixels.
    Vec2 HandlePos(Joystick* s) { return s->handle.Get()->AnchoredPosition(); }
    Vec2 centre{320, 360};
};
} // namespace

TEST_F(JoystickTest, DeadZoneAndNormalising) {
    auto* stick = MakeStick<FixedJoystick>();
    stick->deadZone = 0.2f;
    EXPECT_EQ(HandlePos(stick), Vec2(0, 0)) << "the handle is centred at set-up";
    struct Case {
        float pull; // radii, to the right
        Vec2 input, handle;
    } cases[] = {
        {0.1f, {0, 0}, {0, 0}},
        {0.5f, {0.5f, 0}, {50, 0}},
        {2.0f, {1, 0}, {100, 0}},
    };
    // A pull of 0.1 lies inside the dead zone of 0.2 and reads 0. A pull of 0.5 reads 0.5, so the
    // dead zone cuts off small pulls without rescaling the rest. A pull of 2 is held to length 1,
    // and the handle stops at 100 units.
    for (const Case& c : cases) {
        PressAt({c.pull * 100, 0});
        EXPECT_NEAR(stick->Horizontal(), c.input.x, 1e-5f) << c.pull;
        EXPECT_NEAR(stick->Vertical(), c.input.y, 1e-5f) << c.pull;
        EXPECT_NEAR(HandlePos(stick).x, c.handle.x, 1e-3f) << c.pull;
        // The release point is far from the base on purpose: letting go clears the reading
        // wherever the finger is.
        Up(0, {0, 0});
        EXPECT_EQ(stick->Direction(), Vec2(0, 0)) << "released";
        EXPECT_EQ(HandlePos(stick), Vec2(0, 0));
    }
    stick->SetHandleRange(-0.5f);
    EXPECT_EQ(stick->HandleRange(), 0.5f) << "stored as its absolute value";
    // Three radii down. The reading is held to -1, and the handle goes to -1 * 0.5 * 100 = -50, so
    // the handle range limits only the picture, not the input.
    PressAt({0, -300});
    EXPECT_NEAR(stick->Vertical(), -1, 1e-5f) << "pulling down reads negative";
    EXPECT_NEAR(HandlePos(stick).y, -50, 1e-3f);
}

TEST_F(JoystickTest, AxisOptionsAndSnapping) {
    auto* stick = MakeStick<FixedJoystick>();
    stick->axisOptions = AxisOptions::Horizontal;
    // The pull is half a radius long, but only its x part counts: 30 / 100 = 0.3.
    PressAt({30, 40});
    EXPECT_NEAR(stick->Horizontal(), 0.3f, 1e-5f);
    EXPECT_EQ(stick->Vertical(), 0.0f);
    Up(0, {0, 0});

    stick->axisOptions = AxisOptions::Both;
    stick->snapX = stick->snapY = true;
    struct Case {
        float degreesFromUp;
        float h, v;
    } cases[] = {{30, 1, 1}, {80, 1, 0}, {10, 0, 1}, {-150, -1, -1}, {180, 0, -1}};
    // With both axes on, snapping goes by the angle and not by the sign of each part. At 80
    // degrees from up the pull still has a small upward part, yet the vertical axis reads 0; at 30
    // degrees both axes read 1.
    for (const Case& c : cases) {
        const float a = c.degreesFromUp * kDeg2Rad;
        PressAt({std::sin(a) * 50, std::cos(a) * 50});
        EXPECT_EQ(stick->Horizontal(), c.h) << c.degreesFromUp;
        EXPECT_EQ(stick->Vertical(), c.v) << c.degreesFromUp;
        Up(0, {0, 0});
    }
    // With one axis only, a snapped axis reads its sign.
    stick->axisOptions = AxisOptions::Vertical;
    // This pull is about 84 degrees from up, further round than the 80 degrees that read 0 above,
    // yet the 5 pixels upwards are enough for a full 1 here.
    PressAt({50, 5});
    EXPECT_EQ(stick->Vertical(), 1.0f);
    EXPECT_EQ(stick->Horizontal(), 0.0f);
}

TEST_F(JoystickTest, CanvasScaleFactorCounts) {
    auto* stick = MakeStick<FixedJoystick>(2); // one radius = 100 units = 200 pixels
    // 100 pixels are 50 units at scale 2, which is half a radius.
    PressAt({100, 0});
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
}

TEST_F(JoystickTest, FloatingBaseAppearsUnderTheFinger) {
    auto* stick = MakeStick<FloatingJoystick>();
    SceneObject* bg = stick->background.Get()->owner();
    EXPECT_FALSE(bg->activeSelf());
    // Away from the base's authored place but still inside the left half, which is what takes the
    // press. The finger is on the new centre, so the direction starts at zero.
    Down(0, {150, 500});
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_NEAR(bg->transform().position().x, 150, 1e-3f);
    EXPECT_NEAR(bg->transform().position().y, 500, 1e-3f);
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    MoveTo(0, {150, 450}); // up by half a radius
    EXPECT_NEAR(stick->Vertical(), 0.5f, 1e-5f);
    Up(0, {150, 450});
    EXPECT_FALSE(bg->activeSelf());
}

TEST_F(JoystickTest, DynamicBaseFollowsPastTheThreshold) {
    auto* stick = MakeStick<DynamicJoystick>();
    stick->SetMoveThreshold(-1);
    EXPECT_EQ(stick->MoveThreshold(), 1.0f);
    Down(0, {320, 360});
    // The finger is 150 pixels out and the threshold is 1 radius, so the base follows by the 50
    // pixels in excess. The finger is then exactly one radius from the new centre, which gives a
    // reading of 1 and a handle at 100.
    MoveTo(0, {470, 360}); // 1.5 radii
    LayoutRect* bg = stick->background.Get();
    EXPECT_NEAR(bg->transform().position().x, 320 + 50, 1e-3f) << "moved half a radius towards the finger";
    EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-5f);
    EXPECT_NEAR(HandlePos(stick).x, 100, 1e-3f);
}

TEST_F(JoystickTest, VariableModes) {
    auto* stick = MakeStick<VariableJoystick>();
    LayoutRect* bg = stick->background.Get();
    EXPECT_EQ(stick->fixedPosition, Vec2(0, 0));
    EXPECT_TRUE(bg->owner()->activeSelf()) << "fixed by default";
    stick->SetMode(JoystickType::Floating);
    EXPECT_FALSE(bg->owner()->activeSelf());
    Down(0, {200, 300});
    EXPECT_NEAR(bg->transform().position().x, 200, 1e-3f);
    Up(0, {200, 300});
    stick->SetMode(JoystickType::Dynamic);
    Down(0, {200, 300});
    // The pull is 200 pixels, one radius more than the threshold, so the base climbs 100 pixels
    // from y 300 to y 200.
    MoveTo(0, {200, 100}); // 2 radii up
    EXPECT_NEAR(bg->transform().position().y, 200, 1e-3f);
    Up(0, {200, 100});
    // The base is hidden and displaced at this point, so the switch has to show it and move it
    // back. No frame runs before the checks: both must happen inside SetMode.
    stick->SetMode(JoystickType::Fixed);
    EXPECT_TRUE(bg->owner()->activeSelf());
    EXPECT_NEAR(bg->transform().position().x, 320, 1e-3f) << "back at its fixed place";
    EXPECT_NEAR(bg->transform().position().y, 360, 1e-3f);
}

TEST_F(JoystickTest, OneFingerAtATimeAndTheTouchSwitch) {
    auto* stick = MakeStick<FixedJoystick>();
    PressAt({50, 0}, 0);
    // Taken by mistake, this finger would turn the reading into -0.8.
    PressAt({-80, 0}, 1); // a second finger on the same stick
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    Up(1, {centre.x - 80, centre.y});
    EXPECT_TRUE(stick->held()) << "only the holding finger releases the stick";
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    Up(0, {centre.x + 50, centre.y});
    EXPECT_FALSE(stick->held());

    // The switch is global input state, so it is turned on again before the test goes on.
    Input::SetTouchEnabled(false);
    PressAt({50, 0}, 2);
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    Up(2, centre);
    Input::SetTouchEnabled(true);

    // Code that reads touches itself drives the stick by position.
    stick->Press({centre.x, centre.y - 100});
    // Press takes screen pixels and acts at once, without a frame: 100 pixels above the centre is
    // a full radius up.
    EXPECT_NEAR(stick->Vertical(), 1.0f, 1e-5f);
    stick->Release();
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
}

TEST_F(JoystickTest, OutsideACanvasIsReported) {
    LogCapture logs;
    // Quiet mode is global and is lifted at the end. The checks between are EXPECTs, which do not
    // leave the test, so that last line is reached even when one fails.
    Log::SetQuiet(true);
    SceneObject* o = world.CreateObject("stray");
    o->AddComponent<LayoutRect>();
    auto* stick = o->AddComponent<FixedJoystick>();
    Frame();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "The Joystick is not placed inside a canvas"));
    stick->Press({10, 10}); // harmless
    EXPECT_EQ(stick->Direction(), Vec2(0, 0));
    Log::SetQuiet(false);
}
