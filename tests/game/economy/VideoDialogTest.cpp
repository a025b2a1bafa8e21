// The video dialogs (coins, brawns, a level, a skin through the unlock dialog, the gift pack): the
// command and tag each sends, what each answer pays and says, the dialog left open or hidden, and
// answers that come twice or after the dialog is gone.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "engine/ui/Text.h"
#include "game/economy/BrawnPanel.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/PackPanel.h"
#include "game/economy/UnlockPanel.h"
#include "game/economy/UnlockSkinShopPanel.h"
#include "game/state/GameSession.h"
#include "tests/game/economy/EconomyFixture.h"

namespace ps::game::test {
namespace {

// What one dialog is and pays.
struct Dialog {
    const char* name;       // panel that stays open or hides
    const char* tag;        // reward tag of its video
    const char* successEn;  // alerts
    const char* successZh;
    const char* failureEn;
    const char* failureZh;
    // Read before and after the answers and compared as a difference, so the starting balance
    // doesn't matter. It reads the stored state, not the dialog, and so works when the dialog is
    // gone.
    std::function<int()> paid; // the reward, as a number that grows by `amount` when paid
    int amount;
};

int Levels() { return BrawnManager::Instance().Levels(); }

// Built at the first call and kept. The test names and the test bodies index the same list, so a
// row's place is part of the suite; the last row is no panel name but the unlock dialog reached
// through the skin shop.
const std::vector<Dialog>& Dialogs() {
    static const std::vector<Dialog> d = {
        {"GetCoinsPanel", "Coins", "Congratulations on successfully get 3000 coins!", "恭喜成功领取3000金币!",
         "Failed to collect coins!", "领取金币失败!", [] { return BrawnManager::Instance().Coins(); }, 3000},
        {"BrawnPanel", "Brawns", "Congratulations on successfully get 10 brawns!", "恭喜成功领取10体力!",
         "Failed to collect brawns!", "领取体力失败!", [] { return BrawnManager::Instance().Brawns(); }, 10},
        {"UnlockPanel", "unLock", "Congratulations on successfully unlocking the next level!", "恭喜成功解锁下一关卡!",
         "Unlock level failed!", "解锁关卡失败!", Levels, 1},
        {"UnlockSkin", "unlockSkin", "Congratulations on successfully obtaining a new skin!", "恭喜成功获得新皮肤!",
         "Failed to claim skin!", "领取皮肤失败!",
         [] { return SaveStore::Current().GetInt("MirewalkItemSkin3", 0); }, 1},
    };
    return d;
}

// One way the host may answer. The messages are name and text pairs sent in order, and the
// remaining fields say what must be true afterwards.
struct Answers {
    const char* name;
    std::vector<std::pair<std::string, std::string>> messages;
    bool destroyFirst;
    bool paid;
    int successAlerts, failureAlerts;
    bool stillShown;
};

// An empty text under callMsg is neither a reward nor a failure: nothing is paid, nothing is said
// and the dialog stays. A destroyed dialog still pays, as the reward belongs to the video.
const Answers kAnswers[] = {
    {"Watched", {{"callMsg", "1"}}, false, true, 1, 0, false},
    {"EmptyText", {{"callMsg", ""}}, false, false, 0, 0, true},
    {"Failed", {{"callFail", "closed"}}, false, false, 0, 1, true},
    {"WatchedTwice", {{"callMsg", "1"}, {"callMsg", "1"}}, false, true, 1, 0, false},
    {"AfterTheDialogIsGone", {{"callMsg", "1"}}, true, true, 1, 0, false},
};

class VideoDialogTest : public EconomyFixture {
protected:
    // Opens the dialog and presses its video button; returns the dialog (the unlock dialog for a skin).
    BasePanel* OpenAndPress(const Dialog& d) {
        // This row can't be opened by its name. The skin shop is asked for item 3, the one whose
        // key the row reads, and the unlock dialog it opens is pressed.
        if (std::string(d.name) == "UnlockSkin") {
            auto* shop = Open<UnlockSkinShopPanel>();
            if (!shop) return nullptr;
            shop->UnLock(3);
            Step(kFrame);
            auto* dialog = dynamic_cast<UnlockPanel*>(ui().Find(UnlockPanel::kPanelName));
            // The button is tested first because the dialog may be missing; the caller then gets
            // null and fails its own check instead of crashing here.
            if (dialog && dialog->unLockBtn) dialog->unLockBtn->Press();
            return dialog;
        }
        BasePanel* p = ui().ShowPanel(d.name);
        Step(kFrame);
        // The dialogs have no common button, so the type decides which is pressed. A panel of
        // another type, or null, fails all three casts and nothing is pressed.
        if (auto* c = dynamic_cast<GetCoinsPanel*>(p)) c->freeBtn->Press();
        if (auto* b = dynamic_cast<BrawnPanel*>(p)) b->freeBtn->Press();
        if (auto* u = dynamic_cast<UnlockPanel*>(p)) u->unLockBtn->Press();
        return p;
    }
    // Gives the name under which the dialog is really registered, which for the skin row is that
    // of the unlock dialog.
    static const char* PanelOf(const Dialog& d) {
        return std::string(d.name) == "UnlockSkin" ? UnlockPanel::kPanelName : d.name;
    }
};

// The two numbers are indices into Dialogs() and kAnswers, so each answer is tried on each dialog:
// 4 * 5 = 20 tests.
class VideoDialogAnswer : public VideoDialogTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(VideoDialogAnswer, PaysExactlyOnceOrNotAtAll) {
    const Dialog& d = Dialogs()[size_t(std::get<0>(GetParam()))];
    const Answers& a = kAnswers[std::get<1>(GetParam())];
    BrawnManager::Instance().SetBrawns(BrawnManager::Instance().BrawnsMax); // brawns pass the maximum
    // Read after the brawns were filled up, or the filling itself would be counted as reward.
    const int before = d.paid();
    BasePanel* dialog = OpenAndPress(d);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(host.LastSent("TestADShowVideo"), d.tag);
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 1);
    if (a.destroyFirst) {
        world.Destroy(dialog->gameObject());
        // For a skin the shop stands behind the dialog, so it is destroyed too; otherwise the
        // payment could still be leaning on a live shop.
        if (BasePanel* shop = ui().Find(UnlockSkinShopPanel::kPanelName)) world.Destroy(shop->gameObject());
        Step(kFrame);
        ASSERT_EQ(ui().Find(PanelOf(d)), nullptr);
    }
    for (const auto& [name, text] : a.messages) host.Answer(name, text);
    // Hiding takes time, so the dialog's state is judged only once it has had time to close.
    Step(1.5f);
    // For the row of coins this is 3000 when paid, also after two answers, where a second payment
    // would make it 6000.
    EXPECT_EQ(d.paid() - before, a.paid ? d.amount : 0);
    EXPECT_EQ(Alerts(d.successEn), a.successAlerts);
    EXPECT_EQ(Alerts(d.failureEn), a.failureAlerts);
    EXPECT_EQ(Shown(PanelOf(d)), a.stillShown);
}

// Range leaves out its end, giving indices 0 to 3 and 0 to 4. These must match the lengths of both
// tables: a row added without raising the end would never run.
INSTANTIATE_TEST_SUITE_P(DialogsAndAnswers, VideoDialogAnswer,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Range(0, 5)),
                         [](const auto& info) {
                             // Joins both names into one such as GetCoinsPanelWatched. GoogleTest
                             // needs these to be unique and without spaces or dashes, so new rows
                             // must keep to that.
                             return std::string(Dialogs()[size_t(std::get<0>(info.param))].name) +
                                    kAnswers[std::get<1>(info.param)].name;
                         });

TEST_F(VideoDialogTest, ChineseAlerts) {
    GameSession::current.language = Language::Chinese;
    for (const Dialog& d : Dialogs()) {
        SCOPED_TRACE(d.name);
        ASSERT_NE(OpenAndPress(d), nullptr);
        // The failure comes first because it leaves the dialog open and ready to ask again; the
        // success then hides it.
        host.Answer("callFail", "");
        EXPECT_EQ(host.LastSent("ADShowAlert"), d.failureZh);
        OpenAndPress(d);
        host.Answer("callMsg", "1");
        EXPECT_EQ(host.LastSent("ADShowAlert"), d.successZh);
        // The last two rows share the unlock dialog, so it has to be closed before the next row
        // opens it for another purpose.
        Step(1.5f);
    }
}

TEST_F(VideoDialogTest, ASecondPressWhileTheVideoIsOnItsWayAsksNothing) {
    auto* coins = Open<GetCoinsPanel>();
    ASSERT_NE(coins, nullptr);
    coins->freeBtn->Press();
    // The first request hasn't been answered, so this press must send nothing; two requests could
    // bring two answers for one wish.
    coins->freeBtn->Press();
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 1);
    host.Answer("callFail", "closed");
    coins->freeBtn->Press();
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 2) << "after the answer the button asks again";
}

TEST_F(VideoDialogTest, ALateAnswerHidesNoNewerDialog) {
    auto* first = Open<GetCoinsPanel>();
    ASSERT_NE(first, nullptr);
    first->freeBtn->Press();
    ui().HidePanel(GetCoinsPanel::kPanelName);
    Step(1.5f);
    ASSERT_EQ(ui().Find(GetCoinsPanel::kPanelName), nullptr);
    ASSERT_NE(Open<GetCoinsPanel>(), nullptr); // opened again, its own video not asked
    const int before = Coins();
    // Answers the video that the first, now closed, dialog asked for. Payment and hiding are
    // separate: the coins are due either way, but only the dialog that asked may be hidden.
    host.Answer("callMsg", "1");
    Step(1.5f);
    EXPECT_EQ(Coins() - before, 3000) << "the answer to the closed dialog still pays";
    EXPECT_TRUE(Shown(GetCoinsPanel::kPanelName)) << "and leaves the newer dialog open";
}

TEST_F(VideoDialogTest, CoinRewardRefreshesTheMenuAndShopMadeHidden) {
    auto* coins = Open<GetCoinsPanel>();
    ASSERT_NE(coins, nullptr);
    coins->freeBtn->Press();
    host.Answer("callMsg", "1");
    Step(kFrame);
    // This test never opened the shop, so finding it means that the reward created it, and it must
    // not appear over what the player sees.
    BasePanel* shop = ui().Find("ShopPanel");
    ASSERT_NE(shop, nullptr) << "made hidden to carry the new balance";
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    // Read through the object path, as the panel is inactive; the text must already hold the
    // balance, 3000 from a start of 0.
    auto* text = shop->gameObject()->Find("Frame/Dialog/Wallet/Coins")->GetComponent<Text>();
    EXPECT_EQ(text->text, "3000");
}

TEST_F(VideoDialogTest, ASkinVideoNeverUnlocksALevel) {
    // Both videos run through the same dialog, so the level count is kept to show that the skin's
    // answer didn't reach the level reward.
    const int levels = Levels();
    auto* shop = Open<UnlockSkinShopPanel>();
    ASSERT_NE(shop, nullptr);
    shop->UnLock(2);
    Step(kFrame);
    auto* dialog = dynamic_cast<UnlockPanel*>(ui().Find(UnlockPanel::kPanelName));
    ASSERT_NE(dialog, nullptr);
    dialog->unLockBtn->Press();
    host.Answer("callMsg", "1");
    Step(1.5f);
    EXPECT_EQ(Levels(), levels);
    EXPECT_EQ(Stored("MirewalkItemSkin", 2, 0), 1);
    EXPECT_EQ(shop->skinItems[2]->state, 1) << "the live shop is redrawn";
    EXPECT_FALSE(Active(shop->skinItems[2]->unlockBtn));
    // Opened again from the level list, the same dialog offers the level.
    auto* again = Open<UnlockPanel>();
    // The dialog was last used for a skin. It must not remember that, and the tag sent now has to
    // be the level's.
    again->unLockBtn->Press();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "unLock");
}

TEST_F(VideoDialogTest, UnlockedSkinsAndOutOfRangeIdsAskNothing) {
    auto* shop = Open<UnlockSkinShopPanel>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Stored("MirewalkItemSkin", 0, -1), 2) << "item 0 in use at the first opening";
    EXPECT_EQ(Stored("CurrentMirewalkSkinNum", -1), 0);
    EXPECT_FALSE(Active(shop->skinItems[0]->unlockBtn)) << "state 2 keeps the authored look";
    // The items are 0 to 5, so -1 and 6 lie just outside, while 0 is valid but already in use. All
    // three must return before the dialog is opened.
    for (int id : {-1, 6, 0}) shop->UnLock(id);
    Step(kFrame);
    EXPECT_EQ(ui().Find(UnlockPanel::kPanelName), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no item 6"));
}

TEST_F(VideoDialogTest, PackIsClaimedOnce) {
    auto* pack = Open<PackPanel>();
    ASSERT_NE(pack, nullptr);
    ASSERT_TRUE(Active(pack->getPackBtn));
    pack->getPackBtn->Press();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "GetPackItem");
    host.Answer("callFail", "closed");
    EXPECT_EQ(Alerts("Failed to obtain Package!"), 1);
    // A failed video must not mark the pack as taken, or the second try below could never pay.
    EXPECT_EQ(Stored(SaveKeys::kPackGetState), 0);
    pack->getPackBtn->Press();
    host.Answer("callMsg", "1");
    // The repeated answer comes after the pack is already claimed; the state stays at 1.
    host.Answer("callMsg", "1");
    Step(kFrame);
    EXPECT_EQ(Stored(SaveKeys::kPackGetState), 1);
    EXPECT_EQ(Stored(SaveKeys::kItemTruck1), 1);
    EXPECT_EQ(Stored(SaveKeys::kItemTrailer7), 1);
    EXPECT_FALSE(Active(pack->getPackBtn));
    EXPECT_TRUE(log.Contains("获得礼包"));
    // Called directly because the button is hidden now. The count stays at 2, one for the failed
    // video and one for the watched one.
    pack->GetPackReward();
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 2) << "a claimed pack asks for no video";
}

} // namespace
} // namespace ps::game::test
