// The layout itself: the left-handed mirror, controls held on screen and clear of the inset,
// overlaps, and the saved text read back (damaged texts, values out of range).
#include <gtest/gtest.h>

#include "engine/platform/SaveStore.h"
#include "game/hudlayout/HudLayout.h"
#include "game/hudlayout/HudLayoutStore.h"
#include "game/hudlayout/PlaySettings.h"

namespace ps::game {
namespace {

const Vec2 kCanvas{1280, 720};
const Vec2 kPhoneCanvas{1560, 720}; // 2340x1080 at 720 units high

// A mirror turns each centre's x into 1 - x and leaves y alone, so 0.3337 becomes 0.6663. A
// control at exactly 0.5 has no other side to go to and is left out of the side check.
TEST(HudLayout, MirrorSwapsEverySideAndTwiceIsTheIdentity) {
    for (Vec2 canvas : {kCanvas, kPhoneCanvas}) {
        HudLayout layout = HudLayout::Default(canvas);
        // A moved control off the grid of the defaults, too.
        layout.Place(*layout.Find("Attack"), {0.3337f, 0.61f}, canvas, 0);
        // A copy, since Mirror changes the layout in place.
        const HudLayout before = layout;
        layout.Mirror();
        for (size_t i = 0; i < layout.controls.size(); ++i) {
            const HudControl& a = before.controls[i];
            const HudControl& b = layout.controls[i];
            SCOPED_TRACE(a.name);
            EXPECT_FLOAT_EQ(a.center.x + b.center.x, 1.f);
            EXPECT_EQ(a.center.y, b.center.y);
            if (a.center.x != 0.5f) {
                EXPECT_NE(a.center.x < 0.5f, b.center.x < 0.5f) << "the control changed sides";
            }
        }
        layout.Mirror();
        for (size_t i = 0; i < layout.controls.size(); ++i) {
            // Exact equality on purpose: 1 - (1 - x) can round in float, and a player who switches
            // hands again and again must not see the controls creep.
            EXPECT_EQ(layout.controls[i].center.x, before.controls[i].center.x) << before.controls[i].name;
            EXPECT_EQ(layout.controls[i].center.y, before.controls[i].center.y) << before.controls[i].name;
        }
    }
}

// A held control's centre stops half its size from the limit. Attack is 168 wide, so off the left
// it stops at 84, and under a right inset of 60 at 1280 - 60 - 84 = 1136. At scale 2 the half is
// 168, which with an inset of 30 gives x 198 but y 168, because the inset counts only at the
// sides.
TEST(HudLayout, ADraggedControlIsHeldOnScreenAndOutOfTheInset) {
    struct Case {
        const char* name;
        Vec2 to;
        float inset, scale;
        // The y values are fractions of 720 with y up: 0.3 is 216 and 0.5 is 360.
        Vec2 centre; // canvas units
    } cases[] = {
        {"off the left", {-0.4f, 0.5f}, 0, 1, {84, 360}},
        {"off the right and the top", {1.7f, 1.2f}, 0, 1, {1280 - 84, 720 - 84}},
        {"under the left inset", {0.01f, 0.3f}, 60, 1, {60 + 84, 216}},
        {"under the right inset", {0.99f, 0.3f}, 60, 1, {1280 - 60 - 84, 216}},
        {"scaled up at the bottom corner", {0, 0}, 30, 2, {30 + 168, 168}},
        {"inside stays where it was put", {0.5f, 0.5f}, 60, 1, {640, 360}},
        {"not a number goes to the middle", {std::nanf(""), 0.5f}, 0, 1, {640, 360}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudLayout layout = HudLayout::Default(kCanvas);
        HudControl& attack = *layout.Find("Attack"); // 168 units square
        // Scaled before it is placed, so the hold works with the final size; at scale 2 the
        // control needs twice the room at an edge.
        layout.SetScale(attack, c.scale, kCanvas, c.inset);
        layout.Place(attack, c.to, kCanvas, c.inset);
        const HudRect r = layout.RectOf(attack, kCanvas);
        EXPECT_NEAR((r.min.x + r.max.x) / 2, c.centre.x, 0.05f);
        EXPECT_NEAR((r.min.y + r.max.y) / 2, c.centre.y, 0.05f);
        EXPECT_GE(r.min.x, c.inset - 0.05f);
        EXPECT_LE(r.max.x, kCanvas.x - c.inset + 0.05f);
        EXPECT_GE(r.min.y, -0.05f);
        EXPECT_LE(r.max.y, kCanvas.y + 0.05f);
    }
}

TEST(HudLayout, GridSnapAndOverlaps) {
    HudLayout layout = HudLayout::Default(kCanvas);
    for (const HudControl& c : layout.controls) EXPECT_FALSE(layout.Overlapping(c, kCanvas)) << c.name << " in the default layout";
    HudControl& jump = *layout.Find("JumpBtn");
    // The last argument is the grid step in canvas units. Snapping may shift the button a little
    // off Attack's centre, but they still overlap.
    layout.Place(jump, layout.Find("Attack")->center, kCanvas, 0, 20);
    const HudRect r = layout.RectOf(jump, kCanvas);
    EXPECT_NEAR(std::fmod((r.min.x + r.max.x) / 2, 20.f), 0, 0.05f) << "snapped to the grid";
    EXPECT_TRUE(layout.Overlapping(jump, kCanvas));
    EXPECT_TRUE(layout.Overlapping(*layout.Find("Attack"), kCanvas));
    EXPECT_FALSE(layout.Overlapping(*layout.Find("Look"), kCanvas)) << "the look area lies under the buttons";
    EXPECT_FALSE(layout.Overlapping(*layout.Find("Move"), kCanvas));
}

TEST(HudLayout, SavedTextReadsBackPerWindowShape) {
    auto store = SaveStore::Open(":memory:");
    const Vec2 desktop{1280, 720}, phone{2340, 1080}, tablet{2048, 1536};
    EXPECT_EQ(HudLayout::ShapeOf(1280, 720), WindowShape::Desktop);
    EXPECT_EQ(HudLayout::ShapeOf(2340, 1080), WindowShape::Phone);
    EXPECT_EQ(HudLayout::ShapeOf(1080, 2340), WindowShape::Phone);
    EXPECT_EQ(HudLayout::ShapeOf(2048, 1536), WindowShape::Tablet);
    // 800x450 has the same 16:9 shape as the 1280x720 desktop yet counts as a phone, so the size
    // matters as well as the ratio. Turning a phone upright, as in 1080x2340, does not change its
    // shape.
    EXPECT_EQ(HudLayout::ShapeOf(800, 450), WindowShape::Phone);

    HudLayout moved = HudLayout::Default(kPhoneCanvas);
    moved.Place(*moved.Find("Attack"), {0.5f, 0.5f}, kPhoneCanvas, 0);
    moved.Find("Attack")->opacity = 0.4f;
    moved.Find("Attack")->scale = 1.5f;
    HudLayoutStore::Save(*store, phone, moved);
    // The pixel size picks the stored text, and the canvas gives the defaults for whatever that
    // text leaves out.
    const HudLayout back = HudLayoutStore::Load(*store, phone, kPhoneCanvas);
    EXPECT_EQ(back.Find("Attack")->center.x, 0.5f);
    EXPECT_FLOAT_EQ(back.Find("Attack")->opacity, 0.4f);
    EXPECT_FLOAT_EQ(back.Find("Attack")->scale, 1.5f);
    EXPECT_EQ(HudLayoutStore::Load(*store, desktop, kCanvas).ToJson(), HudLayout::Default(kCanvas).ToJson())
        << "another window shape keeps its own layout";
    // Only the phone layout was saved, so the tablet gets its defaults too. 2048x1536 at 720 units
    // high is 960 wide.
    EXPECT_EQ(HudLayoutStore::Load(*store, tablet, {960, 720}).ToJson(), HudLayout::Default({960, 720}).ToJson());

    struct Bad {
        const char* name;
        const char* text;
    } bad[] = {{"not JSON", "{\"controls\": "}, {"not an object", "[1, 2]"}, {"no controls", "{\"version\": 1}"}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        // Written under the desktop key, which Load reads for a 1280x720 window; a damaged text
        // has to give the whole default layout and not a half-read one.
        store->SetString(HudLayout::StoreKey(WindowShape::Desktop), b.text);
        EXPECT_EQ(HudLayoutStore::Load(*store, desktop, kCanvas).ToJson(), HudLayout::Default(kCanvas).ToJson());
    }
    // Values out of range are brought back in; missing controls keep their default place.
    auto l = HudLayout::FromJson(R"({"controls": {"Attack": {"x": 7, "y": -1, "scale": 40, "opacity": 0},
                                                  "Nobody": {"x": 0.5}, "JumpBtn": "left"}})",
                                 HudLayout::Default(kCanvas));
    // A readable text with bad entries still gives a layout; each bad value is dealt with by
    // itself.
    ASSERT_TRUE(l);
    EXPECT_EQ(l->Find("Attack")->center.x, 1.f);
    EXPECT_EQ(l->Find("Attack")->center.y, 0.f);
    EXPECT_EQ(l->Find("Attack")->scale, HudLayout::kMaxScale);
    // An opacity of 0 is raised to the minimum, so a saved text cannot make a control vanish.
    EXPECT_EQ(l->Find("Attack")->opacity, HudLayout::kMinOpacity);
    // The text "left" is not an object, so the entry is passed over and the default centre stays.
    EXPECT_EQ(l->Find("JumpBtn")->center.x, HudLayout::Default(kCanvas).Find("JumpBtn")->center.x);
    // A name that the defaults do not have is dropped and adds no control.
    EXPECT_EQ(l->Find("Nobody"), nullptr);
}

TEST(PlaySettings, KeptAcrossRunsAndBadValuesFallBack) {
    auto store = SaveStore::Open(":memory:");
    // An empty store gives the defaults.
    PlaySettings s = PlaySettings::Load(*store);
    EXPECT_FLOAT_EQ(s.LookFactor(), 1.f) << "the default sensitivity turns the view as before";
    s.sensitivity = 0.9f;
    s.invertLook = true;
    s.moveStickMode = JoystickType::Dynamic;
    s.frameCap = 0;
    s.pauseOnFocusLoss = false;
    s.Save(*store);
    // The key's spelling is part of the saved data: changed here or in the menu, the two would no
    // longer share one value.
    EXPECT_FLOAT_EQ(store->GetFloat("sensitivy"), 0.9f) << "the classic menu's slider key";
    const PlaySettings back = PlaySettings::Load(*store);
    EXPECT_FLOAT_EQ(back.sensitivity, 0.9f);
    EXPECT_TRUE(back.invertLook);
    EXPECT_EQ(back.moveStickMode, JoystickType::Dynamic);
    // A stored 0 is a real choice and must not be taken for a missing value, which would give 60.
    EXPECT_EQ(back.frameCap, 0);
    EXPECT_FALSE(back.pauseOnFocusLoss);
    // The choices go round in a ring, 30 to 60 to 0 and back to 30.
    EXPECT_EQ(PlaySettings::NextFrameCap(30), 60);
    EXPECT_EQ(PlaySettings::NextFrameCap(60), 0);
    EXPECT_EQ(PlaySettings::NextFrameCap(0), 30);
    // 45 is not one of the three frame caps and 9 is no stick mode, so both fall back, to 60 and
    // Fixed. The sensitivity of 7 is brought down to the top of its range, 1, which is not the
    // default.
    store->SetInt(PlaySettings::kFrameCapKey, 45);
    store->SetInt(PlaySettings::kStickModeKey, 9);
    store->SetFloat("sensitivy", 7);
    const PlaySettings bad = PlaySettings::Load(*store);
    EXPECT_EQ(bad.frameCap, 60);
    EXPECT_EQ(bad.moveStickMode, JoystickType::Fixed);
    EXPECT_FLOAT_EQ(bad.sensitivity, 1.f);
}

} // namespace
} // namespace ps::game
