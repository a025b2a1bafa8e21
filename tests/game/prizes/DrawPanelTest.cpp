// The lucky draw: chances from a video, spent at the start of a draw, the highlight's steps, the
// locked close, and the item prizes.
#include <gtest/gtest.h>

#include "game/prizes/DrawPanel.h"
#include "game/prizes/PrizeTable.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

// Follows a draw chance from the video's answer into the store, the label and the buttons, and
// then into the ring draw that spends it. The host is played by the test, so a video ends only
// when host.Answer is called, and Step lets a running draw move on. The ring's path, its timing
// and an item prize are also checked directly, without a random result in the way.
class DrawPanelTest : public PrizeFixture {
protected:
    DrawPanel* Open() {
        DrawPanel* p = Show<DrawPanel>();
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Reads the saved count rather than the label, so the two can be compared separately.
    int Chances() { return store->GetInt("DrovenmarkLotteryDrawCount"); }
};

TEST(LuckyDrawSteps, FromBoxFiveToBoxThree) {
    const std::vector<int> path = goLuckyDraw::StepPath(5, 3, 8);
    // The path holds both end boxes and two full laps: 5, 6, 7 are 3 entries, the laps add 2 * 8 =
    // 16, and 0 to 3 add 4, which makes 23. Starting and ending on box 0 gives 8 + 16 + 1 = 25.
    ASSERT_EQ(path.size(), 23u);
    EXPECT_EQ(std::vector<int>(path.begin(), path.begin() + 3), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(std::vector<int>(path.end() - 4, path.end()), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(goLuckyDraw::StepPath(0, 0, 8).size(), 8u + 16u + 1u);
}

TEST_F(DrawPanelTest, AVideoGivesFiveChancesEachDrawSpendsOneAtItsStart) {
    DrawPanel* p = Open();
    EXPECT_EQ(p->numTxt->text, "X0");
    EXPECT_TRUE(p->getCountBtn->gameObject()->activeSelf());
    EXPECT_FALSE(p->drawBtn->interactable);
    p->getCountBtn->Press();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "GetDrawCount");
    host.Answer("callMsg", "ok");
    EXPECT_EQ(Chances(), 5);
    EXPECT_EQ(p->numTxt->text, "X5");
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Successfully obtained 5 chances of winning the lottery!");
    EXPECT_FALSE(p->getCountBtn->gameObject()->activeSelf());
    // Two draws in a row, 5 to 4 to 3, show that the panel can be used again once the first has
    // ended and its tip has been taken.
    for (int left = 4; left >= 3; --left) {
        p->drawBtn->Press();
        EXPECT_EQ(Chances(), left) << "spent at the start";
        EXPECT_EQ(p->numTxt->text, "X" + std::to_string(left));
        EXPECT_EQ(p->luckyDraw->AA.size(), 8u) << "the weights are the eight of the table at every draw";
        p->drawBtn->Press(); // ignored while running
        EXPECT_EQ(Chances(), left);
        p->closeBtn->Press();
        Step(0.6f);
        EXPECT_TRUE(Shown(DrawPanel::kPanelName)) << "close does nothing while the draw runs";
        Step(6.0f);
        EXPECT_FALSE(p->luckyDraw->isRotate);
        ASSERT_TRUE(Shown(TipsPanel::kPanelName));
        TakeTip();
        Step(0.6f);
    }
}

TEST_F(DrawPanelTest, MoveFromFiveToThreeTakesFourPointSixSeconds) {
    DrawPanel* p = Open();
    goLuckyDraw* ring = p->luckyDraw.Get();
    // Move is started directly, so the test sets the start box and the running flag itself; no
    // chance is needed or spent.
    ring->index = 5;
    ring->isRotate = true;
    ring->StartRoutine(ring->Move(3));
    // The 23 entries from 5 to 3 take 4.6 seconds, 0.2 each on average. The ring must still run at
    // 4.5 and have stopped at 4.65.
    Step(4.5f);
    EXPECT_TRUE(ring->isRotate);
    Step(0.15f);
    EXPECT_FALSE(ring->isRotate);
    EXPECT_EQ(ring->index, 3);
    Vec3 want = ring->boxList[3]->transform().localPosition();
    Vec3 at = ring->transparentBox->transform().localPosition();
    EXPECT_NEAR(at.x, want.x, 0.01f);
    // The highlight rests 8 units below the position of the box it marks.
    EXPECT_NEAR(at.y, want.y - 8, 0.01f);
    // Stopping on box 3 also pays its prize, 1000 coins.
    EXPECT_EQ(Coins(), 1000);
}

TEST_F(DrawPanelTest, ItemPrizeWritesItsKeyAndShowsItsName) {
    DrawPanel* p = Open();
    DrawPanel::GetRewardDraw(5, p);
    EXPECT_EQ(store->GetInt("ItemTruck3"), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Brawns(), 0);
    ASSERT_TRUE(Shown(TipsPanel::kPanelName));
    EXPECT_EQ(Tips()->countText->text, "橙丰卡车");
    EXPECT_EQ(Tips()->image->sprite, p->itemSprite[1]);
}

TEST_F(DrawPanelTest, NoChancesTheDrawAsksForTheVideo) {
    DrawPanel* p = Open();
    // Called on the ring itself, because the draw button is not interactable at zero chances.
    p->luckyDraw->StartLuckyDraw();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "GetDrawCount");
    EXPECT_FALSE(p->luckyDraw->isRotate);
    host.Answer("callFail", "");
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Failed to get draw count!");
    EXPECT_EQ(Chances(), 0);
}

} // namespace
} // namespace ps::game::test
