// The prize wheel: where every spin rests, what it pays, the buttons it locks, and five video spins
// that wait for each prize and are never cut short.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "game/prizes/PrizeTable.h"
#include "game/prizes/TurnPanel.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

float Mod360(float a) {
    // fmod keeps the sign of its first argument, so -90 stays -90 and needs the extra 360 to
    // become 270.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

TEST(TurnSpin, RestsOnTheSectorFromEveryStartTurningClockwiseFourTimesOrMore) {
    for (float start : {0.0f, 17.0f, -90.0f, 200.0f, 359.9f})
        for (int turns : {4, 5})
            for (int n = 1; n <= 8; ++n) {
                const float delta = TurnPanel::SpinDelta(turns, n, start);
                // Sector n rests at 45 * (n - 1) degrees. From start 17, sector 3 needs 90, and a
                // delta of -1727 would do: 17 - 1727 = -1710, which is 90 modulo 360. The small
                // shift keeps a rest a hair below 0 from wrapping to nearly 360; the tolerance
                // covers that shift and as much rounding again.
                EXPECT_NEAR(Mod360(start + delta + 1e-3f), 45.0f * float(n - 1), 2e-3f)
                    << "start " << start << " turns " << turns << " sector " << n;
                EXPECT_LE(delta, -4 * 360.0f) << "start " << start << " sector " << n;
            }
}

class TurnPanelTest : public PrizeFixture {
protected:
    TurnPanel* Open() {
        TurnPanel* p = Show<TurnPanel>();
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_NE(p, nullptr);
        return p;
    }
    // Not the opposite of AllFree: with one button locked and another free, both return false. A
    // missing button counts as locked.
    bool AllLocked(TurnPanel* p) {
        return !Interactable(p->adDrawBtn) && !Interactable(p->coinDrawBtn) && !Interactable(p->closeBtn);
    }
    bool AllFree(TurnPanel* p) {
        return Interactable(p->adDrawBtn) && Interactable(p->coinDrawBtn) && Interactable(p->closeBtn);
    }
};

TEST_F(TurnPanelTest, PriceLabelAndAPaidSpinFromEachStartAngle) {
    for (float start : {0.0f, 17.0f, -90.0f, 200.0f, 359.9f}) {
        TurnPanel* p = Open();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->price && p->turnTable);
        EXPECT_EQ(p->price->text, "X500");
        // The wheel is turned by hand before the spin, so the landing must allow for the angle it
        // starts from.
        p->turnTable->transform().SetLocalEulerAngles({0, 0, start});
        BrawnManager::Instance().SetCoins(500);
        BrawnManager::Instance().SetBrawns(0);
        p->coinDrawBtn->Press();
        EXPECT_EQ(Coins(), 0) << "exactly the price leaves nothing";
        // The two steps bracket the end of the spin: it still runs after 2.0 seconds and has
        // stopped by 4.1.
        Step(2.0f);
        EXPECT_TRUE(p->spinning());
        EXPECT_TRUE(AllLocked(p));
        EXPECT_FALSE(p->PlayDraw()) << "a running spin is never replaced";
        // Invoke calls the listeners without going through Press, so the panel's own handler has
        // to refuse to close.
        p->closeBtn->onClick.Invoke();
        EXPECT_TRUE(Shown(TurnPanel::kPanelName)) << "close is locked during a spin";
        Step(2.1f);
        ASSERT_FALSE(p->spinning());
        // The sector is drawn, not chosen by the test, so the angle, payment and log line are all
        // checked against the number the panel reports.
        const int n = p->dwId;
        EXPECT_NEAR(p->WheelAngle(), 45.0f * float(n - 1), 0.05f) << "start " << start;
        const Prize prize = Prizes::Wheel(n);
        // Both balances were zero once the price was paid, so the balance equals the prize
        // exactly. It is credited before the tip is taken; taking the tip only frees the buttons.
        EXPECT_EQ(prize.type == 1 ? Coins() : Brawns(), prize.count);
        EXPECT_TRUE(log.Contains("奖牌ID:" + std::to_string(n)));
        ASSERT_TRUE(Shown(TipsPanel::kPanelName));
        EXPECT_EQ(Tips()->countText->text, std::to_string(prize.count));
        EXPECT_TRUE(AllLocked(p)) << "locked until the prize is taken";
        TakeTip();
        EXPECT_TRUE(p->Drawflag);
        EXPECT_TRUE(AllFree(p));
        ui().HidePanel(TurnPanel::kPanelName);
        Step(0.6f);
    }
}

TEST_F(TurnPanelTest, TooFewCoinsChargesNothingAndStartsNoSpin) {
    TurnPanel* p = Open();
    // One coin below the price, the nearest amount that must be refused.
    BrawnManager::Instance().SetCoins(499);
    p->coinDrawBtn->Press();
    EXPECT_EQ(Coins(), 499);
    EXPECT_FALSE(p->spinning());
    EXPECT_TRUE(AllFree(p));
}

TEST_F(TurnPanelTest, FiveVideoSpinsWaitForEachPrizeWithButtonsLockedThroughout) {
    TurnPanel* p = Open();
    p->adDrawBtn->Press();
    EXPECT_EQ(host.LastSent("TestADShowVideo"), "Draws");
    EXPECT_TRUE(AllLocked(p)) << "locked while the video request waits";
    // A second click while the first request waits must not send another, even when it bypasses
    // the button's lock.
    p->adDrawBtn->onClick.Invoke();
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 1);
    // This single answer pays for all five spins; the later ones start by themselves once the
    // previous prize is taken.
    host.Answer("callMsg", "ok");
    int paid = 0;
    for (int spin = 1; spin <= 5; ++spin) {
        Step(0.1f);
        ASSERT_TRUE(p->spinning()) << "spin " << spin;
        if (spin == 2) host.Answer("callMsg", "ok"); // a stray answer mid-spin neither stops nor adds a spin
        // Together with the 0.1 second step above, this passes the end of the spin.
        Step(4.0f);
        ASSERT_FALSE(p->spinning());
        const Prize prize = Prizes::Wheel(p->dwId);
        // Only coin prizes are summed. Coins start at zero and video spins charge nothing, so the
        // final balance must equal this sum.
        paid += prize.type == 1 ? prize.count : 0;
        ASSERT_TRUE(Shown(TipsPanel::kPanelName)) << "spin " << spin;
        Step(1.0f);
        EXPECT_FALSE(p->spinning()) << "the next spin waits for the prize to be taken";
        EXPECT_TRUE(AllLocked(p)) << "spin " << spin;
        TakeTip();
    }
    Step(0.1f);
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(log.Contains("结束抽奖"));
    EXPECT_FALSE(p->spinning());
    EXPECT_TRUE(AllFree(p));
}

TEST_F(TurnPanelTest, AFailedVideoAlertsAndUnlocks) {
    TurnPanel* p = Open();
    p->adDrawBtn->Press();
    host.Answer("callFail", "");
    EXPECT_EQ(host.LastSent("ADShowAlert"), "Lottery failed!");
    EXPECT_FALSE(p->spinning());
    EXPECT_TRUE(AllFree(p));
}

} // namespace
} // namespace ps::game::test
