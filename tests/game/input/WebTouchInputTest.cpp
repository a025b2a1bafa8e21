/*
 * Tests a touch source that builds its touch table from text messages sent by a web page and
 * installs itself as the event system's input. Messages reach it in two ways: Send() calls a
 * message on the holder object directly, while host.Deliver() passes it by name through the host
 * bridge, as the page would. The tests follow a touch from message to table record, then to what
 * the UI reads and to the presses it delivers. The current host and the forced platform are global
 * state, set for a test and put back in TearDown().
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FakeHost.h"
#include "game/input/QvWebGLTouchInputOverride.h"
#include "game/input/WebTouchMessages.h"
#include "tests/engine/ui/UiFixture.h"

namespace ps::game {
namespace {

namespace M = WebTouchMessages;
using Msg = MessageId<std::string>;

// Counts what the event system delivers to one full-screen target.
class PressCounter : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int downs = 0, ups = 0, clicks = 0;
};

class WebTouchTest : public test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The bridge keeps a pointer to a member of this fixture, so TearDown() must clear it
        // before the fixture is destroyed.
        HostBridge::SetCurrent(&host);
    }
    void TearDown() override {
        HostBridge::SetCurrent(nullptr);
        // Drops the platform forced by Make(), which would otherwise carry over into later tests.
        QvWebGLTouchInputOverride::ForcePlatformForTests(std::nullopt);
        UiFixture::TearDown();
    }
    QvWebGLTouchInputOverride* Make(bool webGL) {
        // Must come before AddComponent(): the component is expected to be installed, or not, as
        // soon as it is added, and that depends on the platform.
        QvWebGLTouchInputOverride::ForcePlatformForTests(webGL);
        holder = world.CreateObject("EventSystem");
        return holder->AddComponent<QvWebGLTouchInputOverride>();
    }
    // Needs a live holder, as it dereferences it; Make() has to come first and DestroyHolder()
    // ends its use.
    void Send(Msg id, const std::string& text) { id.Send(*holder, text); }
    void DestroyHolder() {
        world.Destroy(holder);
        // The frame lets the destruction take effect. The component pointer that Make() returned
        // must not be used afterwards.
        Frame();
        holder = nullptr;
    }

    FakeHost host;
    SceneObject* holder = nullptr;
};

TEST_F(WebTouchTest, MessagesChangeTheTableAsTheyShould) {
    struct Step {
        Msg id;
        // Four fields: identifier, x, y, time stamp. A wrong count or a field that does not parse
        // or fit its type is an error that adds no touch; 1e300 is a valid number but too large
        // for a float, so it is refused too.
        const char* text;
    };
    struct Case {
        const char* name;
        bool webGL;
        std::vector<Step> steps;
        // Size of the table after the last step. With 0 the phase, position and delta are not
        // compared, so those rows leave them as {}.
        size_t touches;
        TouchPhase phase; // of the first entry
        Vec2 position;
        Vec2 delta;
        // A move counts even when its id is unknown: the first case expects 0 touches but 1 move.
        // A start that fails to parse is not counted.
        int starts, moves;
        LogLevel level;
        // Looked up at the given level; part of the line is enough, as "(length: 5)" shows.
        const char* logged;
    } cases[] = {
        {"a move for an id that never started", true, {{M::OnWebGLTouchMove, "7,1,2,3"}}, 0, {}, {}, {}, 0, 1,
         LogLevel::Warning, "Touch move received for unknown identifier: 7"},
        {"an end for an id that never started", true, {{M::OnWebGLTouchStart, "1,5,5,0"}, {M::OnWebGLTouchEnd, "2,1,2,3"}},
         1, TouchPhase::Began, {5, 5}, {0, 0}, 1, 0, LogLevel::Warning, "Touch end received for unknown identifier: 2"},
        {"three fields", true, {{M::OnWebGLTouchStart, "1,2,3"}}, 0, {}, {}, {}, 0, 0, LogLevel::Error,
         "Invalid touch data format: 1,2,3 (length: 3)"},
        {"five fields", true, {{M::OnWebGLTouchStart, "1,2,3,4,5"}}, 0, {}, {}, {}, 0, 0, LogLevel::Error,
         "(length: 5)"},
        {"a position that is no number", true, {{M::OnWebGLTouchStart, "1,abc,3,4"}}, 0, {}, {}, {}, 0, 0,
         LogLevel::Error, "Error parsing touch data: x 'abc'"},
        {"a position past float range", true, {{M::OnWebGLTouchStart, "1,1e300,3,4"}}, 0, {}, {}, {}, 0, 0,
         LogLevel::Error, "Error parsing touch data: x"},
        {"an id past int range", true, {{M::OnWebGLTouchStart, "99999999999,1,2,3"}}, 0, {}, {}, {}, 0, 0,
         LogLevel::Error, "Error parsing touch data: identifier"},
        {"a time stamp with a fraction", true, {{M::OnWebGLTouchStart, "1,1,2,3.5"}}, 0, {}, {}, {}, 0, 0,
         LogLevel::Error, "Error parsing touch data: timestamp '3.5'"},
        {"start, move: delta from the last position", true,
         {{M::OnWebGLTouchStart, "4,10,10,0"}, {M::OnWebGLTouchMove, "4,15.5,12,1"}}, 1, TouchPhase::Moved,
         {15.5f, 12}, {5.5f, 2}, 1, 1, LogLevel::Info, "Touch move: id=4, x=15.5, y=12"},
        {"start twice reuses the entry and sets it back to began", true,
         {{M::OnWebGLTouchStart, "4,10,10,0"}, {M::OnWebGLTouchMove, "4,15,12,1"}, {M::OnWebGLTouchStart, "4,30,40,2"}},
         1, TouchPhase::Began, {30, 40}, {0, 0}, 2, 1, LogLevel::Info, "Touch start: id=4, x=30, y=40"},
        {"cancel", true, {{M::OnWebGLTouchStart, "3,1,1,0"}, {M::OnWebGLTouchCancel, "3,2,2,1"}}, 1,
         TouchPhase::Canceled, {2, 2}, {1, 1}, 1, 0, LogLevel::Info, "Touch cancel: id=3, x=2, y=2"},
        {"native build: a touch message has no effect", false, {{M::OnWebGLTouchStart, "1,10,20,0"}}, 0, {}, {}, {}, 0,
         0, LogLevel::Info, "Not in WebGL platform, using default input system"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        auto* o = Make(c.webGL);
        // No frame runs between these messages and the checks, so a canceled touch is still in the
        // table to be looked at.
        for (const Step& s : c.steps) Send(s.id, s.text);
        // An ASSERT, because the checks below index entry 0.
        ASSERT_EQ(o->touches().size(), c.touches);
        if (c.touches) {
            const TouchRecord& t = o->touches()[0].touch;
            EXPECT_EQ(t.phase, c.phase);
            EXPECT_EQ(t.position, c.position);
            // Measured from the last position: start at (10, 10), then move to (15.5, 12), gives
            // (5.5, 2). A repeated start sets it back to (0, 0).
            EXPECT_EQ(t.deltaPosition, c.delta);
            // Every accepted message must bring this up to date, or the next delta would be
            // measured from an older point.
            EXPECT_EQ(o->touches()[0].lastPosition, c.position);
        }
        EXPECT_EQ(o->touchStartCount(), c.starts);
        EXPECT_EQ(o->touchMoveCount(), c.moves);
        EXPECT_TRUE(log.Contains(c.level, c.logged)) << log.Joined();
        EXPECT_EQ(o->installed(), c.webGL);
        // On a native build the component must stay passive: the default source remains in use,
        // and the message it ignores is no cause for a warning.
        if (!c.webGL) {
            EXPECT_EQ(&events->inputSource(), &InputSource::Default());
            EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << log.Joined();
        }
        // A second live instance would remove itself, so the old one has to go before the next
        // case makes its own.
        DestroyHolder();
        EXPECT_EQ(&events->inputSource(), &InputSource::Default()) << "a destroyed source stays installed";
    }
}

TEST_F(WebTouchTest, AFreshTouchHasThePageDefaults) {
    auto* o = Make(true);
    // The time stamp is far above the 32-bit limit of 2147483647, so its field has to be read as a
    // wider integer.
    Send(M::OnWebGLTouchStart, "9,100,50,1700000000000");
    ASSERT_EQ(o->touches().size(), 1u);
    const TouchRecord& t = o->touches()[0].touch;
    EXPECT_EQ(t.fingerId, 9);
    EXPECT_EQ(t.rawPosition, Vec2(100, 50));
    // From here on the values are ones the message does not carry; the source has to fill them in
    // for a new touch.
    EXPECT_EQ(t.pressure, 1.f);
    EXPECT_EQ(t.maximumPossiblePressure, 1.f);
    EXPECT_EQ(t.type, TouchType::Direct);
    EXPECT_EQ(t.tapCount, 1);
    EXPECT_EQ(t.radius, 1.f);
    EXPECT_FLOAT_EQ(t.radiusVariance, 0.1f);
    // The message's own time stamp, 1700000000000, is far below this bound, so storing it
    // unchanged would fail here.
    EXPECT_GT(o->touches()[0].lastUpdateTime, 621355968000000000LL) << "ticks from year 1, past 1970";
}

TEST_F(WebTouchTest, InstalledItAnswersTheUiFromItsTableOnly) {
    auto* o = Make(true);
    ASSERT_TRUE(o->installed());
    // What the platform's own input says must not leak through.
    Input::FeedTouch(5, TouchPhase::Began, {1, 1});
    Input::FeedMouseButton(0, true, {640, 360});
    Input::FeedKey("escape", true);
    // The default input has now had a frame with a touch, a mouse button and a key down, so a
    // source that passed any of them on would fail the checks below.
    Frame();
    Send(M::OnWebGLTouchStart, "2,300,200,0");
    Send(M::OnWebGLTouchStart, "6,700,100,0");
    InputSource& src = events->inputSource();
    EXPECT_EQ(&src, static_cast<InputSource*>(o));
    EXPECT_TRUE(src.touchSupported());
    EXPECT_FALSE(src.mousePresent());
    EXPECT_EQ(src.touchCount(), 2);
    // The argument is a position in the table, not a finger id: id 6 was started second and sits
    // at index 1.
    EXPECT_EQ(src.GetTouch(1).fingerId, 6);
    EXPECT_EQ(src.GetTouch(1).position, Vec2(700, 100));
    EXPECT_EQ(src.mousePosition(), Vec2(0, 0));
    EXPECT_FALSE(src.GetMouseButton(0));
    EXPECT_FALSE(src.GetMouseButtonDown(0));
    EXPECT_FALSE(src.GetMouseButtonUp(0));
    EXPECT_EQ(src.mouseScrollDelta(), Vec2(0, 0));
    EXPECT_EQ(src.GetAxisRaw("Horizontal"), 0.f);
    EXPECT_FALSE(src.GetKeyDown("escape"));
    {
        LogCapture log;
        // One past the last of two entries: a default Touch and a warning are expected.
        const Touch none = src.GetTouch(2);
        EXPECT_EQ(none.fingerId, 0);
        EXPECT_EQ(none.position, Vec2(0, 0));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "GetTouch: index 2 out of range, touchCount=2"));
        // Called for its log line; the returned touch is not needed.
        src.GetTouch(0);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "GetTouch: index=0, id=2, phase=Began, position=(300.00, 200.00)"));
    }
    {
        LogCapture log;
        o->PrintTouchStats();
        EXPECT_TRUE(log.Contains("Platform: WebGL"));
        EXPECT_TRUE(log.Contains("Touch events: Start=2, Move=0, End=0, Cancel=0"));
        EXPECT_TRUE(log.Contains("Current touches: 2"));
        EXPECT_TRUE(log.Contains("Touch 1: id=6, phase=Began, position=(700.00, 100.00)"));
    }
    // Deactivation hands the UI back to the default input, reports and forgets.
    LogCapture log;
    // The effects are checked with no frame in between, so deactivation has to act at once. The
    // report must also be printed while the counters still hold Start=2.
    holder->SetActive(false);
    EXPECT_EQ(&events->inputSource(), &InputSource::Default());
    EXPECT_TRUE(o->touches().empty());
    EXPECT_TRUE(log.Contains("Touch events: Start=2, Move=0, End=0, Cancel=0"));
    // The same component installs itself again, with nothing left over from its first run.
    holder->SetActive(true);
    EXPECT_TRUE(o->installed());
    EXPECT_EQ(o->touchStartCount(), 0) << "the counters start again at activation";
}

TEST_F(WebTouchTest, PageTouchesPressTheUiOnceAndLiftedOnesGoAtTheFrameTick) {
    SceneObject* canvas = MakeCanvas();
    // Centred at (640, 360) and 1280 by 720 in size, so the touches sent below all land on it.
    SceneObject* target = MakeImage(canvas, "Target", Box(640, 360, 1280, 720));
    auto* counter = target->AddComponent<PressCounter>();
    auto* o = Make(true);
    // The page's messages arrive through the host bridge before the frame's input is read.
    host.Deliver(std::string(M::OnWebGLTouchStart.name), "0,640,360,0");
    Frame();
    Frame();
    Frame(); // a finger held still: still one press
    // The table reports Began in all three frames, so the press must not be repeated for a finger
    // that is already down.
    EXPECT_EQ(counter->downs, 1);
    EXPECT_EQ(o->touches().at(0).touch.phase, TouchPhase::Began) << "the table keeps the began phase";
    // Lifted where it went down, so a click is expected along with the release.
    host.Deliver(std::string(M::OnWebGLTouchEnd.name), "0,640,360,1");
    Frame();
    EXPECT_EQ(counter->ups, 1);
    EXPECT_EQ(counter->clicks, 1);
    // The release above was delivered in this same frame, so the UI must read the ended touch
    // before the tick removes it.
    EXPECT_TRUE(o->touches().empty()) << "an ended touch is removed at the frame tick";
    // Start twice: the UI sees a new press.
    host.Deliver(std::string(M::OnWebGLTouchStart.name), "1,100,100,2");
    Frame();
    // No end is sent between the two starts of finger 1. Each must still count as a press, which
    // with finger 0's makes three.
    host.Deliver(std::string(M::OnWebGLTouchStart.name), "1,100,100,3");
    Frame();
    EXPECT_EQ(counter->downs, 3);
}

TEST_F(WebTouchTest, OneLiveInstanceAndMessagesWithoutOneAreIgnored) {
    auto* first = Make(true);
    SceneObject* other = world.CreateObject("Other");
    other->AddComponent<QvWebGLTouchInputOverride>();
    // The second component is gone after this frame, while the first stays the live instance.
    Frame();
    EXPECT_EQ(QvWebGLTouchInputOverride::instance(), first);
    EXPECT_EQ(other->GetComponent<QvWebGLTouchInputOverride>(), nullptr) << "the second one removes itself";
    DestroyHolder();
    EXPECT_EQ(QvWebGLTouchInputOverride::instance(), nullptr);
    LogCapture log;
    // With no instance left to receive it, the message must be dropped without a warning or an
    // error.
    host.Deliver(std::string(M::OnWebGLTouchStart.name), "0,1,1,0");
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << log.Joined();
}

} // namespace
} // namespace ps::game
