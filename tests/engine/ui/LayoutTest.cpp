/*
 * Checks the arithmetic that turns anchors, pivots, sizes and scales into screen rectangles. Most
 * tests build rectangles, run a frame and compare the corners with numbers worked out by hand.
 * Layout values are in canvas units with y up, while the expected rectangles are in screen pixels
 * with y down from the top-left corner, so signs flip between the two. The later tests go the
 * other way too: from a moved Transform back to the anchored position, and from a screen point to
 * a local one.
 */
#include <cmath>

#include "engine/tween/Tween.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
class LayoutTest : public UiFixture {};
} // namespace

TEST_F(LayoutTest, AnchorPresetsOnTheScreen) {
    SceneObject* canvas = MakeCanvas();
    struct Case {
        const char* name;
        RectCase rc;
        UiRect expected; // screen pixels, top-left origin
    } cases[] = {
        {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}, {540, 310, 200, 100}},
        {"centre moved up-right", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}}, {640, 260, 200, 100}},
        {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}}, {10, 20, 100, 50}},
        {"bottom-right corner", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50}}, {1220, 660, 50, 50}},
        {"stretch with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}, {20, 20, 1240, 680}},
        {"top bar", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, {0, 0, 1280, 80}},
        {"left column", {{0, 0}, {0, 1}, {0, 0.5f}, {30, 0}, {120, -100}}, {30, 50, 120, 620}},
    };
    std::vector<SceneObject*> made;
    // The size is added to the span of the anchors. For "left column" that span is 0 x 720, so a
    // size of (120, -100) gives 120 x 620, and the centred pivot leaves 50 above and below. For
    // "bottom-right corner" the pivot is the corner itself: right edge 1270, bottom edge 710,
    // hence (1220, 660).
    for (const Case& c : cases) made.push_back(MakeRect(canvas, c.name, c.rc));
    Frame();
    for (size_t i = 0; i < made.size(); ++i) ExpectRect(ScreenRect(made[i]), cases[i].expected, cases[i].name);
}

// The phone is 2340 / 1280 = 1.828 times as wide and 1080 / 720 = 1.5 times as high as the
// reference. A match of 0 takes the first ratio and 1 the second; 0.5 gives their geometric mean,
// about 1.656, and not the plain average.
TEST_F(LayoutTest, ScalerSettings) {
    struct Case {
        const char* name;
        int w, h;
        UiScaleMode mode;
        float match, factor;
        float expectedScale;
    } cases[] = {
        {"reference size", 1280, 720, UiScaleMode::ScaleWithScreenSize, 0, 1, 1},
        {"phone, match height", 2340, 1080, UiScaleMode::ScaleWithScreenSize, 1, 1, 1.5f},
        {"phone, match width", 2340, 1080, UiScaleMode::ScaleWithScreenSize, 0, 1, 2340.f / 1280.f},
        {"phone, halfway", 2340, 1080, UiScaleMode::ScaleWithScreenSize, 0.5f, 1, std::sqrt(1.5f * 2340.f / 1280.f)},
        {"constant pixel size", 2340, 1080, UiScaleMode::ConstantPixelSize, 0, 2, 2},
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        // Each case gets its own world, so no canvas from an earlier case is around; the UI
        // systems must therefore be installed here as well.
        World w;
        InstallUiSystems(w);
        SceneObject* canvasObj = w.CreateObject("Canvas");
        auto* scaler = canvasObj->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = c.mode;
        scaler->referenceResolution = {1280, 720};
        scaler->matchWidthOrHeight = c.match;
        scaler->scaleFactor = c.factor;
        auto* canvas = canvasObj->AddComponent<Canvas>();
        SceneObject* box = w.CreateObject("box", canvasObj);
        auto* r = box->AddComponent<LayoutRect>();
        r->sizeDelta = {200, 100};
        r->anchoredPosition = {0, 100}; // 100 units above the centre
        w.Frame(1 / 60.f);
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f) << c.name;
        // The canvas size is in units: at scale 1.5 the phone is 2340 / 1.5 = 1560 units wide.
        EXPECT_NEAR(canvas->canvasSize().x, c.w / c.expectedScale, 1e-2f) << c.name;
        Vec2 corners[4];
        r->GetScreenCorners(corners);
        const float s = c.expectedScale;
        // Corner 0 is the bottom left, 1 the top left and 2 the top right. With scale 1.5 on the
        // phone the box starts at x 1170 - 150 = 1020 and y 540 - 150 - 75 = 315: up by the
        // offset, then by half the height. It measures 300 x 150.
        ExpectRect({corners[1].x, corners[1].y, corners[2].x - corners[1].x, corners[0].y - corners[1].y},
                   {c.w / 2.f - 100 * s, c.h / 2.f - 100 * s - 50 * s, 200 * s, 100 * s}, c.name, 0.05f);
    }
}

TEST_F(LayoutTest, NestedRectanglesWithScaleAndRotation) {
    SceneObject* canvas = MakeCanvas("Canvas", 0, 2); // 640x360 units on the 1280x720 screen
    SceneObject* panel = MakeRect(canvas, "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}}); // 600x320
    // Pivot and anchor are both the panel's top-right corner. The offset of 10 units is 20 pixels
    // at scale 2, and the size of 50 x 20 units is 100 x 40 pixels.
    SceneObject* corner = MakeRect(panel, "corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 20}});
    Frame();
    ExpectRect(ScreenRect(panel), {40, 40, 1200, 640}, "panel");
    ExpectRect(ScreenRect(corner), {1240 - 20 - 100, 40 + 20, 100, 40}, "corner at the panel's top-right");

    // Turning the panel by 90 degrees (counter-clockwise, y up) swings its top-right corner to
    // the top-left of the screen; halving its scale pulls it in.
    panel->transform().SetLocalEulerAngles({0, 0, 90});
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    Frame();
    Vec2 c[4];
    corner->GetComponent<LayoutRect>()->GetScreenCorners(c);
    // The corner's pivot sits at (290, 150) units from the panel centre before turning; turned
    // and halved it is at (-75, 145) units -> pixels (640 - 150, 360 - 290).
    EXPECT_NEAR(c[2].x, 640 - 150, 0.05f);
    EXPECT_NEAR(c[2].y, 360 - 290, 0.05f);
}

TEST_F(LayoutTest, ResizingTheScreenKeepsAnchoredLayout) {
    SceneObject* canvas = MakeCanvas();
    // The right edge stays 20 pixels from the screen's edge, so the left one is at width - 20 -
    // 64, the width - 84 used below. The canvas scale is constant, so a larger screen does not
    // enlarge the badge.
    SceneObject* badge = MakeRect(canvas, "badge", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {64, 64}});
    Frame();
    ExpectRect(ScreenRect(badge), {1280 - 84, 20, 64, 64}, "before");
    Screen::SetSize(2340, 1080);
    Frame();
    ExpectRect(ScreenRect(badge), {2340 - 84, 20, 64, 64}, "follows the top-right corner");
}

TEST_F(LayoutTest, TransformMovesAreTakenOverAndSetterWins) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* form = MakeRect(canvas, "form", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* r = form->GetComponent<LayoutRect>();
    Frame();
    // Code (or a tween) moving the Transform: the layout keeps the move.
    form->transform().SetLocalPosition({0, -1100, 0});
    // The getter sees the move before any frame has run; the `anchoredPosition` field is only
    // checked after the next frame has taken it over. The rectangle is stretched evenly round a
    // central pivot, so local and anchored positions are the same numbers.
    EXPECT_EQ(r->AnchoredPosition(), Vec2(0, -1100));
    Frame();
    EXPECT_EQ(r->anchoredPosition, Vec2(0, -1100));
    ExpectRect(ScreenRect(form), {0, 1100, 1280, 720}, "moved down by 1100");
    // The opposite direction: the setter writes through to the Transform at once, with no frame
    // between.
    r->SetAnchoredPosition({0, 0});
    EXPECT_EQ(form->transform().localPosition(), Vec3(0, 0, 0));

    // A tween of the local position, as panels drop out.
    Tween::LocalMoveY(form, -1100, 0.5f).SetEase(Ease::OutQuint).SetUnscaled();
    // Half a second is 30 frames of 1/60 s; the extra one makes sure that the tween has reached
    // its end.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_NEAR(r->anchoredPosition.y, -1100, 1e-3f);
}

TEST_F(LayoutTest, SafeAreaInsetThroughCornerOffsets) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* form = MakeRect(canvas, "form", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* r = form->GetComponent<LayoutRect>();
    Frame();
    // Each setter must move its own edge and leave the opposite one alone. The maximum is set
    // first and must still read -40 after the minimum has changed, leaving 1280 - 80 = 1200 pixels
    // of width.
    r->SetOffsetMax({-40, 0});
    r->SetOffsetMin({40, 0});
    EXPECT_EQ(r->offsetMin(), Vec2(40, 0));
    EXPECT_EQ(r->offsetMax(), Vec2(-40, 0));
    Frame();
    ExpectRect(ScreenRect(form), {40, 0, 1200, 720}, "inset left and right");
    r->SetOffsetMax({0, 0});
    r->SetOffsetMin({0, 0});
    Frame();
    ExpectRect(ScreenRect(form), {0, 0, 1280, 720}, "an inset of 0 is flush with the anchors");
}

TEST_F(LayoutTest, AuthoredPositionSurvivesTheFirstLayoutAndScreenPointsMapBack) {
    SceneObject* canvas = MakeCanvas();
    SceneObject* box = MakeRect(canvas, "box", {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {50, 50}});
    Frame();
    auto* r = box->GetComponent<LayoutRect>();
    EXPECT_EQ(r->anchoredPosition, Vec2(100, 200));
    Vec2 local;
    // The box covers x 100 to 150 and y 200 to 250, counted from the bottom of the screen. The
    // point lies 10 to the right of and 10 above its bottom-left corner, where the pivot is, so
    // the local result is (10, 10). This is an ASSERT because `local` means nothing when the
    // mapping fails.
    ASSERT_TRUE(r->ScreenPointToLocal({110, 720 - 210}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 10, 1e-3f);
    EXPECT_TRUE(r->ContainsScreenPoint({149, 720 - 249}));
    // One pixel past the right edge at x 150, while the point before is one pixel inside it.
    EXPECT_FALSE(r->ContainsScreenPoint({151, 720 - 249}));
    EXPECT_EQ(r->canvas(), canvas->GetComponent<Canvas>());
}
