/*
 * Exercises the receiver of host messages: its creation, its survival across scene loads, the
 * callbacks it holds and the screens it passes messages on to. A request made through
 * ClientIdeSystem::Control leaves a callback in the receiver, and a later host.Answer delivers a
 * named message that uses the callback up, is refused, or goes to a screen. Outcomes are read from
 * the callbacks, the receiver's public fields and the captured log. Log lines are matched as text,
 * so the strings here must change together with the code that writes them. The last test needs no
 * receiver and checks the splitting of flag lists alone.
 */
#include <gtest/gtest.h>

#include "engine/platform/Base64.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/HostTargets.h"
#include "game/host/QADMask.h"
#include "game/host/QOperateFunction.h"
#include "game/host/QPrivacyPolicy.h"
#include "HostFixture.h"

namespace ps::game {
namespace {

using testing::HostFixture;
using Cmd = FakeHost::Command;

// Starts no receiver of its own, so each test decides when creation happens and can look at its
// effects.
class ReceiverTest : public HostFixture {};

TEST_F(ReceiverTest, CreationAnnouncesItselfOnceAndBuildsItsChildren) {
    ClientIdeMessage* r = StartReceiver();
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(host.Sent().empty());
    // The ready command has to be the first thing the host hears, with an empty parameter, and it
    // is sent once.
    EXPECT_EQ(host.Sent().front(), (Cmd{"onReady", ""}));
    EXPECT_EQ(host.CountSent("onReady"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "赋值自身instance"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    EXPECT_NE(r->gameObject()->Find("QOperate"), nullptr);
    EXPECT_NE(r->gameObject()->Find("DPrivacyPolicy"), nullptr);
    auto* op = r->gameObject()->GetComponentInChildren<QOperateFunction>();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->customizeImgArr.size(), 3u);
    EXPECT_EQ(r->initChannel, Channel::Null);
    EXPECT_EQ(r->platform, Platform::Null);
    EXPECT_EQ(r->width, 1024);
    EXPECT_EQ(r->height, 576);
    // A name listed in InboundNames without a registered handler fails here, and the message
    // prints which one.
    for (std::string_view name : ClientIdeMessage::InboundNames()) EXPECT_TRUE(host.Handles(name)) << name;
}

TEST_F(ReceiverTest, SurvivesSceneLoadsAndASecondReceiverDestroysItselfSilently) {
    ClientIdeMessage* r = StartReceiver();
    // A raw pointer would not show that its object is gone; the Ref can be tested after the scene
    // load.
    const Ref<ClientIdeMessage> first(r);
    LoadSceneJson("level", Json::array({{{"name", "Crate"}}}));
    world.Frame(1 / 60.f);
    ASSERT_TRUE(bool(first));
    EXPECT_EQ(world.Find("Crate") != nullptr, true);

    host.ClearSent();
    log.Clear();
    // The second receiver comes from scene data. It has to remove itself without sending onReady
    // again and without taking over Instance; "silently" means towards the host, as a log line is
    // still written.
    LoadSceneJson("again", Json::array({{{"name", "SecondReceiver"}, {"components", Json::array({{{"type", "ClientIdeMessage"}}})}}}));
    world.Frame(1 / 60.f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "销毁自身"));
    EXPECT_EQ(host.CountSent("onReady"), 0);
    EXPECT_EQ(world.Find("SecondReceiver"), nullptr);
    EXPECT_EQ(ClientIdeMessage::Instance.Get(), first.Get());
    // The first receiver still answers.
    bool answered = false;
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj&) { answered = true; });
    // An empty answer is enough here, because it serves the waiting request with the stored or
    // default profile.
    host.Answer("callChannel", "");
    EXPECT_TRUE(answered);
}

TEST_F(ReceiverTest, UnknownMessagesAreLoggedAndIgnored) {
    StartReceiver();
    host.Deliver("callNobody", "x");
    // An unhandled name gives a warning that quotes it, so a misspelt message can be found in the
    // log.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "callNobody"));
}

TEST_F(ReceiverTest, DestroyedReceiverLeavesNoHandlersBehind) {
    ClientIdeMessage* r = StartReceiver();
    world.Destroy(r->gameObject());
    world.Frame(1 / 60.f);
    EXPECT_EQ(ClientIdeMessage::Instance.Get(), nullptr);
    // A handler left registered would let the host call into a destroyed receiver.
    EXPECT_FALSE(host.Handles("callMsg"));
}

// ---- video results ----

class VideoAnswerTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        receiver = StartReceiver();
    }
    ClientIdeMessage* receiver = nullptr;
};

TEST_F(VideoAnswerTest, EmptyCallMsgKeepsTheCallbackWaitingAndCallFailAnswersFalse) {
    std::vector<bool> heard;
    ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool ok) { heard.push_back(ok); });
    // An empty callMsg is logged but does not count as a result: the callback stays in Action, so
    // the callFail that follows can still reach it and report false.
    host.Answer("callMsg", "");
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(bool(receiver->Action));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "接收成功"));
    host.Answer("callFail", "closed");
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "err：closed"));
}

TEST_F(VideoAnswerTest, ARewardCallbackRunsAtMostOncePerRequestWhateverTheHostSends) {
    // Each row is what the host sends after one request. In the last row callBool and callYSVal
    // belong to other callbacks and leave the video slot alone, "1" uses up the callback and "2"
    // finds the slot empty, so the count is 1.
    const std::vector<std::vector<std::pair<std::string, std::string>>> hostSends = {
        {{"callMsg", "ok"}, {"callMsg", "ok"}},
        {{"callMsg", "ok"}, {"callFail", "late"}},
        {{"callFail", "no fill"}, {"callMsg", "ok"}},
        {{"callBool", "true"}, {"callYSVal", "x"}, {"callMsg", "1"}, {"callMsg", "2"}},
    };
    for (const auto& sends : hostSends) {
        int calls = 0;
        ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool) { ++calls; });
        for (const auto& [name, text] : sends) host.Answer(name, text);
        EXPECT_EQ(calls, 1) << sends.front().first;
    }
}

TEST_F(VideoAnswerTest, ACallbackThatAsksAgainKeepsItsNewRequest) {
    // The host answers at once, inside the send: the first answer's callback asks for another
    // video, which must be left waiting rather than wiped when the first answer finishes.
    int first = 0, second = 0;
    ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool) {
        ++first;
        // This request writes to Action while the first callback is still running, so the receiver
        // has to release the slot before it makes the call, not after.
        ClientIdeSystem::Control("ADShowVideo", "Brawns", true, [&](bool) { ++second; });
    });
    host.Answer("callMsg", "ok");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ASSERT_TRUE(bool(receiver->Action));
    host.Answer("callMsg", "ok");
    EXPECT_EQ(second, 1);
}

// ---- other answers ----

TEST_F(VideoAnswerTest, ShortcutPrivacyAndAdParameterAnswers) {
    // Both requests wait in the same queue and are answered oldest first. The comparison is
    // case-sensitive, so "true" gives true and "True" gives false.
    std::vector<bool> shortcuts;
    ClientIdeSystem::Control("onHasShortcutInstalled", "", [&](bool b) { shortcuts.push_back(b); });
    ClientIdeSystem::Control("isStartupByShortcut", "", [&](bool b) { shortcuts.push_back(b); });
    host.Answer("callBool", "true");
    host.Answer("callBool", "True");
    EXPECT_EQ(shortcuts, (std::vector<bool>{true, false}));
    // Both requests have been served, so a third answer finds no callback and logs an error
    // instead of calling one.
    host.Answer("callBool", "true");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callBool"));

    std::vector<std::string> texts;
    ClientIdeSystem::Control("YinSiZhengCeVal", [&](const std::string& t) { texts.push_back(t); });
    // Empty text is a valid answer here, unlike for callMsg: the callback receives "" and is used
    // up, so "later" reaches nobody.
    host.Answer("callYSVal", "");
    host.Answer("callYSVal", "later");
    EXPECT_EQ(texts, std::vector<std::string>{""});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "没有接收到参数"));

    std::vector<RpkADInfo> ads;
    ClientIdeSystem::Control("getAdInfo", [&](const RpkADInfo& a) { ads.push_back(a); });
    host.Answer("callRpkAdInfo", "");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "未获取到参数"));
    // This text lacks its closing brace and the next has a string where a number belongs. Like the
    // empty answer before them, they are refused without using up the request, so the valid one
    // below still reaches the callback.
    host.Answer("callRpkAdInfo", R"({"bannerInterval": 30, "AdMask": true)");
    host.Answer("callRpkAdInfo", R"({"bannerInterval": "30"})");
    EXPECT_TRUE(ads.empty());
    // The unknown key "extra" is ignored, and BannerId, which is absent, stays empty.
    host.Answer("callRpkAdInfo", R"({"bannerInterval": 30, "RewardId": "rw", "AdMask": true, "extra": 1})");
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].bannerInterval, 30);
    EXPECT_EQ(ads[0].RewardId, "rw");
    EXPECT_TRUE(ads[0].AdMask);
    EXPECT_EQ(ads[0].BannerId, "");
}

TEST_F(VideoAnswerTest, MessagesWhoseScreenIsMissingLogAndStop) {
    // The consent router and the icon ad beside the receiver are screens these messages would reach:
    // take them away first.
    SceneObject* receiver = ClientIdeMessage::Instance->gameObject();
    // Both removals are conditional, so the test also holds when the receiver comes without these
    // objects.
    if (auto* router = receiver->GetComponent<QPrivacyPolicy>()) world.Destroy(router);
    if (SceneObject* icon = receiver->Find("AdIconCanvas")) world.Destroy(icon);
    world.Frame(1 / 60.f);
    struct Case {
        std::string name, text;
        LogLevel level;
        std::string line;
    };
    // callNaviteData has three outcomes: empty text is reported as a failed load, valid JSON gets
    // as far as the missing prefab, and broken JSON is an error that names the message.
    const std::vector<Case> cases = {
        {"abMask", "1", LogLevel::Error, "QADMask"},
        {"IconSetActive", "true", LogLevel::Error, "ADCanvasIconInfo"},
        {"callSHowPP", "jump", LogLevel::Error, "QPrivacyPolicy"},
        {"SetAutoVideoAd", "30", LogLevel::Error, "QAutomaticPollingAd"},
        {"callNaviteData", "", LogLevel::Info, "原生加载失败"},
        {"callNaviteData", R"({"code":200})", LogLevel::Info, "请添加广告预制体"},
        {"callNaviteData", "{nope", LogLevel::Error, "callNaviteData"},
        {"callIconNaviteData", "", LogLevel::Info, "原生ICON加载失败"},
        {"callIconNaviteData", R"({"code":200})", LogLevel::Info, "请添加广告预制体"},
        {"hideNavite", "", LogLevel::Info, "请添加广告预制体"},
        {"hideIconNavite", "", LogLevel::Info, "请添加ICON广告预制体"},
    };
    for (const Case& c : cases) {
        // Several rows expect the same text, so a line left by an earlier row could otherwise make
        // a later one pass.
        log.Clear();
        host.Answer(c.name, c.text);
        EXPECT_TRUE(log.Contains(c.level, c.line)) << c.name << " " << c.text << "\n" << log.Joined();
    }
}

TEST_F(VideoAnswerTest, AdDetailsAndOperateEventsHangUnderTheReceiver) {
    host.Answer("ADDetailsShow", "");
    EXPECT_NE(receiver->gameObject()->Find("AdCanvas"), nullptr);
    host.Answer("callAcceptOperate", "Lucky bag rain");
    EXPECT_TRUE(log.Contains("接收到类型Lucky bag rain,请求显示"));
    EXPECT_TRUE(log.Contains("福袋雨事件处理"));
    // An unknown type is logged as received but starts no event. The lines from the lucky bag
    // answer are still in the log, so the check below looks for the line of a different event.
    host.Answer("callAcceptOperate", "Something");
    EXPECT_TRUE(log.Contains("接收到类型Something,请求显示"));
    EXPECT_FALSE(log.Contains("随机道具事件处理"));
}

// A screen of a later step, standing in for the ad mask: reached by its registered name.
struct MaskProbe : Behaviour {
    std::vector<std::string> shown;
    void Show(const std::string& v) { shown.push_back(v); }
    // The sender knows only the registered name and this message, not the class, which is what
    // lets the probe take the mask's place.
    static void DeclareMessages(MessageTable& t) { t.On(HostTargetMessages::Show, &MaskProbe::Show); }
    PS_MESSAGES(MaskProbe)
};

TEST_F(VideoAnswerTest, MessagesReachTheirScreenByRegisteredName) {
    // Has to happen before the scene is loaded, because the "QADMask" entry in the scene data is
    // turned into a component through the registry.
    TypeRegistry::Instance().Register<MaskProbe>(std::string(HostTargets::QADMask.name));
    LoadSceneJson("withMask", Json::array({{{"name", "Mask"}, {"components", Json::array({{{"type", "QADMask"}}})}}}));
    host.Answer("abMask", "0");
    auto* mask = world.Find("Mask")->GetComponent<MaskProbe>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->shown, std::vector<std::string>{"0"});
    // The real mask again for later tests in this process (the start scene's panel canvas holds one).
    TypeRegistry::Instance().Register<QADMask>(std::string(HostTargets::QADMask.name));
}

TEST(StringToBoolList, SplitsAndParsesEachPiece) {
    struct Case {
        std::string input;
        char splitter;
        std::vector<bool> expected;
        int errors;
    };
    // Pieces are trimmed and compared without regard to case, so " TRUE _False_true" gives {true,
    // false, true}. "true_" has an empty second piece, which counts as false with one error, while
    // a wholly empty input gives an empty list and no error.
    const std::vector<Case> cases = {
        {"", '_', {}, 0},
        {"true", '_', {true}, 0},
        {" TRUE _False_true", '_', {true, false, true}, 0},
        {"true_false_maybe", '_', {true, false, false}, 1},
        {"true_", '_', {true, false}, 1},
        {"false,true", ',', {false, true}, 0},
    };
    for (const Case& c : cases) {
        Log::SetQuiet(true);
        // Created anew for each case, so the error count covers that case alone.
        LogCapture log;
        EXPECT_EQ(ClientIdeMessage::StringToBoolList(c.input, c.splitter), c.expected) << c.input;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.input;
        Log::SetQuiet(false);
    }
    Log::SetQuiet(true);
    LogCapture log;
    // The returned list does not matter here; the check is that the error quotes the piece that
    // failed.
    ClientIdeMessage::StringToBoolList("true_maybe", '_');
    EXPECT_TRUE(log.Contains(LogLevel::Error, "无法将字符串 'maybe' 转换为布尔值"));
    Log::SetQuiet(false);
}

} // namespace
} // namespace ps::game
