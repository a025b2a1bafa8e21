/*
 * Checks how messages travel through a HostBridge, using FakeHost as the host side. Inbound
 * messages reach a named handler either at once through Deliver or queued by Post until the next
 * Pump; outbound ones go through Send, which FakeHost records and can answer by itself. Observers
 * watch both directions. The last test covers the process-wide Current() bridge once the fake it
 * pointed at is destroyed.
 */
#include "engine/platform/FakeHost.h"

#include "engine/core/Log.h"
#include "engine/platform/LoggingHost.h"

#include <gtest/gtest.h>

namespace ps {
namespace {

using Dir = HostBridge::Direction;

struct Traced {
    Dir direction;
    std::string name, text;
    // Lets the observer test compare a whole trace with one EXPECT_EQ.
    bool operator==(const Traced&) const = default;
};

TEST(HostBridge, DeliversToTheHandlerOfTheNameAndReplacesOnReRegistration) {
    FakeHost host;
    std::vector<std::string> got;
    host.On("callMsg", [&](const std::string& t) { got.push_back("first " + t); });
    host.On("callMsg", [&](const std::string& t) { got.push_back("second " + t); });
    host.On("callFail", [&](const std::string& t) { got.push_back("fail " + t); });
    host.Deliver("callMsg", "ok");
    host.Deliver("callFail", "closed");
    host.Off("callFail");
    Log::SetQuiet(true);
    host.Deliver("callFail", "again");
    Log::SetQuiet(false);
    // No "first ok" appears because the second On replaced the handler instead of adding to it,
    // and "again" is lost because Off had removed its handler.
    EXPECT_EQ(got, (std::vector<std::string>{"second ok", "fail closed"}));
}

TEST(HostBridge, UnknownMessageIsLoggedAndIgnored) {
    FakeHost host;
    int observed = 0;
    host.AddObserver([&](Dir, std::string_view, std::string_view) { ++observed; });
    Log::SetQuiet(true);
    // The capture still receives messages while the log is quiet.
    LogCapture log;
    host.Deliver("callNobody", "x");
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "callNobody")) << log.Joined();
    // Observers are told only of messages that found a handler, so an unknown one leaves the count
    // at 0.
    EXPECT_EQ(observed, 0);
}

TEST(HostBridge, PumpDeliversQueuedMessagesInOrderAndDefersOnesPostedMeanwhile) {
    FakeHost host;
    std::vector<std::string> got;
    // The first Pump handles "1" and "2", and each posts a "b". Those two stay queued (Queued() is
    // 2) until the second Pump, so a handler that keeps posting cannot hold one Pump forever.
    host.On("a", [&](const std::string& t) {
        got.push_back("a" + t);
        host.Post("b", t); // answered by a later Pump, not this one
    });
    host.On("b", [&](const std::string& t) { got.push_back("b" + t); });
    host.Post("a", "1");
    host.Post("a", "2");
    EXPECT_TRUE(got.empty());
    host.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(host.Queued(), 2u);
    host.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"a1", "a2", "b1", "b2"}));
    EXPECT_EQ(host.Queued(), 0u);
}

TEST(HostBridge, HandlerMayReplaceOrRemoveItselfWhileRunning) {
    FakeHost host;
    std::string seen;
    int calls = 0;
    // The captured text would be freed mid-call if the bridge destroyed the running handler.
    const std::string tag(100, 'q');
    // tag is captured by value, so the copy belongs to the handler itself. It is read after Off,
    // which works only if the bridge keeps the running handler alive until it returns. At 100
    // characters the text is too long for the usual in-object string buffer and sits on the heap.
    host.On("once", [&, tag](const std::string& t) {
        host.Off("once");
        ++calls;
        seen = tag + t;
    });
    host.On("swap", [&host, &calls, tag](const std::string&) {
        host.On("swap", [&calls](const std::string&) { calls += 10; });
        // Reads the old handler's own tag after On has already replaced that handler.
        calls += tag.size() == 100 ? 100 : -1000;
    });
    host.Deliver("once", "!");
    host.Deliver("swap", "");
    host.Deliver("swap", "");
    EXPECT_EQ(seen, tag + "!");
    EXPECT_FALSE(host.Handles("once"));
    // "once" adds 1, the first "swap" adds 100 and its replacement adds 10. A damaged tag would
    // subtract 1000 instead.
    EXPECT_EQ(calls, 111);
}

TEST(HostBridge, ObserversSeeEveryCommandAndDeliveredMessage) {
    FakeHost host;
    std::vector<Traced> trace;
    // The views are copied into strings because the trace outlives the call that supplied them.
    const int id = host.AddObserver(
        [&](Dir d, std::string_view n, std::string_view t) { trace.push_back({d, std::string(n), std::string(t)}); });
    host.On("callChannel", [](const std::string&) {});
    host.Send("onChannelInfo", "");
    host.Post("callChannel", "{}");
    host.Pump();
    host.RemoveObserver(id);
    host.Send("ADShowAlert", "hidden");
    EXPECT_EQ(trace, (std::vector<Traced>{{Dir::Outbound, "onChannelInfo", ""}, {Dir::Inbound, "callChannel", "{}"}}));
}

TEST(FakeHost, RecordsCommands) {
    FakeHost host;
    host.Send("ADShowAlert", "one");
    host.Send("onVibrateShort", "");
    host.Send("ADShowAlert", "two");
    EXPECT_EQ(host.Sent().size(), 3u);
    EXPECT_EQ(host.Sent()[1], (FakeHost::Command{"onVibrateShort", ""}));
    EXPECT_EQ(host.LastSent("ADShowAlert"), "two");
    // A command that was never sent gives nullopt, which differs from one sent with an empty text.
    EXPECT_EQ(host.LastSent("ADShowQuit"), std::nullopt);
    EXPECT_EQ(host.CountSent("ADShowAlert"), 2);
    host.ClearSent();
    EXPECT_TRUE(host.Sent().empty());
}

TEST(FakeHost, AutoAnswersEveryLaterCommand) {
    FakeHost host;
    std::vector<std::string> got;
    host.On("callMsg", [&](const std::string& t) { got.push_back(t); });
    host.On("callYSVal", [&](const std::string& t) { got.push_back("ys " + t); });
    host.AutoAnswer("TestADShowVideo", "callMsg", "watched");
    // Immediate answers inside Send, so this reply is there without a Pump; the default timing
    // queues the answer.
    host.AutoAnswer("YinSiZhengCeVal", "callYSVal", "-1", FakeHost::Timing::Immediate);

    host.Send("TestADShowVideo", "coins");
    EXPECT_TRUE(got.empty()); // a shell answers on a later frame
    host.Send("TestADShowVideo", "brawns");
    host.Pump();
    EXPECT_EQ(got, (std::vector<std::string>{"watched", "watched"}));

    host.Send("YinSiZhengCeVal", "");
    EXPECT_EQ(got.back(), "ys -1");

    host.StopAutoAnswer("TestADShowVideo");
    host.Send("TestADShowVideo", "coins");
    host.Pump();
    // Two "watched" and one "ys -1" make 3. The last Send got no answer but is still recorded,
    // hence the 3 sent commands.
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 3);
}

TEST(HostBridge, CurrentFallsBackToALoggingBridge) {
    {
        FakeHost host;
        HostBridge::SetCurrent(&host);
        HostBridge::Current().Send("onReady", "");
        EXPECT_EQ(host.CountSent("onReady"), 1);
    }
    // The fake is gone; Current() must not point at it.
    Log::SetQuiet(true);
    LogCapture log;
    HostBridge::Current().Send("ADShowAlert", "hello");
    Log::SetQuiet(false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ADShowAlert hello")) << log.Joined();
}

} // namespace
} // namespace ps
