/*
 * Sends the desktop shell the requests a game makes and checks its answers, its overlays and its
 * callbacks. A request enters through Send, Update moves the timers on, pointer calls press the
 * buttons, and Pump delivers the queued answers, which an observer collects for comparison. Most
 * tests use the shell alone. A derived fixture makes it the current bridge and loads a scene, so
 * that answers travel on to the game's receiver and its callbacks. Asset path, screen size and log
 * quietness are global, so the fixture sets them before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/Base64.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/HostTypes.h"
#include "shells/hostshell/DesktopHostShell.h"

namespace ps::shell {
namespace {

using game::ClientIdeSystem;

// The shell as the game's bridge, recording every answer it delivers.
class DesktopHostShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetAssets(PS_ASSETS_DIR);
        // Must equal the rectangle Screen() returns, because the tests work out where to click
        // from that one.
        Screen::SetSize(1280, 720);
        Log::SetQuiet(true);
        // Requests the tests send pass the observer as well, so only the inbound direction is
        // kept. The views are copied into strings because the list outlives the call.
        shell.AddObserver([this](HostBridge::Direction d, std::string_view name, std::string_view text) {
            if (d == HostBridge::Direction::Inbound) answers.emplace_back(std::string(name), std::string(text));
        });
        // The handlers do nothing, since the observer does the recording; they only register the
        // names.
        for (const char* name : {"callMsg", "callFail", "callChannel", "callImgArr", "callYSVal"})
            shell.On(name, [](const std::string&) {});
    }
    void TearDown() override { Log::SetQuiet(false); }

    // Everything the shell answered since the last call.
    std::vector<std::pair<std::string, std::string>> Answers() {
        // Answers wait in the shell until Pump, and the observer fills the list during this call.
        shell.Pump();
        auto out = std::move(answers);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
        // round.
        answers.clear();
        return out;
    }
    // Press and release both land in the middle of the button, since a press that starts elsewhere
    // does not count.
    void Click(const UiRect& r) {
        shell.PointerDown(r.x + r.w / 2, r.y + r.h / 2);
        shell.PointerUp(r.x + r.w / 2, r.y + r.h / 2);
    }
    // Hides the engine's Screen for plain calls inside the fixture. Screen::SetSize still reaches
    // the class, because a name before :: is looked up among types and namespaces only.
    static UiRect Screen() { return {0, 0, 1280, 720}; }

    int quits = 0;
    std::vector<std::string> shaken;
    // The three callbacks are quit, gamepad rumble and window shake. Rumble returns false, as if
    // no gamepad were there, which sends a vibration on to the shake callback.
    DesktopHostShell shell{LoadHostShellConfig("", ""),
                           {[this] { ++quits; }, [](float) { return false; },
                            [this](float s) { shaken.push_back(std::to_string(s)); }}};
    std::vector<std::pair<std::string, std::string>> answers;
};

TEST_F(DesktopHostShellTest, AVideoWatchedToTheEndAnswersCallMsgOnce) {
    shell.Send("TestADShowVideo", "Coins");
    EXPECT_TRUE(shell.video().showing());
    EXPECT_TRUE(shell.Blocking());
    // 299 frames are about 4.98 seconds, just short of the card's length; the ten frames further
    // down carry it past the end.
    for (int i = 0; i < 299; ++i) shell.Update(1 / 60.f);
    EXPECT_TRUE(shell.video().showing());
    EXPECT_TRUE(Answers().empty());
    for (int i = 0; i < 10; ++i) shell.Update(1 / 60.f);
    EXPECT_FALSE(shell.video().showing());
    const auto got = Answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "callMsg");
    EXPECT_FALSE(got[0].second.empty());
    // Time running on after the card has gone must not bring a second answer.
    shell.Update(10);
    EXPECT_TRUE(Answers().empty());
}

TEST_F(DesktopHostShellTest, AVideoClosedEarlyAnswersCallFailOnce) {
    shell.Send("ADShowVideo", "Lucky bag rain");
    shell.Update(2);
    // A press that starts off the button does not close it.
    const UiRect close = VideoCard::CloseButton(Screen()).rect;
    // Pressed in the lower left corner and released on the button: the release alone must not
    // close the card.
    shell.PointerDown(10, 700);
    shell.PointerUp(close.x + 5, close.y + 5);
    EXPECT_TRUE(shell.video().showing());
    Click(close);
    EXPECT_FALSE(shell.video().showing());
    // Long enough for the closed card to have run out, so a reward arriving after the refusal
    // would show up here.
    shell.Update(10);
    const auto got = Answers();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "callFail");
    EXPECT_FALSE(got[0].second.empty());
}

TEST_F(DesktopHostShellTest, VideoRequestsWhileACardIsUpWaitAndEachGetsOneAnswer) {
    shell.Send("TestADShowVideo", "Coins");
    shell.Send("TestADShowVideo", "Brawns");
    EXPECT_EQ(shell.video().tag(), "Coins");
    // The count covers only requests behind the card on show, not the card itself.
    EXPECT_EQ(shell.video().waiting(), 1u);
    Click(VideoCard::CloseButton(Screen()).rect);
    EXPECT_EQ(shell.video().tag(), "Brawns");
    EXPECT_FLOAT_EQ(shell.video().remaining(), VideoCard::kSeconds);
    // One step of exactly the card's length finishes it. The first card was closed and the second
    // watched, so a refusal comes first and a reward second.
    shell.Update(VideoCard::kSeconds);
    const auto got = Answers();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].first, "callFail");
    EXPECT_EQ(got[1].first, "callMsg");
}

TEST_F(DesktopHostShellTest, ChannelPicturesAndPrivacyAreAnsweredInRequestOrder) {
    shell.Send("onChannelInfo", "");
    shell.Send("onChannelInfo", "");
    shell.Send("CustomizeImg", "2");
    shell.Send("YinSiZhengCeVal", "");
    const auto got = Answers();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].first, "callChannel");
    const auto profile = nlohmann::json::parse(got[0].second);
    for (const char* flag : {"moreGames", "ysclBtn", "showMail", "showAdIcon", "showExit", "showLogout", "showSideCard"})
        EXPECT_TRUE(profile.at(flag).get<bool>()) << flag;
    // Only the first request gets the profile. The repeat is still answered, with an empty text,
    // so the number of answers matches the number of requests.
    EXPECT_EQ(got[1], (std::pair<std::string, std::string>{"callChannel", ""}));
    // The answer is the requested number, a separator and the picture; no start image is
    // configured here, so nothing follows the separator.
    EXPECT_EQ(got[2], (std::pair<std::string, std::string>{"callImgArr", "2_Qvr_"}));
    EXPECT_EQ(got[3].first, "callYSVal");
    EXPECT_NE(got[3].second.find("Privacy Policy"), std::string::npos);
}

TEST_F(DesktopHostShellTest, AStartImageFileIsSentAsBase64AndABadOneFallsBack) {
    const std::string png = Paths::Resource("Prefabs/QOperate/CustomizeImg1", ".png");
    // The first argument names the channel profile and the second the start image; an empty one
    // means none was chosen.
    DesktopHostShell withImage(LoadHostShellConfig("", png));
    withImage.On("callImgArr", [](const std::string&) {});
    std::string sent;
    withImage.AddObserver([&](HostBridge::Direction d, std::string_view, std::string_view t) {
        if (d == HostBridge::Direction::Inbound) sent = t;
    });
    withImage.Send("CustomizeImg", "1");
    withImage.Pump();
    std::string bytes;
    ASSERT_TRUE(Paths::ReadFile(png, bytes));
    EXPECT_EQ(sent, "1_Qvr_" + Base64::Encode(bytes));

    LogCapture log;
    // Both files exist but are of the wrong kind: plain text as the profile and JSON as the image.
    // Each logs one error and falls back by itself, which makes the two errors counted below. The
    // capture has to be in place before this load.
    const HostShellConfig bad = LoadHostShellConfig(Paths::Assets() + "/host/privacy.txt",
                                                    Paths::Assets() + "/host/default-channel.json");
    EXPECT_EQ(bad.startImageBase64, "");
    EXPECT_NE(bad.channelProfile.find("\"moreGames\":true"), std::string::npos); // the built-in profile
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(DesktopHostShellTest, AlertsToastQuitAsksFirstAndVibrationShakesWithoutAGamepad) {
    shell.Send("ADShowAlert", "恭喜成功领取3000金币!");
    EXPECT_TRUE(shell.toast().showing());
    EXPECT_EQ(shell.toast().text(), "恭喜成功领取3000金币!");
    // Unlike a video card, a toast leaves the game running beneath it.
    EXPECT_FALSE(shell.Blocking());
    shell.Update(ShellToast::kSeconds + 0.1f);
    EXPECT_FALSE(shell.toast().showing());

    shell.Send("ADShowQuit", "");
    ASSERT_TRUE(shell.dialog().open());
    Click(shell.dialog().ButtonAt(0, Screen()).rect); // cancel
    EXPECT_FALSE(shell.dialog().open());
    EXPECT_EQ(quits, 0);
    shell.Send("ADShowQuit", "");
    // Button 1 confirms. The count is still 0 before this click, so the quit can only come from
    // here.
    Click(shell.dialog().ButtonAt(1, Screen()).rect);
    EXPECT_EQ(quits, 1);

    shell.Send("onVibrateShort", "");
    EXPECT_EQ(shaken.size(), 1u);

    // Each request opens a dialog that its first button closes. It has to be closed again before
    // the next name, or the open check would pass on the old one.
    for (const char* name : {"onLogout", "YinSiZhengCe", "ADShowMoreExciting", "onShowSideCardView"}) {
        shell.Send(name, "");
        EXPECT_TRUE(shell.dialog().open()) << name;
        Click(shell.dialog().ButtonAt(0, Screen()).rect);
        EXPECT_FALSE(shell.dialog().open()) << name;
    }
    // None of the requests in this test owes the game an answer.
    EXPECT_TRUE(Answers().empty());
}

TEST_F(DesktopHostShellTest, AResizedWindowAsksTheGameToAdaptTheScreen) {
    // The fixture does not register this name, so the test does it itself.
    shell.On("AdjustCanvasScalers", [](const std::string&) {});
    shell.Update(1 / 60.f);
    EXPECT_TRUE(Answers().empty()) << "the first size is the one the game started on";
    Screen::SetSize(1000, 800);
    shell.Update(1 / 60.f);
    // The text is width, underscore, height.
    EXPECT_EQ(Answers(), (std::vector<std::pair<std::string, std::string>>{{"AdjustCanvasScalers", "1000_800"}}));
    shell.Update(1 / 60.f);
    EXPECT_TRUE(Answers().empty()) << "once per change";
    Screen::SetSize(720, 1280);
    // Two updates after one change, and still a single message.
    shell.Update(1 / 60.f);
    shell.Update(1 / 60.f);
    EXPECT_EQ(Answers(), (std::vector<std::pair<std::string, std::string>>{{"AdjustCanvasScalers", "720_1280"}}));
    // The size is global, so it is put back for whatever runs next.
    Screen::SetSize(1280, 720);
}

TEST_F(DesktopHostShellTest, OverlaysDrawIntoTheListAndTakeThePointerOnlyWhileUp) {
    UiDrawList list;
    shell.Draw(list);
    EXPECT_TRUE(list.empty());
    // False means the shell did not take the pointer, so the press is left for the game.
    EXPECT_FALSE(shell.PointerDown(100, 100));
    EXPECT_FALSE(shell.PointerUp(100, 100));

    shell.Send("TestADShowVideo", "Coins");
    shell.Send("ADShowAlert", "hi");
    // Of roughly five seconds about 3.8 are left, which the card shows as 4. The toast must still
    // be up at this moment too.
    shell.Update(1.2f);
    shell.Draw(list);
    bool countdown = false, toast = false;
    for (size_t i = 0; i < list.textCount(); ++i) {
        countdown |= list.text(uint32_t(i)).text == "4";
        toast |= list.text(uint32_t(i)).text == "hi";
    }
    EXPECT_TRUE(countdown);
    EXPECT_TRUE(toast);
    // The same point that was passed over at the start is now taken by the overlay.
    EXPECT_TRUE(shell.PointerDown(100, 100));
    EXPECT_TRUE(shell.PointerUp(100, 100));
}

// The shell and the game's receiver together: the reward reaches its caller once.
class ShellWithReceiverTest : public DesktopHostShellTest {
protected:
    // The base comes first because it sets the asset path the scene is loaded from. The types and
    // the current bridge must also be in place before the load, so that the scene's objects can
    // use them.
    void SetUp() override {
        DesktopHostShellTest::SetUp();
        game::RegisterHostTypes();
        SceneLoader::ResetForTests();
        Resources::ClearCache();
        HostBridge::SetCurrent(&shell);
        ASSERT_TRUE(SceneLoader::LoadSceneNow("QPrivacyPolicy"));
    }
    void TearDown() override {
        // The shell is destroyed with the fixture, so the global pointer to it is cleared first or
        // it would dangle.
        HostBridge::SetCurrent(nullptr);
        DesktopHostShellTest::TearDown();
    }
    // As a member of the derived fixture it is destroyed before the shell, and after TearDown has
    // cleared the bridge.
    World world;
};

TEST_F(ShellWithReceiverTest, ARewardIsPaidOnceAfterTheCountdownAndTheProfileArrives) {
    int paid = 0, refused = 0;
    auto ask = [&] {
        // The conditional picks which counter to raise, so each callback counts exactly once, as
        // paid or as refused.
        ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool ok) { ++(ok ? paid : refused); });
    };
    ask();
    // 400 frames are about 6.7 seconds, well past the countdown. Pumping in every frame would let
    // a second reward through to be counted.
    for (int i = 0; i < 400; ++i) {
        shell.Update(1 / 60.f);
        shell.Pump();
    }
    EXPECT_EQ(paid, 1);
    ask();
    shell.Update(1);
    Click(VideoCard::CloseButton(Screen()).rect);
    shell.Pump();
    // Runs past the end of the card that was closed, to show that no reward follows the refusal.
    shell.Update(10);
    shell.Pump();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(refused, 1);

    bool moreGames = false;
    ClientIdeSystem::Control("onChannelInfo", [&](const game::ChannelObj& c) { moreGames = c.moreGames; });
    shell.Pump();
    EXPECT_TRUE(moreGames);
}

} // namespace
} // namespace ps::shell

namespace ps::shell {
namespace {

// --operate: the menu's operate request ("onReqOperate" 1) is answered with the chosen event; the
// level's requests and a shell without the option answer nothing.
TEST(DesktopHostShellOperate, AnswersTheMenusRequestWithTheChosenEvent) {
    struct Case {
        const char* option;
        const char* sent;
        const char* answer; // nullptr: no answer
    };
    // An empty option and an unknown one must both leave the shell silent, even for a request that
    // would otherwise be answered.
    const Case cases[] = {
        {"props", "1", "Random props"}, {"rain", "1", "Lucky bag rain"}, {"rain", "2", nullptr},
        {"", "1", nullptr},             {"other", "1", nullptr},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        // Built from defaults and not loaded from files, so the rows differ only in the operate
        // type.
        HostShellConfig config;
        config.operateType = OperateTypeFor(c.option);
        DesktopHostShell shell(config);
        std::vector<std::pair<std::string, std::string>> got;
        shell.AddObserver([&got](HostBridge::Direction d, std::string_view name, std::string_view text) {
            if (d == HostBridge::Direction::Inbound) got.emplace_back(std::string(name), std::string(text));
        });
        shell.On("callAcceptOperate", [](const std::string&) {});
        shell.Send("onReqOperate", c.sent);
        shell.Pump();
        // Handled before the comparison below, because comparing a string with a null pointer is
        // undefined.
        if (!c.answer) {
            EXPECT_TRUE(got.empty()) << c.option << " " << c.sent;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.option;
        EXPECT_EQ(got[0].first, "callAcceptOperate");
        EXPECT_EQ(got[0].second, c.answer);
    }
    Log::SetQuiet(false);
}

} // namespace
} // namespace ps::shell
