// The scene flow: the start screen's first-run defaults, its bar and the ad triggers around it, the
// loading bar, the relays back into a level or home, the classic loading scene and the menu.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Time.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/LoadScene.h"
#include "game/ui/Loading.h"
#include "game/ui/SceneRelay.h"
#include "game/ui/StartPanel.h"
#include "tests/game/ui/PanelFixture.h"

namespace ps::game::test {
namespace {

// Runs whole scenes against a host whose sent commands are recorded and whose picture answers are
// given by hand. Each test thus decides when a loading bar may begin, then steps time past the
// bar's 3.2 s.
class FlowTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_NE(StartReceiver(), nullptr);
        // Drops whatever was sent during setup, so that SentAt and CountSent see only what the
        // test itself caused.
        host.ClearSent();
    }
    // A load takes effect at the end of a frame, so entering takes two: the first swaps the scene,
    // the second activates its behaviours. Checks made after one frame would miss what the scene
    // does on activation.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(SceneLoader::LoadScene(scene));
        world.Frame(kFrame); // loaded at the end of this frame
        ASSERT_EQ(world.sceneName(), scene);
        world.Frame(kFrame); // its behaviours' first activation
    }
    // The built-in picture of CustomizeImg `index`.
    void AnswerPicture(int index) { host.Answer("callImgArr", std::to_string(index) + "_Qvr_"); }
    // Index of the first command with that name and text in what was sent; -1 when never sent.
    int SentAt(const std::string& name, const std::string& text) const {
        // The position is returned, not just a yes or no, so that a test can compare which of two
        // commands went out first.
        const auto& sent = host.Sent();
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].name == name && sent[i].text == text) return int(i);
        return -1;
    }
};

TEST_F(FlowTest, FirstLaunchSwitchesMusicAndSoundOnOnceAndSavesIt) {
    struct Case {
        const char* name;
        int storedFlag;
        float storedSwitch, expectSwitch;
    };
    const Case cases[] = {
        {"first launch", 0, 0.0f, 1.0f},
        {"later launch", 1, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Session and store are cleared for each case, and the flag and switches are saved before
        // the start scene is entered, since its first-run step decides by them.
        GameSession::Reset();
        store->DeleteAll();
        store->SetInt(SaveKeys::kFirstMusicTestValue, c.storedFlag);
        BrawnManager::Instance().SetMusicValue(c.storedSwitch);
        BrawnManager::Instance().SetSoundValue(c.storedSwitch);
        store->Save();
        Enter("start");
        // With flag 0 the stored 0 becomes 1; with flag 1 the stored 0 is kept, so a player who
        // turned sound off is not overruled.
        EXPECT_EQ(BrawnManager::Instance().MusicValue(), c.expectSwitch);
        EXPECT_EQ(BrawnManager::Instance().SoundValue(), c.expectSwitch);
        EXPECT_EQ(store->GetInt(SaveKeys::kFirstMusicTestValue), 1);
        EXPECT_FALSE(store->HasUnsaved());
        // Leaves the start scene, so that the next case enters it afresh.
        Enter("devhost");
    }
}

TEST_F(FlowTest, TheStartBarWaitsForThePictureThenRunsThreePointTwoSecondsIntoTheMenu) {
    Time::SetTimeScale(0.5f); // the start scene sets time running at 1
    Enter("start");
    EXPECT_EQ(Time::TimeScale(), 1);
    auto* start = ui().GetPanel<StartPanel>();
    ASSERT_NE(start, nullptr);
    const int home = SentAt("ADShowNative", "106"), load = SentAt("ADShowNative", "102"), img = SentAt("CustomizeImg", "1");
    ASSERT_GE(home, 0) << "AdHome when the start panel shows";
    ASSERT_GE(load, 0);
    // This also catches a missing picture request: `img` would then be -1, which is below any
    // valid `load`.
    EXPECT_LT(load, img) << "AdLoad before the picture request";
    Step(2.0f);
    EXPECT_FALSE(start->slider->gameObject()->activeSelf()) << "no bar before the picture answer";
    AnswerPicture(1);
    EXPECT_EQ(start->bgImg->sprite, "Prefabs/QOperate/CustomizeImg1");
    EXPECT_EQ(start->bgImg->color, Color(1, 1, 1, 1));
    // The bar's 3.2 s count from the answer, not from the request: 3.1 s after it the start scene
    // still stands, and at 3.3 s the menu is loaded.
    Step(3.1f); // 5.1 s after the request
    EXPECT_EQ(world.sceneName(), "start");
    EXPECT_EQ(SentAt("ADShowNative", "144"), -1);
    Step(0.2f); // 5.3 s
    EXPECT_EQ(world.sceneName(), "menu");
    EXPECT_GE(SentAt("ADShowNative", "144"), 0) << "AdLoadEnd after the hide";
    Step(0.6f);
    EXPECT_EQ(ui().Find("StartPanel"), nullptr);
    EXPECT_NE(ui().Find("MainPanel"), nullptr);
    EXPECT_EQ(host.LastSent("onReqOperate"), "1") << "the menu's operate request, 0.5 s in";
}

TEST_F(FlowTest, NoPictureInTheAnswerLogsItAndTheBarStillRuns) {
    struct Case {
        const char* scene;
        const char* line;
    };
    for (const Case& c : {Case{"start", "未获得开始页面图片"}, Case{"LoadHomeScene", "未获得加载页面图片"}}) {
        SCOPED_TRACE(c.scene);
        log.Clear();
        Enter(c.scene);
        // The answer has the usual index and separator but no usable image. It still counts as an
        // answer, so the bar must start and reach the menu.
        host.Answer("callImgArr", "1_Qvr_aGVsbG8="); // bytes that are no picture
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.line)) << log.Joined();
        Step(3.3f);
        EXPECT_EQ(world.sceneName(), "menu");
        AnswerPicture(3); // the main menu's own picture, so the next bar gets the next answer
        Step(0.6f);
    }
}

TEST_F(FlowTest, TheLoadingBarRunsItsActionOnceEvenWhenAskedTwiceInAFrame) {
    Enter("devhost");
    int runs = 0;
    LoadThroughBar([&] { ++runs; });
    // The second request falls in the same frame and is dropped. Adding 100 instead of 1 makes it
    // obvious if its action ran instead of, or as well as, the first.
    LoadThroughBar([&] { runs += 100; });
    EXPECT_EQ(host.CountSent("CustomizeImg"), 1);
    AnswerPicture(2);
    Step(3.1f);
    EXPECT_EQ(runs, 0) << "the action waits for the bar to fill";
    Step(0.2f);
    EXPECT_EQ(runs, 1);
    Step(0.6f);
    EXPECT_EQ(ui().Find("LoadPanel"), nullptr) << "the bar hides itself";
    EXPECT_EQ(host.CountSent("ADShowNative"), 2) << "AdLoad and AdLoadEnd once each";
}

TEST_F(FlowTest, APictureAnswerAfterTheBarIsGoneIsConsumedAndTouchesNothing) {
    Enter("devhost");
    int runs = 0;
    LoadThroughBar([&] { ++runs; });
    BasePanel* bar = ui().Find("LoadPanel");
    ASSERT_NE(bar, nullptr);
    // The bar goes while its picture request is still open, so the answer below finds no panel to
    // fill.
    world.Destroy(bar->gameObject());
    Step(kFrame);
    AnswerPicture(2);
    EXPECT_TRUE(ClientIdeMessage::Instance->ActionIMG.empty()) << "the answer is consumed";
    // Four seconds outlast the bar's 3.2 s, so a count of 0 means the action was dropped with the
    // bar and is not merely late.
    Step(4);
    EXPECT_EQ(runs, 0);
}

TEST_F(FlowTest, WithoutALoadingBarTheDestinationLoadsAtOnce) {
    // Assets without any panel: neither the canvas nor the bar can be made.
    const std::string empty = ::testing::TempDir() + "/no-panels";
    // The folder exists but holds nothing, so the panel lookups fail while the assets path itself
    // stays valid.
    std::filesystem::create_directories(empty + "/resources");
    Paths::SetAssets(empty);
    // Without this, a panel loaded earlier could come from the cache and hide the missing files.
    // The second clearing, after the real path is back, does the same for whatever runs next.
    Resources::ClearCache();
    int runs = 0;
    LoadThroughBar([&] { ++runs; });
    // No frame is stepped before this check: the action has to run inside the call itself.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "loading at once"));
    Paths::SetAssets(PS_ASSETS_DIR);
    Resources::ClearCache();
}

TEST_F(FlowTest, RelaysRunTimeAgainAndLeaveNoneOfTheSixPanels) {
    Enter("devhost");
    ui().ShowPanel("MainPanel");
    AnswerPicture(3); // the main menu's own picture
    ui().ShowPanel("LostPanel"); // stops time
    ASSERT_EQ(Time::TimeScale(), 0);
    Enter("LoadHomeScene");
    // Time runs again as soon as the relay is entered, before its picture is answered.
    EXPECT_EQ(Time::TimeScale(), 1);
    AnswerPicture(2);
    Step(3.4f);
    EXPECT_EQ(world.sceneName(), "menu");
    // The menu shows its main panel again; what came from the level is gone.
    EXPECT_EQ(ui().Find("LostPanel"), nullptr);
    for (std::string_view name : kRelayHiddenPanels) {
        if (name == "MainPanel") continue;
        EXPECT_EQ(ui().Find(name), nullptr) << name;
    }
}

TEST_F(FlowTest, LoadSceneReentersTheStoredLevelAndLogsTheLevel) {
    // The destination comes from the store and the number in the log line from tempLevelId, so the
    // two are set separately.
    store->SetString(SaveKeys::kLevelSceneName, "devhost");
    BrawnManager::Instance().tempLevelId = 3;
    Time::SetTimeScale(0);
    Enter("LoadScene");
    EXPECT_EQ(Time::TimeScale(), 1);
    AnswerPicture(2);
    Step(3.3f);
    EXPECT_EQ(world.sceneName(), "devhost");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "关卡:3"));
}

TEST_F(FlowTest, ARelayToNoLevelGoesToTheMenuWithAnError) {
    struct Case {
        std::string stored, destination;
        bool error;
    };
    // A known level passes through. An empty or unknown name falls back to the menu, and so do the
    // relay and loading scenes themselves, since a relay leading to a relay reaches no level.
    const Case cases[] = {
        {"scene01a", "scene01a", false}, {"", "menu", true},          {"nowhere", "menu", true},
        {"LoadScene", "menu", true},     {"LoadHomeScene", "menu", true}, {"loading", "menu", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log.Clear();
        EXPECT_EQ(LoadScene::Destination(c.stored), c.destination);
        EXPECT_EQ(log.Contains(LogLevel::Error, "LoadScene"), c.error);
    }
}

TEST_F(FlowTest, TheLoadingSceneShowsWholePercentsAndSkipsAMissingScene) {
    struct Case {
        float progress;
        const char* text;
    };
    // Percentages are cut, not rounded, so 0.999 shows 99% and 100% means finished. The 0.29 case
    // guards the arithmetic: 0.29f lies slightly below 0.29, and its product with 100 is
    // 28.9999992 in double, which would be cut to 28.
    for (const Case& c : {Case{0, "Loading 0%"}, Case{0.29f, "Loading 29%"}, Case{0.45f, "Loading 45%"},
                          Case{0.999f, "Loading 99%"}, Case{1, "Loading 100%"}})
        EXPECT_EQ(Loading::ProgressText(c.progress), c.text);

    EXPECT_EQ(Static::sceneName, "scene1") << "the start value names no scene";
    // The scene named by the start value cannot be loaded, so an error is logged and the loading
    // scene goes on to the menu.
    Enter("loading");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "scene1"));
    Step(1.0f);
    EXPECT_EQ(world.sceneName(), "menu");

    // The target travels through this static field, so it has to be set before the loading scene
    // is entered.
    Static::sceneName = "devhost";
    Enter("loading");
    Step(1.0f);
    EXPECT_EQ(world.sceneName(), "devhost");
}

} // namespace
} // namespace ps::game::test
