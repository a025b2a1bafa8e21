/*
 * Checks how each form of ClientIdeSystem::Control turns its arguments into a host command, a log
 * line and a waiting callback. Forms with a callback first store it in the receiver, then send, so
 * that an answer arriving during the send already finds it. Video callbacks share one slot in the
 * receiver, while other kinds have a queue or a slot of their own. Audio commands are chosen by
 * number and pack their arguments into one text. Without a receiver, commands with a callback are
 * refused and plain ones still go out.
 */
#include <gtest/gtest.h>

#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "HostFixture.h"

namespace ps::game {
namespace {

using testing::HostFixture;
using Cmd = FakeHost::Command;

class ClientIdeSystemTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        receiver = StartReceiver();
        // Drops the ready command sent at creation, so tests can compare the whole list of sent
        // commands exactly.
        host.ClearSent();
        log.Clear();
    }
    ClientIdeMessage* receiver = nullptr;
};

TEST_F(ClientIdeSystemTest, RewardedVideoTakesTheTestNameLogsItAndWaitsInTheVideoSlot) {
    int answers = 0;
    bool result = false;
    // The true after the parameter selects the test variant: the command goes out as
    // "TestADShowVideo" with the parameter unchanged.
    ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool ok) {
        ++answers;
        result = ok;
    });
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"TestADShowVideo", "Coins"}}));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "<color=#005aff> ============== Cell: TestADShowVideo , parame: Coins ============ </color>"))
        << log.Joined();
    ASSERT_TRUE(bool(receiver->Action));
    host.Answer("callMsg", "done");
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(result);
    EXPECT_FALSE(bool(receiver->Action));
}

TEST_F(ClientIdeSystemTest, ASecondVideoRequestReplacesTheFirstCallback) {
    std::vector<std::string> heard;
    ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool ok) { heard.push_back(ok ? "first+" : "first-"); });
    ClientIdeSystem::Control("ADShowVideo", "Brawns", true, [&](bool ok) { heard.push_back(ok ? "second+" : "second-"); });
    host.Answer("callMsg", "ok");
    // Action holds a single callback, so the second request has overwritten the first. The first
    // answer uses it up and this one finds nothing; "first+" in the list would mean that requests
    // were queued.
    host.Answer("callMsg", "ok");
    EXPECT_EQ(heard, (std::vector<std::string>{"second+"}));
}

TEST_F(ClientIdeSystemTest, CommandsWithoutCallbackSendTheirParameter) {
    struct Case {
        std::function<void()> call;
        Cmd sent;
    };
    // The calls are wrapped in lambdas so that each runs only after the sent list is cleared. A
    // lone bool is the test flag and not a parameter: ("ADInterstitial", true) sends
    // "TestADInterstitial" with empty text, whereas the number 3 is sent as "3".
    const std::vector<Case> cases = {
        {[] { ClientIdeSystem::Control(ClientIde::Ready); }, {"onReady", ""}},
        {[] { ClientIdeSystem::Control("onReqOperate", 3); }, {"onReqOperate", "3"}},
        {[] { ClientIdeSystem::Control("ADShowNative", "102"); }, {"ADShowNative", "102"}},
        {[] { ClientIdeSystem::Control("ADShowNative", "103", true); }, {"TestADShowNative", "103"}},
        {[] { ClientIdeSystem::Control("ADShowNative", std::string("105"), false); }, {"ADShowNative", "105"}},
        {[] { ClientIdeSystem::Control("ADInterstitial", true); }, {"TestADInterstitial", ""}},
        {[] { ClientIdeSystem::Control("ADShowAlert", "恭喜成功领取3000金币!"); }, {"ADShowAlert", "恭喜成功领取3000金币!"}},
    };
    for (const Case& c : cases) {
        host.ClearSent();
        c.call();
        EXPECT_EQ(host.Sent(), std::vector<Cmd>{c.sent}) << c.sent.name;
    }
    EXPECT_TRUE(log.Contains("<color=#005aff> ============== Cell: onReqOperate , parame: 3 ============ </color>"));
}

TEST_F(ClientIdeSystemTest, CallbackRoutesRegisterInTheirQueueThenSendWithTheirLogLine) {
    int pictures = 0, profiles = 0, shortcuts = 0, texts = 0, paths = 0, ads = 0;
    ClientIdeSystem::Control("CustomizeImg", 2, [&](PictureRef) { ++pictures; });
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj&) { ++profiles; });
    ClientIdeSystem::Control("onInstallShortcut", "x", [&](bool) { ++shortcuts; });
    ClientIdeSystem::Control("YinSiZhengCeVal", [&](const std::string&) { ++texts; });
    ClientIdeSystem::Control("onAbPath", [&](const std::vector<std::string>&) { ++paths; });
    ClientIdeSystem::Control("getAdInfo", [&](const RpkADInfo&) { ++ads; });

    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"CustomizeImg", "2"},
                                             {"onChannelInfo", ""},
                                             {"onInstallShortcut", "x"},
                                             {"YinSiZhengCeVal", ""},
                                             {"onAbPath", ""},
                                             {"getAdInfo", ""}}));
    // Four kinds of callback wait in queues, while the text and path callbacks have a single slot
    // each. Action is for videos and must stay empty here.
    EXPECT_EQ(receiver->ActionIMG.size(), 1u);
    EXPECT_EQ(receiver->ActionCh.size(), 1u);
    EXPECT_EQ(receiver->ActionBool.size(), 1u);
    EXPECT_EQ(receiver->ActionRpkAd.size(), 1u);
    EXPECT_TRUE(bool(receiver->ActionString));
    EXPECT_TRUE(bool(receiver->ActionAb));
    EXPECT_FALSE(bool(receiver->Action));
    // The logged parameter is not always the one sent: the privacy request sends empty text but
    // logs a description, and the ad request logs a line without its command name. The picture
    // request also uses a slightly different colour.
    for (const char* line : {
             "<color=#fbff11> ============== Cell: CustomizeImg , parame: 2 ============ </color>",
             "<color=#fbff00> ============== Cell: onChannelInfo , parame:  ============ </color>",
             "<color=#fbff00> ============== Cell: onInstallShortcut , parame: x ============ </color>",
             "<color=#fbff00> ============== Cell: YinSiZhengCeVal , parame: 隐私政策内容 ============ </color>",
             "<color=#fbff00> ============== Cell: onAbPath , parame:  ============ </color>",
             "<color=#fbff00> ============== Cell: 请求AD参数 ============ </color>",
         })
        EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line << "\n" << log.Joined();

    host.Answer("callBool", "true");
    // Called on the receiver directly, because it takes a list of paths and not the single text
    // that host.Answer carries.
    receiver->callAbPath({"a", "b"});
    host.Answer("callYSVal", "text");
    host.Answer("callRpkAdInfo", R"({"RewardId":"r1"})");
    // One call from each of the four kinds answered above; the picture and profile requests are
    // left waiting.
    EXPECT_EQ(shortcuts + paths + texts + ads, 4);
}

TEST_F(ClientIdeSystemTest, AnAnswerGivenDuringTheSendFindsTheCallback) {
    // With immediate timing the answer arrives while the command is still being sent. If the
    // callback were stored after the send, `seen` would stay Null and the request would be left in
    // the queue.
    host.AutoAnswer("onChannelInfo", "callChannel", R"({"channelName":"oppo"})", FakeHost::Timing::Immediate);
    Channel seen = Channel::Null;
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj& c) { seen = c.initChannel; });
    EXPECT_EQ(seen, Channel::oppo);
    EXPECT_TRUE(receiver->ActionCh.empty());
}

TEST_F(ClientIdeSystemTest, ABoolCallbackForAnotherNameIsSentAndDropped) {
    int calls = 0;
    // The two callbacks add different amounts, so the total tells which ran: 100 is the video
    // alone, 101 would be both.
    ClientIdeSystem::Control("ADShowVideo", "Coins", [&](bool) { calls += 100; });
    ClientIdeSystem::Control("onVibrateShort", [&](bool) { ++calls; });
    EXPECT_EQ(host.LastSent("onVibrateShort"), "");
    ASSERT_TRUE(bool(receiver->Action)); // the video callback is untouched
    EXPECT_TRUE(receiver->ActionBool.empty());
    host.Answer("callMsg", "ok");
    EXPECT_EQ(calls, 100);
}

TEST_F(ClientIdeSystemTest, AVideoWithoutCallbackEmptiesTheSlot) {
    int calls = 0;
    ClientIdeSystem::Control("ADShowVideo", "Random props", [&](bool) { ++calls; });
    // A video requested without a callback also clears the slot; otherwise the answer to this
    // video would run the callback of the previous one.
    ClientIdeSystem::Control("ADShowVideo", "Coins", true);
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "Coins");
    EXPECT_FALSE(bool(receiver->Action));
    host.Answer("callMsg", "ok");
    EXPECT_EQ(calls, 0);
}

TEST_F(ClientIdeSystemTest, AudioCommandsFillTheirParameterAndRejectUnknownNumbers) {
    struct Case {
        std::function<void()> call;
        Cmd sent;
    };
    // The parameter is name, flag and two numbers joined by underscores, with an empty name, true,
    // 0 and 0 for what is left out. So ("bg", false, 1.5f, 30) becomes "bg_false_1.5_30" and a
    // call with no arguments becomes "_true_0_0".
    const std::vector<Case> cases = {
        {[] { ClientIdeSystem::Control(ClientIde::SetMusic, "R"); }, {"OpenMusic", "R_true_0_0"}},
        {[] { ClientIdeSystem::Control(ClientIde::PlayMusic); }, {"PlayMusic", "_true_0_0"}},
        {[] { ClientIdeSystem::Control(ClientIde::PlaySound, false); }, {"PlaySound", "_false_0_0"}},
        {[] { ClientIdeSystem::Control(ClientIde::SetSound, "fx", false); }, {"OpenSound", "fx_false_0_0"}},
        {[] { ClientIdeSystem::Control(ClientIde::StopSound, "fx", true); }, {"StopSound", "fx_true_0_0"}},
        {[] { ClientIdeSystem::Control(ClientIde::PauseSound, "bg", false, 1.5f, 30); }, {"PauseSound", "bg_false_1.5_30"}},
        // The fewest decimals that read back as the same float, never an exponent.
        {[] { ClientIdeSystem::Control(ClientIde::PauseSound, "bg", false, 0.1f, 1e7f); }, {"PauseSound", "bg_false_0.1_10000000"}},
        {[] { ClientIdeSystem::Control(ClientIde::PauseSound, "bg", false, -0.375f, 1234.5f); }, {"PauseSound", "bg_false_-0.375_1234.5"}},
        {[] { ClientIdeSystem::Control(ClientIde::StopMusic); }, {"StopMusic", "_true_0_0"}},
        {[] { ClientIdeSystem::Control(ClientIde::PauseMusic); }, {"PauseMusic", "_true_0_0"}},
    };
    for (const Case& c : cases) {
        host.ClearSent();
        c.call();
        EXPECT_EQ(host.Sent(), std::vector<Cmd>{c.sent}) << c.sent.name;
    }
    // Audio commands skip the log line that the named commands write.
    EXPECT_FALSE(log.Contains("Cell: "));

    host.ClearSent();
    // A number that stands for no audio command sends nothing and logs one error, so the two calls
    // give two.
    ClientIdeSystem::Control(0);
    ClientIdeSystem::Control(9, "x");
    EXPECT_TRUE(host.Sent().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

// Leaves out StartReceiver, so callbacks have nowhere to wait.
class ClientIdeSystemWithoutReceiver : public HostFixture {};

TEST_F(ClientIdeSystemWithoutReceiver, CallbackCommandsAreNotSentButPlainOnesAre) {
    int calls = 0;
    ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool) { ++calls; });
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj&) { ++calls; });
    ClientIdeSystem::Control("CustomizeImg", 1, [&](PictureRef) { ++calls; });
    // A command is held back when its callback cannot be stored, since its answer would reach
    // nobody; each of the three refusals logs one error.
    EXPECT_TRUE(host.Sent().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    ClientIdeSystem::Control("onReqOperate", 1);
    // A video without a callback needs no receiver, even though it would empty the receiver's slot
    // if there were one.
    ClientIdeSystem::Control("ADShowVideo", "Lucky bag rain");
    EXPECT_EQ(host.Sent(), (std::vector<Cmd>{{"onReqOperate", "1"}, {"ADShowVideo", "Lucky bag rain"}}));
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace ps::game
