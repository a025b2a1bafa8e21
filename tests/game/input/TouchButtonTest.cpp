/*
 * Feeds finger touches to on-screen buttons frame by frame and checks the events raised, the
 * tints, the log lines and which fingers the manager still tracks. The longest test runs a table
 * of cases, where each step feeds its fingers, applies one act, runs a frame and compares the
 * outcome. The others go by hand through logging, a button destroyed while held, an empty manager
 * and the choice of input source. Fixture tests share its three buttons, popup and event string;
 * the last test builds a bare world of its own, with no event system in it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/input/InputSource.h"
#include "tests/game/input/TouchButtonFixture.h"

namespace ps::game {
namespace {

using test::TouchButtonFixture;

// One frame of a case: what the fingers do (phase and place), what else happens before the frame,
// then the events the frame raised (in order) and the tints of A, B and C after it.
struct Finger {
    int id;
    TouchPhase phase;
    Vec2 at;
};
enum class Act { None, DisableA, EnableA, ShowPopup, HidePopup };
struct Step {
    // Fed in this order. A finger that is down but left out stays held: in the two-finger case
    // frame 2 feeds finger 2 alone, yet expects "A+ A~", the A~ being finger 1's drag.
    std::vector<Finger> fingers;
    Act act;
    // In the form TakeEvents() returns: button name plus + for down, ~ for drag or - for up,
    // separated by single spaces with none at the end.
    const char* events;
    // One letter per button in the order A, B, C, as Tint() gives them: "pnn" is A pressed, B and
    // C normal.
    const char* tints;
};
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// A spans x 250 to 350 and B x 300 to 400, both y 250 to 350. So x 280 is on A alone and x 325 on
// both, while kOff at y 600 is below the buttons and the popup, which ends at y 450.
constexpr Vec2 kOnA{280, 300}, kOnAandB{325, 335}, kOff{520, 600}, kOnC{800, 300};
constexpr auto Began = TouchPhase::Began, Moved = TouchPhase::Moved, Ended = TouchPhase::Ended,
               Canceled = TouchPhase::Canceled, Held = TouchPhase::Stationary;

class TouchButtonManagerTest : public TouchButtonFixture {
protected:
    // Runs after the step's fingers are fed and before its frame, so that frame sees both. In the
    // popup case the finger's Began and the popup therefore arrive together, and no press is
    // expected.
    void Apply(Act act) {
        switch (act) {
        case Act::None: break;
        case Act::DisableA: manager->SetButtonEnabled(a, false); break;
        case Act::EnableA: manager->SetButtonEnabled(a, true); break;
        case Act::ShowPopup: popup->SetActive(true); break;
        case Act::HidePopup: popup->SetActive(false); break;
        }
    }
};

TEST_F(TouchButtonManagerTest, FingersPressDragAndReleaseFrameByFrame) {
    // Cases share one fixture, so each must leave it as it found it: every finger ended or
    // canceled, A enabled again and the popup hidden. Within a case, state carries over from step
    // to step.
    const Case cases[] = {
        {"overlapping buttons: the first in the list takes the finger",
         {{{{1, Began, kOnAandB}}, Act::None, "A+", "pnn"},
          {{{1, Moved, kOnAandB + Vec2(2, 0)}}, Act::None, "A~", "pnn"},
          {{{1, Ended, kOnAandB}}, Act::None, "A-", "nnn"}}},
        {"sliding off releases once; coming back raises nothing",
         {{{{1, Began, kOnA}}, Act::None, "A+", "pnn"},
          {{{1, Moved, kOff}}, Act::None, "A-", "nnn"},
          {{{1, Moved, kOnA}}, Act::None, "", "nnn"},
          {{{1, Moved, kOnC}}, Act::None, "", "nnn"}, // nor onto another button
          {{{1, Ended, kOnC}}, Act::None, "", "nnn"}}},
        {"disabling a held button lets go without the event, tinted at once",
         {{{{1, Began, kOnA}}, Act::None, "A+", "pnn"},
          {{{1, Held, kOnA}}, Act::DisableA, "", "dnn"},
          {{{1, Ended, kOnA}}, Act::None, "", "dnn"},
          {{{2, Began, kOnA}}, Act::None, "", "dnn"}, // a disabled button takes no finger
          {{{2, Ended, kOnA}}, Act::EnableA, "", "nnn"}}},
        {"a popup over a button: no press under it, a holding finger is released",
         {{{{1, Began, kOnA}}, Act::ShowPopup, "", "nnn"},
          {{{1, Ended, kOnA}, {2, Began, kOnC}}, Act::HidePopup, "C+", "nnp"},
          {{{2, Held, kOnC}}, Act::ShowPopup, "C-", "nnn"},
          {{{2, Ended, kOnC}}, Act::HidePopup, "", "nnn"}}},
        {"two fingers on one button: pressed until the second lifts",
         {{{{1, Began, kOnA}}, Act::None, "A+", "pnn"},
          {{{2, Began, kOnA + Vec2(10, 10)}}, Act::None, "A+ A~", "pnn"},
          {{{1, Ended, kOnA}}, Act::None, "A- A~", "pnn"},
          {{{2, Ended, kOnA}}, Act::None, "A-", "nnn"}}},
        {"a canceled touch is lifted in its frame, with the event when on the button",
         {{{{1, Began, kOnA}, {2, Began, kOnC}}, Act::None, "A+ C+", "pnp"},
          {{{1, Canceled, kOnA}, {2, Canceled, kOff}}, Act::None, "A-", "nnn"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        int frame = 0;
        for (const Step& s : k.steps) {
            SCOPED_TRACE("frame " + std::to_string(++frame));
            for (const Finger& f : s.fingers) Input::FeedTouch(f.id, f.phase, f.at);
            Apply(s.act);
            // Looked at before Frame() because the check after it could not tell a tint set by
            // SetButtonEnabled() from one set by the manager's tick.
            if (s.act == Act::DisableA) {
                EXPECT_EQ(Tint(a), 'd') << "tinted when disabled, before the frame";
            }
            Frame();
            // Taking the events also clears them, so the next step compares its own frame's events
            // and nothing older.
            EXPECT_EQ(TakeEvents(), s.events);
            EXPECT_EQ(Tints(), s.tints);
        }
        Frame(); // the lifted fingers leave the platform's list
        // A held finger is recorded twice, in the manager's map and in its button's activeTouches;
        // both must be empty, or the next case starts with a stale finger.
        EXPECT_TRUE(manager->touchButtonMap.empty());
        for (TouchButton* t : {a, b, c}) EXPECT_TRUE(t->activeTouches.empty()) << t->owner()->name();
        TakeEvents();
    }
}

TEST_F(TouchButtonManagerTest, EventsCarryThePositionAndLogTheirLines) {
    Vec2 down{0, 0}, drag{0, 0};
    a->onTouchDown.AddListener([&](const Vec2& p) { down = p; });
    a->onTouchDrag.AddListener([&](const Vec2& p) { drag = p; });
    // Removes the fixture's listener too, leaving C's down event with none. C is then expected to
    // log "TouchDown:False", where A, which has listeners, logs "TouchDown:True".
    c->onTouchDown.RemoveAllListeners();
    LogCapture log;
    Input::FeedTouch(4, Began, kOnA);
    Input::FeedTouch(5, Began, kOnC);
    Frame();
    // Moves (280, 300) to (283, 304), which the drag line prints with one decimal. Finger 5 is not
    // fed again and stays on C.
    Input::FeedTouch(4, Moved, kOnA + Vec2(3, 4));
    Frame();
    Input::FeedTouch(4, Ended, kOnA + Vec2(3, 4));
    Frame();
    EXPECT_EQ(down, kOnA);
    EXPECT_EQ(drag, kOnA + Vec2(3, 4));
    for (const char* line : {"A 按下 (ID:4) 位置(POS:(280.0, 300.0))", "TouchDown:True", "C 按下 (ID:5) 位置(POS:(800.0, 300.0))",
                             "TouchDown:False", "A 拖拽 (ID:4) 位置(POS:(283.0, 304.0))", "TouchDrag:True", "A 释放 (ID:4)",
                             "TouchUp:True", "Released touch 4 from button A", "未遮挡"})
        EXPECT_TRUE(log.Contains(line)) << line << "\n" << log.Joined();
    // The popup spans x 150 to 950 and y 150 to 450, so the new finger at (280, 300) lands under
    // it.
    popup->SetActive(true);
    Input::FeedTouch(6, Began, kOnA);
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "遮挡"));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(TouchButtonManagerTest, AHeldButtonDestroyedDropsItsFingersQuietly) {
    Input::FeedTouch(1, Began, kOnA);
    Input::FeedTouch(2, Began, kOnA);
    Input::FeedTouch(3, Began, kOnC);
    Frame();
    EXPECT_EQ(TakeEvents(), "A+ A+ C+");
    // A still holds fingers 1 and 2 here. The pointer a is not read after this, which rules out
    // Tints() as well.
    world.Destroy(a->owner());
    Input::FeedTouch(1, Moved, kOnA + Vec2(1, 0));
    Frame(); // destroyed at the end of the frame before: its fingers go, without events
    Input::FeedTouch(2, Ended, kOnA);
    Frame();
    // Finger 3 rests on C through both frames and gives one drag in each. Finger 1 moving and
    // finger 2 lifting where A stood add nothing.
    EXPECT_EQ(TakeEvents(), "C~ C~");
    ASSERT_EQ(manager->touchButtonMap.size(), 1u);
    EXPECT_EQ(manager->ButtonOf(3), c);
    EXPECT_EQ(manager->ButtonOf(1), nullptr);
    // Finger 1 no longer belongs to a button, so its lifting raises no event; the one release
    // comes from finger 3.
    Input::FeedTouch(1, Ended, kOnA);
    Input::FeedTouch(3, Ended, kOnC);
    Frame();
    EXPECT_EQ(TakeEvents(), "C-");
    EXPECT_TRUE(manager->touchButtonMap.empty());
}

TEST_F(TouchButtonManagerTest, AnEmptyListSaysSoAndNothingHappens) {
    LogCapture log;
    SceneObject* other = MakeRect(canvas, "Other", Box(640, 360, 10, 10));
    // No button is ever added to this manager. The fixture's own manager runs in the same frame
    // with its three, so the touch on A must not end up in this one's map.
    auto* empty = other->AddComponent<TouchButtonManager>();
    Input::FeedTouch(1, Began, kOnA);
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "面板没有TouchButton"));
    EXPECT_TRUE(empty->touchButtonMap.empty());
}

// The touches come from the event system's input source: a page's touch table feeds the buttons
// as it feeds the rest of the UI.
struct TableSource : InputSource {
    std::vector<Touch> touches;
    bool touchSupported() const override { return true; }
    bool mousePresent() const override { return false; }
    int touchCount() const override { return int(touches.size()); }
    // An index out of range gives a default Touch instead of reading past the vector.
    Touch GetTouch(int i) const override { return i >= 0 && i < touchCount() ? touches[size_t(i)] : Touch{}; }
};

TEST_F(TouchButtonManagerTest, TouchesComeFromTheEventSystemsSource) {
    TableSource page;
    events->SetInputSource(&page);
    // Placed on C so that a wrong read shows: it would add a C+ to the expected "A+".
    Input::FeedTouch(9, Began, kOnC); // the default input is not read while a source is installed
    Touch t;
    t.fingerId = 1;
    t.phase = Began;
    t.position = kOnA;
    page.touches.push_back(t);
    Frame();
    EXPECT_EQ(TakeEvents(), "A+");
    page.touches[0].phase = Ended;
    Frame();
    EXPECT_EQ(TakeEvents(), "A-");
    // page is a local and dies before the fixture's TearDown(), so the event system must let go of
    // it here.
    events->SetInputSource(nullptr);
}

// Without an event system there is no cover test: the buttons still work, with one warning.
TEST(TouchButtonManagerAlone, WithoutAnEventSystemItWarnsOnce) {
    // A plain TEST gets no fixture, so it makes its own world and resets the shared Input itself.
    World world;
    Input::Reset();
    LogCapture log;
    SceneObject* o = world.CreateObject("Button");
    auto* rect = o->AddComponent<LayoutRect>();
    rect->sizeDelta = {100, 100};
    auto* button = o->AddComponent<TouchButton>();
    auto* manager = world.CreateObject("Panel")->AddComponent<TouchButtonManager>();
    manager->touchButtons.emplace_back(button);
    Vec2 centre{0, 0};
    {
        Vec2 c[4];
        rect->GetScreenCorners(c);
        // The midpoint of two opposite corners is the centre, so the touch hits the button
        // wherever the layout places it.
        centre = (c[0] + c[2]) * 0.5f;
    }
    TableSource source;
    // With no event system to supply a source, the manager is given one directly.
    manager->SetInputSourceForTests(&source);
    Touch t;
    t.fingerId = 1;
    t.phase = Began;
    t.position = centre;
    source.touches = {t};
    int downs = 0;
    button->onTouchDown.AddListener([&](const Vec2&) { ++downs; });
    for (int i = 0; i < 5; ++i) {
        world.Frame(1 / 60.f);
        // Began lasts for the first frame alone. The other four see a held finger, so one down is
        // expected, and one warning over all five frames.
        source.touches[0].phase = TouchPhase::Stationary;
    }
    EXPECT_EQ(downs, 1);
    int warnings = 0;
    for (const LogLine& l : log.Lines())
        if (l.level == LogLevel::Warning && l.text == "遮挡检测组件缺失，跳过遮挡检查") ++warnings;
    EXPECT_EQ(warnings, 1) << log.Joined();
}

} // namespace
} // namespace ps::game
