// The prize tip: its picture by type, and prizes that queue so that each action runs once, in order.
#include <gtest/gtest.h>

#include "engine/ui/LayoutRect.h"
#include "tests/game/prizes/PrizeFixture.h"

namespace ps::game::test {
namespace {

class TipsPanelTest : public PrizeFixture {};

TEST_F(TipsPanelTest, PictureByTypeSizedToIt) {
    struct Case {
        int type;
        const char* sprite;
    };
    // Types 1 and 2 have their own pictures; 3 and 0 check that other numbers fall back to the
    // coin.
    for (const Case& c : {Case{1, "Icons/Coin"}, Case{2, "Icons/Brawn"}, Case{3, "Icons/Coin"}, Case{0, "Icons/Coin"}}) {
        TipsPanel* tips = Show<TipsPanel>();
        ASSERT_NE(tips, nullptr);
        // A size of 10 by 10 is forced first, so a different width afterwards can only come from
        // UpdateContext fitting the rect to the picture.
        tips->image->gameObject()->GetComponent<LayoutRect>()->SetSizeDelta({10, 10});
        tips->UpdateContext(c.type, 250, nullptr);
        EXPECT_EQ(tips->image->sprite, c.sprite) << "type " << c.type;
        EXPECT_EQ(tips->countText->text, "250");
        EXPECT_NE(tips->image->gameObject()->GetComponent<LayoutRect>()->sizeDelta.x, 10.0f) << "resized to the picture";
        TakeTip();
        // Lets the tip finish hiding before the next case shows it again.
        Step(0.6f);
    }
}

TEST_F(TipsPanelTest, QueuedPrizesEachRunOnceInOrder) {
    std::vector<int> ran;
    TipsPanel* tips = Show<TipsPanel>();
    ASSERT_NE(tips, nullptr);
    tips->UpdateContext(1, 100, [&] { ran.push_back(1); });
    // Showing the tip while it is open leads to the same panel, so this prize joins the queue
    // behind the first instead of replacing its text.
    ui().ShowPanel<TipsPanel>()->UpdateContext(2, 3, [&] { ran.push_back(2); });
    EXPECT_EQ(tips->countText->text, "100") << "the second prize waits for the first";
    EXPECT_EQ(tips->waiting(), 1u);
    // Taking the first prize runs its action and puts the second on the same panel, which is why
    // the tip is still shown and now reads 3.
    TakeTip();
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_TRUE(Shown(TipsPanel::kPanelName));
    EXPECT_EQ(tips->countText->text, "3");
    EXPECT_EQ(tips->image->sprite, "Icons/Brawn");
    TakeTip();
    // Get is called directly because it must refuse by itself, without help from the button's
    // state.
    tips->Get(); // a second press of the same prize runs nothing
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Step(0.6f);
    EXPECT_EQ(ui().Find(TipsPanel::kPanelName), nullptr);
}

TEST_F(TipsPanelTest, NamedPrizeKeepsItsOwnPicture) {
    TipsPanel* tips = Show<TipsPanel>();
    // This overload takes the text and the picture as given, so no type number picks a picture
    // here.
    tips->UpdateContext(std::string("运车拖车"), std::string("Icons/Gift"));
    EXPECT_EQ(tips->countText->text, "运车拖车");
    EXPECT_EQ(tips->image->sprite, "Icons/Gift");
}

} // namespace
} // namespace ps::game::test
