// The settings panel's switches and channel answers, the exit (asked or at once), logout and side bar.
#include <gtest/gtest.h>

#include "game/settings/ExitPanel.h"
#include "game/settings/LogoutPanel.h"
#include "game/settings/SettingPanel.h"
#include "game/settings/SettingsTypes.h"
#include "game/settings/SidebarPanel.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/ui/PanelFixture.h"

namespace ps::game::test {
namespace {

class SettingsTest : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        static bool registered = [] {
            RegisterSettingsTypes();
            return true;
        }();
        (void)registered;
        ASSERT_NE(StartReceiver(), nullptr);
    }
    SettingPanel* Open() {
        SettingPanel* p = ui().ShowPanel<SettingPanel>();
        Step(0.5f);
        return p;
    }
    // A missing button counts as off, just like an inactive one, so a check that something is off
    // does not prove that it exists.
    static bool On(const Ref<Button>& b) { return b && b->gameObject()->activeSelf(); }
    static bool On(const Ref<Text>& t) { return t && t->gameObject()->activeSelf(); }
    void Answer(const std::string& channel, bool showExit = true, bool showMail = true, bool showLogout = true) {
        // The exit flag goes in through the base fixture's channel JSON; the mail and logout flags
        // are set on top, replacing any values already there. Every waiting request receives the
        // same text, so it does not matter which of them a panel reads.
        Json j = Json::parse(ChannelJson(0, showExit, channel));
        j["showMail"] = showMail;
        j["showLogout"] = showLogout;
        // Every waiting request is answered oldest first (the panels' inset requests come first).
        for (int i = 0; i < 4; ++i) host.Answer("callChannel", j.dump());
    }
};

TEST_F(SettingsTest, FirstShowSetsTheSwitchesFromTheStore) {
    struct Case {
        float music, sound;
    };
    // The two cases mirror each other, so a panel that used one stored value for both switches
    // would fail.
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        BrawnManager::Instance().SetMusicValue(c.music);
        BrawnManager::Instance().SetSoundValue(c.sound);
        // No frames pass before the checks: the switches must already be right when ShowPanel
        // returns.
        SettingPanel* p = ui().ShowPanel<SettingPanel>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(On(p->musicOpenBtn), c.music != 0);
        EXPECT_EQ(On(p->musicCloseBtn), c.music == 0);
        EXPECT_EQ(On(p->soundOpenBtn), c.sound != 0);
        EXPECT_EQ(On(p->soundCloseBtn), c.sound == 0);
        EXPECT_EQ(host.LastSent("TestADShowNative"), "101");
        ui().HidePanel(SettingPanel::kPanelName);
        // The hide has to finish first, so that the next case begins with a new show.
        Step(0.6f);
    }
}

TEST_F(SettingsTest, SwitchesStoreTheirValues) {
    BrawnManager::Instance().SetMusicValue(1);
    BrawnManager::Instance().SetSoundValue(1);
    SettingPanel* p = Open();
    // The open button stands for a switch that is on. Pressing it stores 0 and brings up the close
    // button in its place; pressing that one stores 1 and swaps them back.
    p->musicOpenBtn->Press();
    // The store is read directly, so a value changed only in the wallet's memory would not pass.
    EXPECT_EQ(store->GetFloat(SaveKeys::kGameMusicValue), 0.0f);
    EXPECT_TRUE(On(p->musicCloseBtn));
    EXPECT_FALSE(On(p->musicOpenBtn));
    p->musicCloseBtn->Press();
    EXPECT_EQ(store->GetFloat(SaveKeys::kGameMusicValue), 1.0f);
    EXPECT_TRUE(On(p->musicOpenBtn));
    p->soundOpenBtn->Press();
    EXPECT_EQ(store->GetFloat(SaveKeys::kGameSoundValue), 0.0f);
    EXPECT_TRUE(On(p->soundCloseBtn));
    p->soundCloseBtn->Press();
    EXPECT_EQ(store->GetFloat(SaveKeys::kGameSoundValue), 1.0f);
    EXPECT_TRUE(On(p->soundOpenBtn));
}

TEST_F(SettingsTest, OppoChannelsHideTheSwitches) {
    // With music on, its open button would normally show, so its absence can only come from the
    // channel answer. The sound value is not set here, which is why either sound button is
    // accepted below.
    BrawnManager::Instance().SetMusicValue(1);
    for (const char* channel : {"oppo", "oppo_rpk", "oppo_o_rpk", "huawei"}) {
        SettingPanel* p = Open();
        Answer(channel);
        // huawei is the contrast case, whose switches stay visible.
        const bool hidden = std::string(channel) != "huawei";
        EXPECT_EQ(On(p->musicOpenBtn), !hidden) << channel;
        EXPECT_FALSE(On(p->musicCloseBtn)) << channel;
        EXPECT_EQ(On(p->soundOpenBtn) || On(p->soundCloseBtn), !hidden) << channel;
        ui().HidePanel(SettingPanel::kPanelName);
        Step(0.6f);
    }
}

TEST_F(SettingsTest, MailLineAndLogoutFollowTheProfileInBothLanguages) {
    struct Case {
        Language lang;
        bool mail, logout;
        const char* text;
    };
    // The last case has no text because its mail line is off; only its visibility is checked. Mail
    // and logout differ in two of the cases, so one flag cannot stand in for the other.
    for (const Case& c : {Case{Language::English, true, false, "Email:a@b.c"}, Case{Language::Chinese, true, true, "客服邮箱:a@b.c"},
                          Case{Language::English, false, true, nullptr}}) {
        // Set before the panel opens, so both the opening and the answer run in this language.
        LanguageManager::mLanguage = c.lang;
        SettingPanel* p = Open();
        Answer("vivo", true, c.mail, c.logout);
        EXPECT_EQ(On(p->email), c.mail);
        if (c.text) {
            EXPECT_EQ(p->email->text, c.text);
        }
        EXPECT_EQ(On(p->logoutBtn), c.logout);
        ui().HidePanel(SettingPanel::kPanelName);
        Step(0.6f);
    }
    // The language is static and outlives the test, so it is put back for the tests that follow.
    LanguageManager::mLanguage = Language::English;
}

TEST_F(SettingsTest, AChannelAnswerAfterThePanelIsGoneTouchesNothing) {
    Open();
    ui().HidePanel(SettingPanel::kPanelName);
    Step(0.6f);
    ASSERT_EQ(ui().Find(SettingPanel::kPanelName), nullptr);
    // The request sent on opening is still waiting when the panel is gone. There is no check after
    // this point: the test passes if the late answer and one more frame run without a crash.
    Answer("oppo");
    Step(kFrame);
}

TEST_F(SettingsTest, ExitWithoutTheDialogQuitsAtOnce) {
    SettingPanel* p = Open();
    // Answers the requests made on opening, so that the next Answer reaches the one made by the
    // exit button. Clearing the sent messages afterwards makes the counts below start at the
    // press.
    Answer("vivo");
    host.ClearSent();
    p->exitBtn->Press();
    // With the exit flag off, the answer itself triggers the quit. The dialog object may exist by
    // then, but it must not be active.
    Answer("vivo", false);
    EXPECT_EQ(host.CountSent("ADShowQuit"), 1);
    BasePanel* exit = ui().Find(ExitPanel::kPanelName);
    EXPECT_TRUE(!exit || !exit->gameObject()->activeSelf()) << "never shown";
}

TEST_F(SettingsTest, ExitWithTheDialogAsksFirst) {
    SettingPanel* p = Open();
    Answer("vivo");
    host.ClearSent();
    p->exitBtn->Press();
    Answer("vivo", true);
    Step(0.5f);
    ExitPanel* exit = dynamic_cast<ExitPanel*>(ui().Find(ExitPanel::kPanelName));
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->gameObject()->activeSelf());
    // The dialog sends ADShowNative, while the settings panel sends TestADShowNative; the two
    // message names are counted apart.
    EXPECT_EQ(host.LastSent("ADShowNative"), "101");
    EXPECT_EQ(host.CountSent("ADShowQuit"), 0);
    // Refusing closes the dialog without a quit, and the exit button must then ask again from the
    // start.
    exit->noBtn->Press();
    Step(0.6f);
    EXPECT_EQ(host.CountSent("ADShowQuit"), 0);
    p->exitBtn->Press();
    Answer("vivo", true);
    Step(0.5f);
    // Looked up again because the earlier pointer may belong to a panel that went away after the
    // refusal.
    exit = dynamic_cast<ExitPanel*>(ui().Find(ExitPanel::kPanelName));
    exit->yesBtn->Press();
    EXPECT_EQ(host.CountSent("ADShowQuit"), 1);
}

TEST_F(SettingsTest, LogoutAndSidebarSendTheirCommands) {
    SettingPanel* p = Open();
    p->logoutBtn->Press();
    Step(0.5f);
    LogoutPanel* logout = dynamic_cast<LogoutPanel*>(ui().Find(LogoutPanel::kPanelName));
    ASSERT_NE(logout, nullptr);
    logout->yesBtn->Press();
    EXPECT_EQ(host.CountSent("onLogout"), 1);
    // Unlike the side bar below, the logout panel does not close itself when its command is sent.
    EXPECT_TRUE(logout->gameObject()->activeSelf()) << "stays open";
    SidebarPanel* side = ui().ShowPanel<SidebarPanel>();
    Step(0.5f);
    ASSERT_NE(side, nullptr);
    side->okBtm->Press();
    EXPECT_EQ(host.CountSent("onShowSideCardView"), 1);
    // No step is taken in between, so the hide must begin within the press itself.
    EXPECT_TRUE(side->isHiding());
}

} // namespace
} // namespace ps::game::test
