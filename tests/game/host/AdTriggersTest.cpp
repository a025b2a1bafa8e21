// The ad triggers: each occasion's command, the day count of the sign-in, the exit's channel check,
// the channel-driven objects, the ad mask and the automatic reward button with its cycle.
#include <gtest/gtest.h>

#include <functional>

#include "HostFixture.h"
#include "engine/core/Time.h"
#include "game/host/AdShow.h"
#include "game/host/AdShowIcon.h"
#include "game/host/QADMask.h"
#include "game/host/QAutomaticPollingAd.h"
#include "game/state/GameSession.h"

namespace ps::game::testing {
namespace {

// Builds the host's answer about its channel as JSON text. The three parameters are the fields the
// tests vary; the others keep fixed values so the answer has its full set of fields.
std::string Channel(bool showExit, bool showAdIcon = true, const std::string& name = "vivo") {
    Json j = {{"channelName", name}, {"mail", ""}, {"moreGames", true}, {"ysclBtn", true}, {"showMail", true},
              {"showAdIcon", showAdIcon}, {"showExit", showExit}, {"showLogout", true}, {"platform", "Android"},
              {"showSideCard", true}, {"safeSize", 0}, {"entrance", ""}, {"SCIauthor", ""}, {"SCInumber", ""},
              {"AGE", 0}};
    return j.dump();
}

// Gives each test a running receiver, an empty scene and an empty list of sent commands, so
// whatever the list holds later was caused by the test itself.
class AdTriggersTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        GameSession::Reset();
        receiver = StartReceiver();
        // Out of the first scene (its router moves on): a scene of our own.
        LoadSceneJson("ads", Json::array());
        // Comes last, so that commands sent while the receiver started or the scenes loaded do not
        // count.
        host.ClearSent();
    }
    void TearDown() override {
        GameSession::Reset();
        // The time scale is global, and a test here sets it to 0. Left that way, it would stop
        // game time for the tests that follow.
        Time::SetTimeScale(1);
        HostFixture::TearDown();
    }
    // Runs whole frames at 60 a second. The added half rounds to the nearest frame, so a product
    // that falls just under a whole number in float does not lose one: 29.5 seconds are 1770
    // frames.
    void Step(float seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) world.Frame(1 / 60.f);
    }
    ClientIdeMessage* receiver = nullptr;
};

// Each row compares the complete list, so a missing, extra or reordered command fails. AdPause is
// the row that sends two, and their order counts.
TEST_F(AdTriggersTest, EachOccasionSendsItsCommand) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<FakeHost::Command> sent;
    };
    const std::vector<Case> cases = {
        {"AdCom", AdShow::AdCom, {{"ADShowNative", "101"}}},
        {"AdPause", AdShow::AdPause, {{"ADShowNative", "101"}, {"TestADInterstitial", ""}}},
        {"AdLoad", AdShow::AdLoad, {{"ADShowNative", "102"}}},
        {"AdLoadEnd", AdShow::AdLoadEnd, {{"ADShowNative", "144"}}},
        {"AdWin", AdShow::AdWin, {{"TestADShowNative", "103"}}},
        {"AdLost", AdShow::AdLost, {{"TestADShowNative", "104"}}},
        {"AdLevelChoose", AdShow::AdLevelChoose, {{"ADShowNative", "105"}}},
        {"AdHome", AdShow::AdHome, {{"ADShowNative", "106"}}},
        {"AdOther", AdShow::AdOther, {{"ADShowNative", "107"}}},
        {"AdInGame", AdShow::AdInGame, {{"ADShowNative", "108"}}},
        {"AdInGamePause", AdShow::AdInGamePause, {{"ADShowNative", "109"}}},
        {"AdStartToGame", AdShow::AdStartToGame, {{"ADShowNative", "110"}}},
        {"AdQuit", AdShow::AdQuit, {{"ADShowQuit", ""}}},
        {"AdLogout", AdShow::AdLogout, {{"onLogout", ""}}},
        {"AdYscl", AdShow::AdYscl, {{"YinSiZhengCe", ""}}},
        {"AdMore", AdShow::AdMore, {{"ADShowMoreExciting", ""}}},
        {"AdSideBar", AdShow::AdSideBar, {{"onShowSideCardView", ""}}},
        {"AdVibShort", AdShow::AdVibShort, {{"onVibrateShort", ""}}},
        {"AdVibLong", AdShow::AdVibLong, {{"onVibrateLong", ""}}},
        {"AdAlert in English", [] { AdShow::AdAlert("奖励已发放", "Reward paid"); }, {{"ADShowAlert", "Reward paid"}}},
        {"AdAlert in Chinese",
         [] {
             // The language is switched only around this call and put back, so the pick checked
             // after the table still runs in English.
             GameSession::current.language = Language::Chinese;
             AdShow::AdAlert("奖励已发放", "Reward paid");
             GameSession::current.language = Language::English;
         },
         {{"ADShowAlert", "奖励已发放"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.ClearSent();
        c.call();
        EXPECT_EQ(host.Sent(), c.sent);
    }
    host.ClearSent();
    EXPECT_EQ(AdShow::AdFanYi("中", "en"), "en");
    EXPECT_TRUE(host.Sent().empty()) << "the language pick sends nothing";
}

// Only the dates count, not the hours between them: two minutes across midnight are one day, and
// nearly 24 hours within one date are none.
TEST_F(AdTriggersTest, DayDifferenceCountsCalendarDates) {
    struct Case {
        DateTime start, end;
        int days;
    };
    const Case cases[] = {
        {{2026, 3, 9, 23, 59, 0}, {2026, 3, 10, 0, 1, 0}, 1},   // two minutes, the next day
        {{2026, 3, 9, 0, 0, 0}, {2026, 3, 9, 23, 59, 59}, 0},   // the same day
        {{2026, 3, 10, 0, 1, 0}, {2026, 3, 9, 23, 59, 0}, -1},  // reversed
        {{2028, 2, 28, 12, 0, 0}, {2028, 3, 1, 12, 0, 0}, 2},   // over a leap day
        {{2026, 2, 28, 12, 0, 0}, {2026, 3, 1, 12, 0, 0}, 1},   // no leap day
        {{2025, 12, 31, 23, 0, 0}, {2026, 1, 1, 1, 0, 0}, 1},   // over the new year
    };
    for (const Case& c : cases) EXPECT_EQ(AdShow::AdDayDiff(c.start, c.end), c.days);
    // Written by the first row. The end date stands before the start date, with month and day
    // padded to two digits, and the signed result follows.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "2026/03/10-2026/03/09=1"));
}

// AdQuitFrom takes two actions and picks one by the channel's showExit: the first when it is true,
// the second when it is false.
TEST_F(AdTriggersTest, ExitOnAChannelWithoutItsOwnExitQuitsAtOnce) {
    struct Case {
        bool showExit;
        int shown;
        int quits;
    };
    for (const Case& c : {Case{false, 0, 1}, Case{true, 1, 0}}) {
        SCOPED_TRACE(c.showExit);
        host.ClearSent();
        int shown = 0;
        AdShow::AdQuitFrom([&] { ++shown; }, [] { AdShow::AdQuit(); });
        // Checked before the answer comes: until then only the question has gone out, and neither
        // action has run.
        EXPECT_EQ(host.Sent(), (std::vector<FakeHost::Command>{{"onChannelInfo", ""}}));
        // The answer has to arrive inside the loop body, because the first action holds a
        // reference to this round's counter.
        host.Answer("callChannel", Channel(c.showExit));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(host.CountSent("ADShowQuit"), c.quits);
    }
    AdShow::AdQuitFrom(nullptr, nullptr); // absent actions are skipped
    // With showExit false the second action would be due. There is nothing to compare; the test
    // only has to get through the call with both actions empty.
    host.Answer("callChannel", Channel(false));
}

// Each call asks again and is answered on its own. A total of 1 also shows that the action refused
// on the first channel is not run later by the second answer.
TEST_F(AdTriggersTest, OppoOnlyActionRunsOnlyOnOppo) {
    int runs = 0;
    AdShow::AdIsOppo([&] { ++runs; });
    host.Answer("callChannel", Channel(true, true, "vivo"));
    AdShow::AdIsOppo([&] { ++runs; });
    host.Answer("callChannel", Channel(true, true, "oppo"));
    EXPECT_EQ(runs, 1);
}

TEST_F(AdTriggersTest, TheFirstChannelAnswerSetsEveryIconAndAHiddenOneStaysHidden) {
    LoadSceneJson("icons", Json::array({{{"name", "IconA"}, {"components", Json::array({{{"type", "AdShowIcon"}}})}},
                                        {{"name", "IconB"}, {"components", Json::array({{{"type", "AdShowIcon"}}})}}}));
    world.Frame(1 / 60.f);
    // SetUp emptied the list before this scene was loaded, so the two questions are one for each
    // icon.
    EXPECT_EQ(host.CountSent("onChannelInfo"), 2);
    // Both objects are looked up while they are still active, and the pointers are kept to read
    // their state once they are hidden.
    SceneObject* a = world.Find("IconA");
    SceneObject* b = world.Find("IconB");
    ASSERT_TRUE(a && b);
    host.Answer("callChannel", Channel(true, false)); // no ad icons on this channel
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf()) << "the first answer already sets both";
    // This answer allows the icons, yet does not bring them back.
    host.Answer("callChannel", Channel(true, true));
    EXPECT_FALSE(a->activeSelf()) << "an object once hidden is not found by later answers";
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(AdTriggersTest, TheAdMaskHidesItsViewWhateverTheHostSays) {
    LoadSceneJson("mask", Json::array({{{"name", "Mask"},
                                        {"components", Json::array({{{"type", "QADMask"}, {"View", {{"path", "Mask/View"}}}}})},
                                        {"children", Json::array({{{"name", "View"}}})}}}));
    world.Frame(1 / 60.f);
    SceneObject* view = world.Find("Mask")->Find("View");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->activeSelf()) << "hidden on first activation";
    for (const char* text : {"1", "0", "true"}) {
        // Shown again before each answer, otherwise the check would pass on the hiding left by the
        // round before.
        view->SetActive(true);
        host.Answer("abMask", text);
        EXPECT_FALSE(view->activeSelf()) << text;
    }
}

// Adds a scene with the polling component on a parent and its button as a child, tied together by
// path. The button is taken through the component's own reference, which also shows that the path
// was resolved.
class AutoRewardTest : public AdTriggersTest {
protected:
    void SetUp() override {
        AdTriggersTest::SetUp();
        LoadSceneJson("reward", Json::array({{{"name", "AutoVideoAd"},
                                              {"components", Json::array({{{"type", "QAutomaticPollingAd"},
                                                                           {"button", {{"path", "AutoVideoAd/Gift"}}}}})},
                                              {"children", Json::array({{{"name", "Gift"}}})}}}));
        world.Frame(1 / 60.f);
        ad = world.FindObjectOfType<QAutomaticPollingAd>();
        ASSERT_NE(ad, nullptr);
        gift = ad->button.Get();
        ASSERT_NE(gift, nullptr);
        host.ClearSent();
    }
    QAutomaticPollingAd* ad = nullptr;
    SceneObject* gift = nullptr;
};

// Follows one full round: the host shows the button, a press hides it and asks for the video, an
// answer starts the wait, and the button returns once 30 seconds of game time have passed.
TEST_F(AutoRewardTest, ShownByTheHostPressedAnsweredAndBackAfterItsCycleOfGameTime) {
    EXPECT_FALSE(gift->activeSelf()) << "hidden until the host enables it";
    host.Answer("SetAutoVideoAd", "30");
    EXPECT_TRUE(gift->activeSelf());
    EXPECT_EQ(ad->CycleTime, 30);
    AdMessages::ShowReward.Send(*ad->gameObject());
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_EQ(host.Sent(), (std::vector<FakeHost::Command>{{"ADShowVideo", "Get rewards directly"}}))
        << "without the test flag";
    host.Answer("callFail", "closed"); // any answer starts the cycle
    Time::SetTimeScale(0);
    // Forty seconds of frames are longer than the cycle of 30, so a wait on real time would have
    // brought the button back here.
    Step(40);
    EXPECT_FALSE(gift->activeSelf()) << "the cycle waits on game time";
    Time::SetTimeScale(1);
    // Stops half a second short of the cycle; the next step takes game time to 30.5 and past it.
    Step(29.5f);
    EXPECT_FALSE(gift->activeSelf());
    Step(1.0f);
    EXPECT_TRUE(gift->activeSelf());
}

// Spaces around a number are accepted. Fractions, empty text and values too large for an int log
// an error and leave the cycle as it was.
TEST_F(AutoRewardTest, CycleTextsThatAreNoIntegerAreRefusedAfterTheVisibilityIsSet) {
    struct Case {
        const char* text;
        int cycle;
        bool error;
    };
    // The order matters: " 12 " sets the value that every refused text after it must leave alone,
    // and the last row sets the 0 that the end of the test relies on.
    const Case cases[] = {
        {"30", 30, false},          {" 12 ", 12, false},        {"abc", 12, true},
        {"3.5", 12, true},          {"99999999999", 12, true},  {"-99999999999", 12, true},
        {"", 12, true},             {"0", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The log is cleared so that an error from an earlier row is not taken for this one's, and
        // the button is hidden so that its showing can be seen.
        log.Clear();
        gift->SetActive(false);
        host.Answer("SetAutoVideoAd", c.text);
        EXPECT_TRUE(gift->activeSelf()) << "the button shows whatever the text";
        EXPECT_EQ(ad->CycleTime, c.cycle);
        EXPECT_EQ(log.Contains(LogLevel::Error, "QAutomaticPollingAd"), c.error);
    }
    // A cycle of 0: after a video the button stays hidden until the host enables it again.
    AdMessages::ShowReward.Send(*ad->gameObject());
    host.Answer("callMsg", "ok");
    // Any wait longer than zero would do; five seconds of frames give a button that counted the 0
    // as an elapsed cycle ample time to come back.
    Step(5);
    EXPECT_FALSE(gift->activeSelf());
}

// The video is still unanswered when its scene is replaced. The fixture's ad and gift pointers are
// stale from the load on, so nothing below may use them.
TEST_F(AutoRewardTest, AnAnswerAfterTheButtonIsGoneTouchesNothing) {
    host.Answer("SetAutoVideoAd", "5");
    AdMessages::ShowReward.Send(*ad->gameObject());
    LoadSceneJson("elsewhere", Json::array());
    world.Frame(1 / 60.f);
    host.Answer("callMsg", "ok");
    // The receiver outlives the scene, and it must not hold on to an action that belongs to a
    // button no longer there.
    EXPECT_FALSE(receiver->Action) << "the answer is consumed";
    // Longer than the cycle of 5 seconds, so a wait started by the late answer would come due
    // within these frames.
    Step(6);
}

} // namespace
} // namespace ps::game::testing
