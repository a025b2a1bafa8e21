// The nine-grid: free draws per opening, the video draw, opened boxes kept in the store, the prize
// picture, and answers that arrive after the grid is closed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/SaveStore.h"
#include "engine/core/Time.h"
#include "game/prizes/GirdPanel.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

// Runs the nine-box grid against a store that keeps one key per box, with 1 meaning opened. The
// grid builds its covered list, dwIds, from those keys when it opens, so tests write the keys
// first and call Open afterwards. A draw uncovers one box, saves its key and pays through a tip,
// which Take clears before the next press. Opened boxes last from one opening to the next, while
// the free draws are counted anew each time.
class GirdPanelTest : public PrizeFixture {
protected:
    GirdPanel* Open() {
        GirdPanel* p = Show<GirdPanel>();
        EXPECT_NE(p, nullptr);
        return p;
    }
    // The wait lets the hide finish, after which the panel can no longer be found and a new Open
    // starts afresh.
    void Close() {
        ui().HidePanel(GirdPanel::kPanelName);
        Step(0.6f);
    }
    void Take() {
        if (Shown(TipsPanel::kPanelName)) TakeTip();
        Step(0.6f);
    }
    // Counts from the store, not from the panel, so it also works after the grid has closed. Seven
    // boxes still covered give 9 - 7 = 2.
    int OpenedInStore() { return 9 - int(GirdPanel::CoveredInStore().size()); }
    // An unset reference counts as inactive instead of being dereferenced.
    static bool Active(const Ref<Button>& b) { return b && b->gameObject()->activeSelf(); }
    void OpenInStore(std::initializer_list<int> ids) {
        for (int id : ids) store->SetInt(GirdPanel::BoxKey(id), 1);
    }
};

TEST_F(GirdPanelTest, FreshInstallTwoFreeDrawsThenOnlyTheVideo) {
    GirdPanel* p = Open();
    ASSERT_EQ(p->Items.size(), 9u);
    EXPECT_TRUE(Active(p->freeBtn));
    EXPECT_FALSE(Active(p->openBtn));
    p->freeBtn->Press();
    Take();
    p->freeBtn->Press();
    Take();
    EXPECT_EQ(OpenedInStore(), 2);
    EXPECT_EQ(p->dwIds.size(), 7u);
    EXPECT_FALSE(Active(p->freeBtn));
    EXPECT_TRUE(Active(p->openBtn));
    int covers = 0;
    // Counts the covers really on screen, so that the picture is checked as well as the dwIds
    // list: 9 - 2 = 7.
    for (auto& item : p->Items) covers += item->box->activeSelf() ? 1 : 0;
    EXPECT_EQ(covers, 7);
}

TEST_F(GirdPanelTest, ReopeningOffersTheFreeButtonOnlyWhileAtMostOneBoxIsOpen) {
    struct Case {
        std::vector<int> opened;
        bool free;
    };
    for (const Case& c : {Case{{}, true}, Case{{4}, true}, Case{{4, 6}, false}}) {
        // All nine keys are rewritten first, or the boxes opened for one case would still be open
        // in the next.
        for (int id = 0; id < 9; ++id) store->SetInt(GirdPanel::BoxKey(id), 0);
        for (int id : c.opened) store->SetInt(GirdPanel::BoxKey(id), 1);
        GirdPanel* p = Open();
        EXPECT_EQ(Active(p->freeBtn), c.free) << c.opened.size() << " open";
        EXPECT_EQ(Active(p->openBtn), !c.free);
        EXPECT_EQ(p->dwIds.size(), 9 - c.opened.size());
        for (int id : c.opened) {
            EXPECT_FALSE(p->Items[size_t(id)]->box->activeSelf()) << "shown open";
            // The prize picture takes about a second to grow to full size, hence the wait before
            // its scale is read.
            Step(1.1f);
            EXPECT_FLOAT_EQ(p->imgs[size_t(id)]->transform().localScale().x, 1.0f) << "its picture shown";
        }
        Close();
    }
}

TEST_F(GirdPanelTest, OneFreeDrawThenReopenGivesTwoMore) {
    GirdPanel* p = Open();
    p->freeBtn->Press();
    Take();
    Close();
    // Only one box is open in the store, so the free button is offered again with two new draws: 1
    // + 2 = 3 boxes in the end.
    p = Open();
    EXPECT_TRUE(Active(p->freeBtn));
    p->freeBtn->Press();
    Take();
    p->freeBtn->Press();
    Take();
    EXPECT_EQ(OpenedInStore(), 3);
    EXPECT_FALSE(Active(p->freeBtn));
}

TEST_F(GirdPanelTest, BoxEightPaysTwoThousandWithTheCoinsPictureGrowingUnscaled) {
    // Leaves box 8 as the only one covered, which makes the random pick certain.
    OpenInStore({0, 1, 2, 3, 4, 5, 6, 7});
    GirdPanel* p = Open();
    // With scaled time stopped, the picture can reach full size only if it grows on unscaled time:
    // partly grown at 0.5 seconds, complete by 1.1.
    Time::SetTimeScale(0);
    p->openBtn->Press();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "GirdDraw");
    host.Answer("callMsg", "ok");
    EXPECT_EQ(Coins(), 2000);
    EXPECT_TRUE(log.Contains("奖励2000金币"));
    EXPECT_EQ(store->GetInt("GirdBox8"), 1);
    GirdImg* img = p->imgs[8].Get();
    EXPECT_EQ(img->reward->sprite, "Icons/Coin");
    EXPECT_FALSE(p->Items[8]->box->activeSelf());
    Step(0.5f);
    EXPECT_LT(img->transform().localScale().x, 1.0f);
    Step(0.6f);
    EXPECT_FLOAT_EQ(img->transform().localScale().x, 1.0f) << "grows on real time while the game stands still";
    EXPECT_EQ(Tips()->countText->text, "2000");
}

TEST_F(GirdPanelTest, AllOpenTheButtonsAlertAndNoVideoIsAskedFor) {
    OpenInStore({0, 1, 2, 3, 4, 5, 6, 7, 8});
    GirdPanel* p = Open();
    EXPECT_TRUE(p->dwIds.empty());
    p->DrawBox();
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Congratulations on receiving all the Nine Palaces rewards!");
    // Empties the record so that the alert checked next must come from the button and not from the
    // DrawBox call above.
    host.ClearSent();
    p->openBtn->Press();
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 0);
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Congratulations on receiving all the Nine Palaces rewards!");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(GirdPanelTest, FailedVideoAlertsAndDrawsNothing) {
    // Two open boxes put the grid past its free draws, so the video button is the one in use.
    OpenInStore({0, 1});
    GirdPanel* p = Open();
    p->openBtn->Press();
    // The second press comes before any answer and must not send another request.
    p->openBtn->Press();
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 1) << "one request at a time";
    host.Answer("callFail", "");
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Failed to draw lottery!");
    EXPECT_EQ(OpenedInStore(), 2);
}

TEST_F(GirdPanelTest, AnAnswerAfterClosingDrawsFromTheStore) {
    // Boxes 7 and 8 remain and either may be picked, so the check below accepts both prizes; the
    // saved count goes from 7 to 8 in both cases.
    OpenInStore({0, 1, 2, 3, 4, 5, 6});
    GirdPanel* p = Open();
    p->openBtn->Press();
    Close();
    ASSERT_EQ(ui().Find(GirdPanel::kPanelName), nullptr);
    host.Answer("callMsg", "ok");
    EXPECT_EQ(OpenedInStore(), 8);
    EXPECT_TRUE(Brawns() == 4 || Coins() == 2000) << "box 7 or box 8 paid";
    EXPECT_TRUE(Shown(TipsPanel::kPanelName));
    EXPECT_EQ(ui().Find(GirdPanel::kPanelName), nullptr) << "no grid made again";
}

} // namespace
} // namespace ps::game::test
