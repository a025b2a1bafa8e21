/*
 * Drives sliders, toggles, buttons, scroll views and UI tweens through simulated pointer and wheel
 * input on a canvas made afresh for each test. A test builds its widgets under that canvas, runs a
 * frame so they are laid out, then feeds input and compares values, events and screen rectangles.
 * Frames advance by a sixtieth of a second, which is what the frame counts in the timed tests are
 * based on. Time scale is global, so the tests that pause it set it back to 1.
 */
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace ps;
using namespace ps::test;

namespace {
class WidgetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The canvas needs the world that the base fixture sets up, so this comes second.
        canvas = MakeCanvas();
    }
    // A 400-unit slider centred on the screen: its fill area spans x 440..840.
    Slider* MakeSlider(SliderDirection dir = SliderDirection::LeftToRight) {
        SceneObject* s = MakeImage(canvas, "slider", Box(640, 360, 400, 40));
        // The area and the fill are both stretched over their parent with no margin, so the fill
        // area is exactly as large as the slider and pointer positions can be worked out from the
        // slider's box.
        SceneObject* area = MakeRect(s, "fill area", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        SceneObject* fill = MakeImage(area, "fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        auto* slider = s->AddComponent<Slider>();
        slider->direction = dir;
        slider->fillRect = fill->GetComponent<LayoutRect>();
        return slider;
    }
    SceneObject* canvas = nullptr;
};
} // namespace

TEST_F(WidgetTest, SliderFollowsThePointerAlongItsFillArea) {
    Slider* slider = MakeSlider();
    // Collects each notified value in order, so the test can count the events as well as check the
    // last one.
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Frame();
    Down(0, {540, 360}); // a quarter in: the value jumps there on the press
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-4f);
    MoveTo(0, {740, 365}); // no drag threshold for sliders: follows at once
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
    // (1000 - 440) / 400 would be 1.4. The pointer is also above the slider by now, yet the slider
    // keeps following it because the press began there.
    MoveTo(0, {1000, 300}); // beyond the end: clamped
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    Up(0, {1000, 300});
    // One event for the press and one for each of the two moves; the release changes nothing and
    // adds none.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(heard.back(), 1.0f);
    ExpectRect(ScreenRect(slider->fillRect.Get()->owner()), {440, 340, 400, 40}, "fill stretched to the value");

    slider->SetValue(0.5f);
    // The value changes at once but the fill's rectangle is only checked after a frame, when
    // layout has caught up.
    Frame();
    ExpectRect(ScreenRect(slider->fillRect.Get()->owner()), {440, 340, 200, 40}, "half");
    slider->value = 0.25f; // written directly: shown on the next frame, no event
    // Cleared after the direct write and before the frame, so anything heard from here on would
    // come from the frame picking up the new value.
    heard.clear();
    Frame();
    ExpectRect(ScreenRect(slider->fillRect.Get()->owner()), {440, 340, 100, 40}, "a quarter");
    EXPECT_TRUE(heard.empty());
}

TEST_F(WidgetTest, SliderRangesAndDirections) {
    struct Case {
        SliderDirection dir;
        float min, max;
        bool whole;
        Vec2 press;
        // A press at x = 540 is a quarter of the way along: 0 + 0.25 * 10 = 2.5 in the first case,
        // and 1 - 0.25 = 0.75 when the direction is reversed. In the last case x = 640 is halfway,
        // so -1 + 0.5 * 2 = 0.
        float expected;
    } cases[] = {
        {SliderDirection::LeftToRight, 0, 10, true, {540, 360}, 3}, // 2.5 rounds up
        {SliderDirection::RightToLeft, 0, 1, false, {540, 360}, 0.75f},
        {SliderDirection::LeftToRight, -1, 1, false, {640, 360}, 0},
    };
    for (const Case& c : cases) {
        Slider* s = MakeSlider(c.dir);
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        Frame();
        Down(0, c.press);
        Up(0, c.press);
        EXPECT_NEAR(s->Value(), c.expected, 1e-4f);
        // All cases use the same spot on the screen. The old slider has to be gone before the next
        // one is pressed.
        world.Destroy(s->owner());
        Frame();
    }
}

TEST_F(WidgetTest, SliderValueTweenNotifiesEveryStep) {
    Slider* slider = MakeSlider();
    int notes = 0;
    slider->onValueChanged.AddListener([&](float) { ++notes; });
    Frame();
    Tween::Value(slider, 0.6f, 0.5f).SetEase(Ease::Linear);
    // 30 frames of 1/60 s make up the 0.5 s of the tween, so one notification a frame gives
    // exactly 30, the final step included.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    EXPECT_EQ(notes, 30);
}

TEST_F(WidgetTest, TogglesFlipAndGroupsKeepOneOn) {
    SceneObject* groupObj = MakeRect(canvas, "group", Box(640, 360, 600, 200));
    auto* group = groupObj->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // The three toggles sit at x = 440, 640 and 840, each 100 wide, so a press at 840 can only
        // reach the last one.
        SceneObject* t = MakeImage(groupObj, std::string("t").append(std::to_string(i)), Box(440 + 200.f * i, 360, 100, 100));
        SceneObject* check = MakeImage(t, "check", Box(440 + 200.f * i, 360, 50, 50));
        auto* toggle = t->AddComponent<Toggle>();
        // Set before the first frame, so the group starts with exactly one toggle on.
        toggle->isOn = i == 0;
        toggle->graphic = check->GetComponent<Image>();
        toggle->group = group;
        // The index is captured by value because the loop variable changes and is gone when the
        // listener runs; the list is shared by reference.
        toggle->onValueChanged.AddListener([&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    Frame();
    // Reads the state from the check marks, one digit a toggle, so it tests what is shown rather
    // than the isOn fields.
    auto checks = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->graphic.Get()->enabled() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(checks(), "100");
    Down(0, {840, 360});
    Up(0, {840, 360});
    EXPECT_EQ(checks(), "001");
    // The order matters: the toggle losing its place reports before the newly chosen one.
    EXPECT_EQ(heard, (std::vector<std::string>{"0-", "2+"}));
    Down(0, {840, 360}); // the only one on: stays on
    Up(0, {840, 360});
    EXPECT_TRUE(toggles[2]->isOn);
    // With this set, the same press that was ignored a moment ago turns the last toggle off and
    // leaves the group empty.
    group->allowSwitchOff = true;
    Down(0, {840, 360});
    Up(0, {840, 360});
    EXPECT_EQ(checks(), "000");

    // Alone, a toggle just flips.
    SceneObject* solo = MakeImage(canvas, "solo", Box(100, 100, 50, 50));
    auto* t = solo->AddComponent<Toggle>();
    t->isOn = false;
    Frame();
    Down(1, {100, 100});
    Up(1, {100, 100});
    EXPECT_TRUE(t->isOn);
}

TEST_F(WidgetTest, ButtonTintFadesOnRealTime) {
    SceneObject* o = MakeImage(canvas, "b", Box(300, 300, 100, 100));
    auto* b = o->AddComponent<Button>();
    b->pressedColor = {0.5f, 0.5f, 0.5f, 1};
    b->fadeDuration = 0.1f;
    auto* img = o->GetComponent<Image>();
    Frame();
    Time::SetTimeScale(0); // paused game: the menus still answer
    Down(0, {300, 300});
    // Seven frames last about 0.117 s, just past the 0.1 s fade, so the tint has arrived even with
    // the time scale at zero.
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_NEAR(img->tint().r, 0.5f, 1e-4f);
    EXPECT_EQ(img->color.r, 1.0f) << "the authored colour is untouched";
    Up(0, {300, 300});
    for (int i = 0; i < 7; ++i) Frame();
    EXPECT_NEAR(img->tint().r, 1.0f, 1e-4f);
    Time::SetTimeScale(1);
}

TEST_F(WidgetTest, ScrollViewDragsClampsAndScrollsToTop) {
    // A 200x200 view over 200x600 content pinned at the top.
    SceneObject* sv = MakeImage(canvas, "scroll", Box(640, 360, 200, 200));
    // Anchored to the top edge with its pivot there, so a positive anchored y moves the content up
    // by that much. The scroll range is 600 - 200 = 400.
    SceneObject* content = MakeRect(sv, "content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600}});
    SceneObject* item = MakeImage(content, "item", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}});
    int clicks = 0;
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    auto* view = sv->AddComponent<ScrollView>();
    view->content = content->GetComponent<LayoutRect>();
    view->horizontal = false;
    Frame();
    auto* cr = content->GetComponent<LayoutRect>();
    EXPECT_NEAR(view->normalizedPosition().y, 1.0f, 1e-4f) << "showing the top";

    // Dragging up by 150 pixels from the item: the drag goes to the view, the press is
    // cancelled, no click.
    Down(0, {640, 300});
    // The first move turns the press into a drag, and its 50 pixels still count: the whole way
    // from 300 to 150 shows up in the offset.
    MoveTo(0, {640, 250});
    MoveTo(0, {640, 150});
    Up(0, {640, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(cr->AnchoredPosition().y, 150, 1e-3f);
    EXPECT_NEAR(view->normalizedPosition().y, 1 - 150.f / 400.f, 1e-4f);

    // Past the end it stops: the content's bottom meets the view's bottom.
    Down(0, {640, 400});
    // This asks for 1000 pixels more, but only 400 - 150 = 250 are left. The press at y = 400 is
    // below the item, which now ends at 210.
    MoveTo(0, {640, -600});
    Up(0, {640, -600});
    EXPECT_NEAR(cr->AnchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(view->normalizedPosition().y, 0.0f, 1e-4f);
    // At an offset of 400 the item lies wholly above the view. The content itself is a bare
    // rectangle without an image and is not listed.
    EXPECT_EQ(HitNames({640, 300}), (std::vector<std::string>{"scroll"})) << "the item has scrolled out of the mask";

    view->ScrollToTop();
    // Checked without a frame in between: the jump takes effect at once.
    EXPECT_NEAR(cr->AnchoredPosition().y, 0, 1e-3f);
    // The wheel: one step down shows 20 units further.
    Input::FeedMouseMove({640, 360});
    Input::FeedMouseWheel({0, -1});
    Frame();
    EXPECT_NEAR(cr->AnchoredPosition().y, 20, 1e-3f);
    // A tap on the item clicks it.
    Down(1, {640, 300});
    Up(1, {640, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, UiTweensFadeRecolourAndMove) {
    SceneObject* panel = MakeImage(canvas, "panel", Box(640, 360, 200, 200));
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* img = panel->GetComponent<Image>();
    auto* rect = panel->GetComponent<LayoutRect>();
    Frame();
    group->alpha = 0;
    bool shown = false;
    // Only the fade ignores the time scale. The other two tweens have the same length but stay put
    // until time runs again.
    Tween::Fade(group, 1, 0.3f).SetUnscaled().OnComplete([&] { shown = true; });
    Tween::Color(img, {1, 0, 0, 1}, 0.3f).SetEase(Ease::Linear);
    Tween::AnchorPosY(rect, 100, 0.3f).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    // 18 frames are 0.3 s, the full length of each tween: the first run finishes the fade, the
    // second run the other two.
    for (int i = 0; i < 18; ++i) Frame();
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(img->color.g, 1.0f) << "scaled colour tween waits while paused";
    Time::SetTimeScale(1);
    for (int i = 0; i < 18; ++i) Frame();
    EXPECT_NEAR(img->color.g, 0.0f, 1e-4f);
    EXPECT_NEAR(rect->AnchoredPosition().y, 100, 1e-3f);
    Tween::Fade(group, 0, 1);
    // The tween was started on the group component, yet is found by its object. The count is 1
    // because the earlier tweens have finished.
    EXPECT_EQ(Tweens::KillAll(panel), 1) << "reached through the panel object";
}
