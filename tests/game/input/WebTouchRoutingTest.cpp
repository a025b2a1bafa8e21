/*
 * Sends the page's touch messages through the host's receiver and checks what reaches the live
 * touch table, once with the platform forced to WebGL and once left native. The forced platform is
 * static state, so the first test sets it before starting the receiver and the teardown clears it
 * for whatever test runs next. The live override arrives with the first scene, which is why both
 * tests start the receiver before asking for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/input/QvWebGLTouchInputOverride.h"
#include "game/input/WebTouchMessages.h"
#include "tests/game/host/HostFixture.h"

namespace ps::game {
namespace {

// The page's touch messages go through the host's receiver of the first scene, like every host
// message, and end at the live touch table kept beside the receiver.
class WebTouchRoutingTest : public testing::HostFixture {
protected:
    void TearDown() override {
        QvWebGLTouchInputOverride::ForcePlatformForTests(std::nullopt);
        HostFixture::TearDown();
    }
};

TEST_F(WebTouchRoutingTest, TheReceiverHandsTheFourMessagesToTheLiveOverride) {
    QvWebGLTouchInputOverride::ForcePlatformForTests(true);
    ASSERT_NE(StartReceiver(), nullptr);
    QvWebGLTouchInputOverride* o = QvWebGLTouchInputOverride::instance();
    ASSERT_NE(o, nullptr) << "the first scene carries the touch input";
    const auto names = ClientIdeMessage::InboundNames();
    for (const auto& id : WebTouchMessages::kAll) {
        EXPECT_NE(std::find(names.begin(), names.end(), id.name), names.end()) << id.name << " is not the receiver's";
        EXPECT_TRUE(host.Handles(id.name)) << id.name;
    }
    // Finger 3 starts at (10,20), moves to (12,24) and is cancelled at that same point, so its
    // last delta is (0,0). Finger 5 only starts and ends.
    host.Deliver("OnWebGLTouchStart", "3,10,20,0");
    host.Deliver("OnWebGLTouchStart", "5,30,40,0");
    host.Deliver("OnWebGLTouchMove", "3,12,24,1");
    host.Deliver("OnWebGLTouchEnd", "5,31,41,2");
    host.Deliver("OnWebGLTouchCancel", "3,12,24,3");
    // No frame has run since the deliveries, so the finished touches are still in the table, in
    // the order they started.
    ASSERT_EQ(o->touches().size(), 2u);
    EXPECT_EQ(o->touches()[0].touch.phase, TouchPhase::Canceled);
    EXPECT_EQ(o->touches()[0].touch.deltaPosition, Vec2(0, 0));
    EXPECT_EQ(o->touches()[1].touch.phase, TouchPhase::Ended);
    EXPECT_EQ(o->touchMoveCount(), 1);

    // Without a live override the messages are dropped quietly.
    world.Destroy(static_cast<Component*>(o)); // it shares the receiver's object
    // The destroy is checked after a frame, and the log is cleared then so that only the delivery
    // below can add to it.
    world.Frame(1 / 60.f);
    ASSERT_EQ(QvWebGLTouchInputOverride::instance(), nullptr);
    log.Clear();
    host.Deliver("OnWebGLTouchStart", "1,1,1,0");
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0) << log.Joined();
}

TEST_F(WebTouchRoutingTest, TheNativeBuildKeepsTheDefaultInput) {
    ASSERT_NE(StartReceiver(), nullptr);
    QvWebGLTouchInputOverride* o = QvWebGLTouchInputOverride::instance();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Not in WebGL platform, using default input system"));
    host.Deliver("OnWebGLTouchStart", "3,10,20,0");
    EXPECT_TRUE(o->touches().empty());
    EXPECT_EQ(o->touchStartCount(), 0);
}

} // namespace
} // namespace ps::game
