// The ammunition offer dialog: the video it asks for, what each answer pays and says, and answers
// that arrive late (twice, or after the dialog is gone).
#include <gtest/gtest.h>

#include "game/combat/AmmoOffer.h"
#include "game/combat/CNController.h"
#include "game/economy/MsgPanel.h"
#include "game/state/Static.h"
#include "game/state/WeaponCatalogue.h"
#include "tests/game/economy/EconomyFixture.h"

namespace ps::game::test {
namespace {

constexpr const char* kDry = "Insufficient ammunition. Please replenish";
// Two numberings meet in these tests: Static::bullet is indexed by firearm, while kAmmoPack is
// indexed by weapon slot. The constant turns the shotgun's slot into its firearm index.
constexpr size_t kShotGun = size_t(FirearmIndexOfSlot(kSlotShotGun));

class MsgPanelTest : public EconomyFixture {
protected:
    // The OK button asks for a video only when a player is in the world, so tests of the video
    // path call this before they open the offer.
    void AddPlayer() { world.CreateObject("Player")->AddComponent<CNController>(); }

    // The shotgun runs dry: the offer opens the dialog.
    MsgPanel* OpenOffer(const std::string& weapon = "ShotGun") {
        // The offer takes its text in both languages and the session's language decides which is
        // shown. The result is null if no dialog opened.
        OfferAmmo(weapon, "子弹不足,请补充子弹", kDry);
        Step(0.1f);
        return dynamic_cast<MsgPanel*>(ui().Find(MsgPanel::kPanelName));
    }
    // This hides the fixture's Shown(const char*) inside these tests, as a name declared in a
    // derived class hides the base's. It asks only about this dialog.
    bool Shown() {
        BasePanel* p = ui().Find(MsgPanel::kPanelName);
        return p && !p->isHiding();
    }
};

TEST_F(MsgPanelTest, ShowsTheOffersMessage) {
    AddPlayer();
    MsgPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->message);
    EXPECT_EQ(panel->message->text, kDry);
    EXPECT_EQ(host.LastSent("ADShowNative"), "108") << "the in-game ad trigger of its show";
}

// One row is a sequence of host answers and what must be true once they are all handled: rounds
// added, alerts of each kind, and whether the dialog is still up.
struct AnswerCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> answers; // host messages, in order
    bool destroyFirst;                                         // the dialog is gone before the answer
    int refilled;                                              // shotgun rounds added
    int successAlerts, failureAlerts;
    bool stillShown;
};

class MsgPanelAnswer : public MsgPanelTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MsgPanelAnswer, PaysOnlyAWatchedVideoAndOnlyOnce) {
    const AnswerCase& c = GetParam();
    AddPlayer();
    MsgPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    // Taken before the press and compared as a difference, so the test does not depend on how many
    // rounds the shotgun starts with.
    const int before = Static::bullet[kShotGun];
    ASSERT_TRUE(panel->okBtm);
    panel->okBtm->Press();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "buy");
    if (c.destroyFirst) {
        // The dialog is destroyed outright instead of being hidden, after its video was requested.
        // The pending reward must survive that, while the offer's gunsBool is released at once.
        world.Destroy(panel->gameObject());
        Step(kFrame);
        ASSERT_EQ(ui().Find(MsgPanel::kPanelName), nullptr);
        EXPECT_FALSE(GameSession::current.offer.gunsBool) << "a gone dialog leaves the next offer free";
    }
    for (const auto& [name, text] : c.answers) host.Answer(name, text);
    // Long enough for a paid dialog to finish hiding.
    Step(1.5f);

    EXPECT_EQ(Static::bullet[kShotGun] - before, c.refilled);
    int success = 0, failure = 0;
    for (const FakeHost::Command& cmd : host.Sent()) {
        if (cmd.name != "ADShowAlert") continue;
        success += cmd.text == " Unlocked for successfully";
        failure += cmd.text == "Watch videos to earn rewards";
    }
    EXPECT_EQ(success, c.successAlerts);
    EXPECT_EQ(failure, c.failureAlerts);
    EXPECT_EQ(Shown(), c.stillShown);
    // gunsBool marks an offer as open, so it must be true exactly while the dialog is still shown.
    EXPECT_EQ(GameSession::current.offer.gunsBool, c.stillShown);
}

// A callMsg with empty text neither pays nor alerts and leaves the dialog open. A second "1" adds
// nothing to the first, and a "1" that comes after the dialog is gone still pays one pack. The
// names become part of the test names, which is why they have no spaces.
INSTANTIATE_TEST_SUITE_P(
    Answers, MsgPanelAnswer,
    ::testing::Values(AnswerCase{"Watched", {{"callMsg", "1"}}, false, kAmmoPack[kSlotShotGun], 1, 0, false},
                      AnswerCase{"Failed", {{"callFail", "closed"}}, false, 0, 0, 1, true},
                      AnswerCase{"EmptyText", {{"callMsg", ""}}, false, 0, 0, 0, true},
                      AnswerCase{"SecondCallMsg", {{"callMsg", "1"}, {"callMsg", "1"}}, false,
                                 kAmmoPack[kSlotShotGun], 1, 0, false},
                      AnswerCase{"AfterThePanelIsGone", {{"callMsg", "1"}}, true, kAmmoPack[kSlotShotGun], 1, 0,
                                 false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MsgPanelTest, FailureLeavesItOpenForAnotherTry) {
    AddPlayer();
    MsgPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    const int before = Static::bullet[kShotGun];
    panel->okBtm->Press();
    host.Answer("callFail", "closed");
    Step(0.5f);
    ASSERT_TRUE(Shown());
    panel->okBtm->Press();
    host.Answer("callMsg", "1");
    Step(1.5f);
    // Two presses and two answers, but only the watched one pays, so the difference is a single
    // pack.
    EXPECT_EQ(Static::bullet[kShotGun] - before, kAmmoPack[kSlotShotGun]);
    EXPECT_FALSE(Shown());
}

TEST_F(MsgPanelTest, ChineseAlerts) {
    // The language is set before the offer opens, since the dialog takes its message at that
    // moment.
    GameSession::current.language = Language::Chinese;
    AddPlayer();
    MsgPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->message->text, "子弹不足,请补充子弹");
    panel->okBtm->Press();
    // A callFail counts as a failure even when its text is empty, unlike an empty callMsg, which
    // is passed over in silence. The dialog stays open, so OK can be pressed again.
    host.Answer("callFail", "");
    EXPECT_EQ(host.LastSent("ADShowAlert"), "奖励获取失败");
    panel->okBtm->Press();
    host.Answer("callMsg", "1");
    EXPECT_EQ(host.LastSent("ADShowAlert"), "解锁成功");
}

TEST_F(MsgPanelTest, CloseHidesWithNoVideo) {
    AddPlayer();
    MsgPanel* panel = OpenOffer();
    ASSERT_NE(panel, nullptr);
    // This copies the whole array, so the comparison at the end covers every firearm's rounds and
    // not just the shotgun's.
    const auto before = Static::bullet;
    ASSERT_TRUE(panel->noBtm);
    panel->noBtm->Press();
    Step(1.5f);
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(GameSession::current.offer.gunsBool);
    EXPECT_EQ(Static::bullet, before);
    EXPECT_NE(OpenOffer(), nullptr) << "the next dry weapon opens it again";
}

// The gun shop's purchase message names no weapon: it reads as a notice with an OK button, while a
// weapon's refill offer keeps the panel's own title and button.
TEST_F(MsgPanelTest, APurchaseMessageIsANoticeARefillOfferKeepsItsTexts) {
    // An empty weapon name is what marks a message as a plain notice.
    struct Case {
        const char* weapon;
        const char* title;
        const char* button;
    } cases[] = {{"", "Notice", "OK"}, {"ShotGun", "Supply", "Free refill"}};
    AddPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        MsgPanel* panel = OpenOffer(c.weapon);
        ASSERT_NE(panel, nullptr);
        auto label = [panel](std::string_view path) {
            SceneObject* o = panel->owner()->Find(path);
            Text* t = o ? o->GetComponent<Text>() : nullptr;
            return t ? t->text : std::string("<none>");
        };
        EXPECT_EQ(label("Frame/Dialog/Title"), c.title);
        EXPECT_EQ(label("Frame/Dialog/Ok/Label"), c.button);
        // The dialog must be fully closed, or the next row's offer would meet one that is still
        // open.
        panel->noBtm->Press();
        Step(1.5f);
        ASSERT_FALSE(Shown());
    }
}

// Outside a level (the gun shop's purchase message, or no player) OK asks for nothing and closes.
TEST_F(MsgPanelTest, OutsideALevelOkOnlyCloses) {
    struct Case {
        const char* weapon;
        bool player;
    };
    // Each row lacks one of the two things a refill needs: the first has a player but no weapon
    // name, the second a weapon but no player.
    for (const Case& c : {Case{"", true}, Case{"ShotGun", false}}) {
        SCOPED_TRACE(std::string(c.weapon) + (c.player ? " with a player" : " without a player"));
        // Earlier commands are dropped, so the count of video requests below covers this row
        // alone.
        host.ClearSent();
        if (c.player && !world.Find("Player")) AddPlayer();
        if (!c.player)
            if (SceneObject* p = world.Find("Player")) world.Destroy(p);
        // The frame lets the player's creation or removal take effect before the offer opens.
        Step(kFrame);
        MsgPanel* panel = OpenOffer(c.weapon);
        ASSERT_NE(panel, nullptr);
        panel->okBtm->Press();
        Step(1.5f);
        EXPECT_EQ(host.CountSent("TestADShowVideo"), 0);
        EXPECT_FALSE(Shown());
        EXPECT_FALSE(GameSession::current.offer.gunsBool);
    }
}

} // namespace
} // namespace ps::game::test
