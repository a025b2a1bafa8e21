// The main menu: first-run progress, the brawn refill while it is up, the channel's switches for its
// buttons and entrances, the picture answer and the play buttons.
#include <gtest/gtest.h>

#include "game/menus/MainPanel.h"
#include "game/state/DateTimeText.h"
#include "tests/game/menus/MenuFixture.h"

namespace ps::game::test {
namespace {

class MainPanelTest : public MenuFixture {
protected:
    // Opens the menu and runs one frame, so the first refill tick has already happened when the
    // panel is returned.
    MainPanel* Show() {
        auto* panel = ui().ShowPanel<MainPanel>();
        EXPECT_NE(panel, nullptr);
        Step(kFrame);
        return panel;
    }
    // Takes the fixture's channel answer and replaces the two button switches and the entrance
    // list. The flags are joined by underscores, so {true, false} becomes "true_false".
    std::string ChannelWithEntrances(const std::vector<bool>& flags, bool moreGames = true, bool yscl = true) {
        Json j = Json::parse(ChannelJson(0));
        j["moreGames"] = moreGames;
        j["ysclBtn"] = yscl;
        std::string e;
        for (size_t i = 0; i < flags.size(); ++i) e += (i ? "_" : "") + std::string(flags[i] ? "true" : "false");
        j["entrance"] = e;
        return j.dump();
    }
};

TEST_F(MainPanelTest, FirstLaunchGrantsFullBrawnsAndTheFirstLevelsOnce) {
    Show();
    EXPECT_EQ(wallet().Brawns(), 10);
    EXPECT_EQ(wallet().Levels(), 1);
    // Each of the six maps has a numbered key of its own, and all of them start at 1.
    for (int map = 0; map < 6; ++map)
        EXPECT_EQ(store->GetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, map)), 1) << map;
    EXPECT_EQ(store->GetInt(SaveKeys::kFirstTestValue), 1);
    // The grants and their mark must be written out, or a later launch would hand them out again.
    EXPECT_FALSE(store->HasUnsaved());

    // A later launch changes nothing the player has since spent or won.
    ui().HidePanel<MainPanel>();
    // Lets the hidden panel go, so the next Show stands for a later launch.
    Step(0.6f);
    wallet().SetBrawns(3);
    wallet().SetLevels(4);
    store->SetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, 0), 5);
    // Sets the start of the refill period to now. With no whole period passed, the refill cannot
    // add to the 3 brawns checked below.
    wallet().SetGetBrawnsTime(NowDateTimeText());
    Show();
    EXPECT_EQ(wallet().Brawns(), 3);
    EXPECT_EQ(wallet().Levels(), 4);
    EXPECT_EQ(store->GetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, 0)), 5);
}

TEST_F(MainPanelTest, TheRefillTickAddsWholePeriodsAndRestartsThePeriod) {
    // A period is 5 minutes, or 300 seconds. 720 seconds hold two, so 3 becomes 5, and the period
    // restarts at the tick, which drops the odd 120 seconds and shows 05:00. 330 seconds hold one,
    // so 9 becomes 10 and the countdown goes blank. With 9 brawns and two periods the sum would be
    // 11, so none is added, yet the period restarts all the same. After 120 seconds nothing is due
    // and 180 remain, shown as 03:00.
    struct Case {
        const char* name;
        int brawns;
        double away;
        int expect;
        const char* countdown; // right after the tick
    } cases[] = {
        {"3 brawns, 12 minutes away: two periods", 3, 720, 5, "05:00"},
        {"9 brawns, 5.5 minutes away: one period", 9, 330, 10, " "},
        {"9 brawns, 12 minutes away: two would pass the maximum, none is added", 9, 720, 9, "05:00"},
        {"3 brawns, 2 minutes away: nothing yet", 3, 120, 3, "03:00"},
    };
    // Otherwise the first Show would count as a first launch and replace the case's brawns with
    // ten.
    store->SetInt(SaveKeys::kFirstTestValue, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wallet().SetBrawns(c.brawns);
        // Stamped before the clock moves, so the gap the panel sees is exactly the case's time
        // away.
        wallet().SetGetBrawnsTime(NowDateTimeText());
        clock.Advance(c.away);
        MainPanel* panel = Show();
        Step(kFrame); // the tick after the refill counts from the new period
        EXPECT_EQ(wallet().Brawns(), c.expect);
        EXPECT_EQ(panel->brawns->text, std::to_string(c.expect) + "/10");
        EXPECT_EQ(panel->brawnsTime->text, c.countdown);
        EXPECT_EQ(panel->brawnsTime->gameObject()->activeSelf(), c.expect < 10);
        ui().HidePanel<MainPanel>();
        Step(0.6f);
    }
}

TEST_F(MainPanelTest, FullBrawnsHideTheCountdownAndLeaveOneSpace) {
    // The store is new, so the first-launch grant fills the purse to ten without any setup here.
    MainPanel* panel = Show();
    ASSERT_EQ(wallet().Brawns(), 10);
    EXPECT_FALSE(panel->brawnsTime->gameObject()->activeSelf());
    EXPECT_EQ(panel->brawnsTime->text, " ");
}

TEST_F(MainPanelTest, ChannelAnswersSwitchTheButtonsThenTheEntrancesAndExtraFlagsAreOnlyLogged) {
    MainPanel* panel = Show();
    // The base panel's inset request, then the two of Init, then the one of ChangeBrawn.
    EXPECT_EQ(host.CountSent("onChannelInfo"), 4);
    const size_t entrances = panel->sceneEntrance.size();
    ASSERT_EQ(entrances, 10u);
    // Answers go to the requests in the order they were made, so the inset has to be served first.
    // The second answer then sets the buttons and the third the entrances.
    host.Answer("callChannel", ChannelJson(0)); // the inset
    host.Answer("callChannel", ChannelWithEntrances({}, false, true));
    EXPECT_FALSE(panel->moveBtn->gameObject()->activeSelf());
    EXPECT_TRUE(panel->privacyBtn->gameObject()->activeSelf());
    // Thirteen flags for ten entrances: flag 1 hides the second entrance, and flags 10 to 12 have
    // nothing to switch. The first of these is looked for in the log.
    std::vector<bool> flags(entrances + 3, true);
    flags[1] = false;
    host.Answer("callChannel", ChannelWithEntrances(flags));
    EXPECT_FALSE(panel->sceneEntrance[1]->activeSelf());
    EXPECT_TRUE(panel->sceneEntrance[0]->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "entrance flag 10 has no entrance"));
    EXPECT_NE(ui().Find("MainPanel"), nullptr) << "still alive after the long list";
}

TEST_F(MainPanelTest, EntrancesOpenTheirPanelsByNameInTheAuthoredOrder) {
    MainPanel* panel = Show();
    // The position in this list is the link between button and panel: entrance i opens name i, so
    // reordering one side alone would open the wrong panels.
    const std::vector<std::string> order = {"ShopPanel", "GunShopPanel", "SignPanel",     "PackPanel",
                                            "TurnPanel", "GirdPanel",    "DrawPanel",     "SidebarPanel",
                                            "SkinShopPanel", "UnlockSkinShopPanel"};
    EXPECT_EQ(panel->entrancePanels, order);
    for (size_t i = 0; i < order.size(); ++i) {
        panel->sceneEntrance[i]->GetComponent<Button>()->Press();
        EXPECT_TRUE(log.Contains("show " + order[i])) << order[i];
    }
    panel->brawnBtn->Press();
    EXPECT_TRUE(log.Contains("show BrawnPanel"));
    panel->coinsBtn->Press();
    EXPECT_TRUE(log.Contains("show GetCoinsPanel"));
    panel->settingBtn->Press();
    EXPECT_TRUE(log.Contains("show SettingPanel"));
}

TEST_F(MainPanelTest, ThePictureRequestSkipsTheFadeInAndNoPictureLeavesTheBackgroundBlack) {
    MainPanel* panel = Show();
    EXPECT_EQ(host.LastSent("CustomizeImg"), "3");
    EXPECT_EQ(host.LastSent("ADShowNative"), "106");
    EXPECT_EQ(panel->bgImg->color.a, 0);
    // The request was sent as the panel was shown, and the background stays transparent until an
    // answer comes. This one cannot be read as a picture, so the fade ends on opaque black with no
    // sprite.
    host.Answer("callImgArr", "3_Qvr_aGVsbG8="); // bytes that are no picture
    Step(1.1f);
    EXPECT_TRUE(log.Contains("未获得主菜单页面图片"));
    EXPECT_FLOAT_EQ(panel->bgImg->color.a, 1);
    EXPECT_EQ(panel->bgImg->color.r, 0);
    EXPECT_TRUE(panel->bgImg->sprite.empty());
}

TEST_F(MainPanelTest, ThePlayButtonsSetTheModeAndGoToTheWeaponChoice) {
    struct Case {
        bool mission;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        MainPanel* panel = Show();
        // Uses up the menu's own picture request, so that the later answer reaches the one made by
        // the load panel.
        host.Answer("callImgArr", "3_Qvr_"); // the menu's own picture first
        host.ClearSent();
        (c.mission ? panel->playOneBtn : panel->playTwoBtn)->Press();
        EXPECT_EQ(Static::isMissionMode, c.mission);
        EXPECT_EQ(host.LastSent("ADShowNative"), "102") << "the loading bar starts" << log.Joined();
        EXPECT_GE(host.CountSent("CustomizeImg"), 1);
        EXPECT_EQ(Static::sceneName, "selectweapon");
        EXPECT_NE(ui().Find("LoadPanel"), nullptr);
        // Either state is accepted: the panel may already be gone, or still exist but be inactive.
        EXPECT_FALSE(ui().Find("MainPanel") && ui().Find("MainPanel")->gameObject()->activeSelf());
        host.Answer("callImgArr", "2_Qvr_");
        Step(3.5f);
        EXPECT_EQ(world.sceneName(), "selectweapon");
        EXPECT_EQ(ui().Find("MainPanel"), nullptr) << "hidden at once, then destroyed after its fade-out";
        // Leaves the weapon choice for a bare scene with a receiver, so the second case can show
        // the menu afresh.
        EnterBareLevel("test");
    }
}

} // namespace
} // namespace ps::game::test
