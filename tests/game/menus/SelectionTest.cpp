// The weapon, map and level choice on their real scenes: what a fresh install owns, buying with too
// few or exactly enough coins, bought and locked maps, level passes, and 0 brawns.
#include <gtest/gtest.h>

#include "game/menus/SelectCards.h"
#include "game/menus/SelectLevel.h"
#include "game/menus/SelectMap.h"
#include "game/menus/SelectMapMission.h"
#include "game/menus/SelectWeapon.h"
#include "tests/game/menus/MenuFixture.h"

namespace ps::game::test {
namespace {

// Plays the weapon, map and level screens in their loaded scenes and checks that the wallet, the
// save store, the shared Static fields and the objects under Canvas agree after a choice. Clicks
// go in by Tap on an object path or by calling the screen component's click method directly.
// Static carries a choice from one screen to the next: the mode decides which map scene follows
// the weapons, and the mission map decides which scene a level will load. Coins, brawns and saved
// keys are mostly put in place before a scene is entered, so the screen starts from them.
constexpr const char* kCards = "Canvas/Panel/Image/Image/";

class SelectionTest : public MenuFixture {
protected:
    // The std::string around "Gun" makes the sum a string concatenation, since two char pointers
    // cannot be added. Card(1) yields "Canvas/Panel/Image/Image/Gun1".
    std::string Card(int k) { return kCards + std::string("Gun") + std::to_string(k); }
    // Price and Owned are separate children of a card, so the tests check both: one being shown
    // does not prove that the other is hidden.
    bool PriceShown(int k) { return Active(Card(k) + "/Price"); }
    bool OwnedShown(int k) { return Active(Card(k) + "/Owned"); }
};

TEST_F(SelectionTest, AFreshInstallOwnsOnlyThePistolAndShowsTheFivePrices) {
    Enter("selectweapon");
    EXPECT_TRUE(OwnedShown(0));
    EXPECT_FALSE(PriceShown(0));
    // Starts at card 1, because card 0 is owned and shows no price; card k therefore reads
    // prices[k - 1], so card 1 expects "800".
    const char* prices[] = {"800", "1500", "2000", "2500", "3500"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(PriceShown(k)) << k;
        EXPECT_FALSE(OwnedShown(k)) << k;
        EXPECT_EQ(TextAt(Card(k) + "/Price/Text"), prices[k - 1]) << k;
    }
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Static::hasGun[size_t(k)], k == 0) << k;
}

TEST_F(SelectionTest, BuyingAWeaponNeedsTheWholePrice) {
    struct Case {
        const char* name;
        int coins;
        bool bought;
        // Coins expected after the tap: 800 - 800 = 0 for the purchase, and the untouched starting
        // amount for the two refusals.
        int left;
    } cases[] = {{"short by one coin: the coin offer, nothing changes", 799, false, 799},
                 {"exactly enough: all spent", 800, true, 0},
                 {"no coins", 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store and the session are both cleared, or the gun bought in the second case would
        // still be owned in the third. The coins are set after that, so the resets cannot disturb
        // the amount under test.
        store->DeleteAll();
        GameSession::Reset();
        wallet().SetCoins(c.coins);
        log.Clear();
        Enter("selectweapon");
        Tap(Card(1));
        EXPECT_EQ(wallet().Coins(), c.left);
        EXPECT_EQ(store->GetInt(SaveKeys::Numbered(SaveKeys::kGun, 1)), c.bought ? 1 : 0);
        EXPECT_EQ(Static::hasGun[1], c.bought);
        EXPECT_EQ(OwnedShown(1), c.bought);
        EXPECT_EQ(PriceShown(1), !c.bought);
        EXPECT_EQ(log.Contains("show GetCoinsPanel"), !c.bought);
        EXPECT_EQ(TextAt("Canvas/Coins/Text"), std::to_string(c.left));
        if (c.bought) {
            Tap(Card(1)); // owned now: tapping again costs nothing
            EXPECT_EQ(wallet().Coins(), 0);
        }
        Enter("menu");
    }
}

TEST_F(SelectionTest, APriceThatIsNoWholeNumberLeavesTheCardUnbuyable) {
    EXPECT_EQ(SelectCards::ParsePrice("800"), 800);
    EXPECT_EQ(SelectCards::ParsePrice("0"), 0);
    // Covers an empty text, a trailing letter, a leading space, a sign, a fraction and a number
    // too large for a 32-bit int. Each must give no value rather than a partly read one such as 80
    // for "80x".
    for (const char* bad : {"", "80x", " 800", "-5", "8.5", "99999999999"})
        EXPECT_FALSE(SelectCards::ParsePrice(bad).has_value()) << bad;

    Enter("selectweapon");
    // The scene is edited live: a card whose price text is damaged before the screen reads it.
    Enter("menu");
    wallet().SetCoins(5000);
    ASSERT_TRUE(SceneLoader::LoadScene("selectweapon"));
    // One frame runs after the load so that the price object can be found; the text is then
    // swapped before the next frame and the tap.
    world.Frame(kFrame);
    SceneObject* price = world.FindPath(Card(2) + "/Price/Text");
    ASSERT_NE(price, nullptr);
    price->GetComponent<Text>()->SetText("abc");
    world.Frame(kFrame);
    Tap(Card(2));
    // 5000 coins would easily cover this card's usual 1500, so the unchanged balance comes from
    // the unreadable price and not from a lack of coins.
    EXPECT_EQ(wallet().Coins(), 5000) << "not free, not bought";
    EXPECT_EQ(store->GetInt(SaveKeys::Numbered(SaveKeys::kGun, 2)), 0);
    EXPECT_TRUE(log.Contains("no whole-number price"));
}

TEST_F(SelectionTest, TheWeaponScreenLeadsToTheMapChoiceOfTheMode) {
    for (bool mission : {true, false}) {
        Static::isMissionMode = mission;
        Enter("selectweapon");
        world.Find("Canvas")->GetComponent<SelectWeapon>()->clickPlay();
        // The destination is written as soon as play is clicked, while the world itself changes
        // scene later, after the host's answer and the 3.5 seconds below.
        EXPECT_EQ(Static::sceneName, mission ? "selectmapmission" : "selectmap");
        host.Answer("callImgArr", "2_Qvr_");
        Step(3.5f);
        EXPECT_EQ(world.sceneName(), Static::sceneName);
    }
}

TEST_F(SelectionTest, EndlessMapsPageWithoutWrappingAndBoughtMapsAreFree) {
    wallet().SetCoins(1500);
    Enter("selectmap");
    SelectMap* screen = world.Find("Canvas")->GetComponent<SelectMap>();
    EXPECT_EQ(screen->currentIndex, 0);
    EXPECT_EQ(TextAt("Canvas/Group1/Group1Text"), "HmoTwn");
    screen->prevClick();
    EXPECT_EQ(screen->currentIndex, 0) << "held at the first map";
    // Eight clicks are more than the list is long: from index 0 the screen stops at 5, so a wrap
    // or an overrun would show up here.
    for (int i = 0; i < 8; ++i) screen->nextClick();
    EXPECT_EQ(screen->currentIndex, 5) << "held at the last map";
    EXPECT_TRUE(Active("Canvas/Group1/GroupMap/Map5"));
    EXPECT_FALSE(Active("Canvas/Group1/GroupMap/Map0"));

    EXPECT_TRUE(Active("Canvas/Group1/GroupMap/Map5/Lock"));
    // Two steps back from 5 reach map 3, which costs 1000 of the 1500 coins. The 500 left are too
    // few for map 4, which is why tapping it later brings up the coin offer.
    screen->prevClick();
    screen->prevClick();
    ASSERT_TRUE(Active("Canvas/Group1/GroupMap/Map3"));
    Tap("Canvas/Group1/GroupMap/Map3");
    EXPECT_EQ(wallet().Coins(), 500);
    EXPECT_EQ(store->GetInt(SaveKeys::Numbered(SaveKeys::kMapELM, 3)), 1);
    EXPECT_FALSE(world.FindPath("Canvas/Group1/GroupMap/Map3/Lock")->activeSelf());
    EXPECT_FALSE(world.FindPath("Canvas/Group1/GroupMap/Map3/Price")->activeSelf());
    Tap("Canvas/Group1/GroupMap/Map3");
    EXPECT_EQ(wallet().Coins(), 500) << "a bought map tapped again costs nothing";
    screen->nextClick();
    Tap("Canvas/Group1/GroupMap/Map4");
    EXPECT_TRUE(log.Contains("show GetCoinsPanel"));
    EXPECT_EQ(wallet().Coins(), 500);
    EXPECT_EQ(TextAt("Canvas/Title/Coins"), "500");
}

TEST_F(SelectionTest, ALockedEndlessMapShowsTheToastForTwoSecondsAndCostsNothing) {
    // With four brawns in hand, the refusal below can only come from the lock, not from an empty
    // brawn count.
    wallet().SetBrawns(4);
    store->SetInt(SaveKeys::kCurrentIndexEndLessMode, 4);
    Enter("selectmap");
    SelectMap* screen = world.Find("Canvas")->GetComponent<SelectMap>();
    screen->playClick();
    EXPECT_TRUE(Active("Canvas/Toast"));
    EXPECT_EQ(TextAt("Canvas/Toast"), "This Map is Locked !!!");
    EXPECT_EQ(wallet().Brawns(), 4);
    EXPECT_EQ(ui().Find("LoadPanel"), nullptr);
    // The two steps bracket the toast's two seconds: still up at 1.9, gone at 1.9 + 0.2 = 2.1.
    Step(1.9f);
    EXPECT_TRUE(Active("Canvas/Toast"));
    Step(0.2f);
    EXPECT_FALSE(Active("Canvas/Toast"));
}

TEST_F(SelectionTest, PlayingAMapOrALevelWithNoBrawnOpensOnlyTheBrawnPanel) {
    wallet().SetBrawns(0);
    Enter("selectmap");
    world.Find("Canvas")->GetComponent<SelectMap>()->playClick();
    EXPECT_TRUE(log.Contains("show BrawnPanel"));
    EXPECT_EQ(Static::sceneName, "scene01b") << "the destination is set all the same";
    // The default of -1 tells a key that was never written from a stored map index of 0.
    EXPECT_EQ(store->GetInt(SaveKeys::kCurrentIndexEndLessMode, -1), 0);
    EXPECT_EQ(ui().Find("LoadPanel"), nullptr);
    // A further second passes to show that no delayed scene change follows.
    Step(1.0f);
    EXPECT_EQ(world.sceneName(), "selectmap");

    // Without this, the second check for the brawn panel would be satisfied by the line logged for
    // the map.
    log.Clear();
    // Set by hand here because this test skips the mission map, whose playClick normally fills it
    // in.
    Static::sceneMissionName = "scene02a";
    // A pass of 3 leaves level 2 open, so only the missing brawn stops it.
    store->SetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, Static::mapCurrent), 3);
    Enter("selectlevel");
    world.Find("SelectLevel")->GetComponent<SelectLevel>()->clickLevel(2);
    EXPECT_TRUE(log.Contains("show BrawnPanel"));
    EXPECT_EQ(Static::level, 2);
    EXPECT_EQ(Static::sceneName, "scene02a");
    EXPECT_EQ(ui().Find("LoadPanel"), nullptr);
}

TEST_F(SelectionTest, TheLevelPassOpensThatManyButtonsAndALockedOneDoesNothing) {
    wallet().SetBrawns(3);
    Static::mapCurrent = 1;
    // A known starting level, so that a change made by the locked button would be seen.
    Static::level = 1;
    // The key's number has to match Static::mapCurrent. A pass of 3 opens levels 1 to 3 and leaves
    // the lock on 4 to 20.
    store->SetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, 1), 3);
    Enter("selectlevel");
    const std::string holder = "Canvas/Image/Panel/Buttons/";
    for (int j = 1; j <= 20; ++j) {
        EXPECT_EQ(TextAt(holder + "Level" + std::to_string(j) + "/Number"), std::to_string(j));
        EXPECT_EQ(Active(holder + "Level" + std::to_string(j) + "/Lock"), j > 3) << j;
    }
    Tap(holder + "Level4");
    EXPECT_EQ(Static::level, 1) << "a locked level changes nothing";
    EXPECT_EQ(wallet().Brawns(), 3);
    EXPECT_EQ(ui().Find("LoadPanel"), nullptr);
    Tap(holder + "Level3");
    EXPECT_EQ(Static::level, 3);
    EXPECT_EQ(wallet().Brawns(), 2);
    EXPECT_NE(ui().Find("LoadPanel"), nullptr);
}

TEST_F(SelectionTest, TheMissionMapIsRememberedAndLeadsToItsLevels) {
    Enter("selectmapmission");
    SelectMapMission* screen = world.Find("SelectMapMission")->GetComponent<SelectMapMission>();
    screen->nextClick();
    screen->nextClick();
    // The third click has nowhere to go: 0, 1, 2, then held at 2, the last mission map.
    screen->nextClick();
    EXPECT_EQ(screen->currentIndex, 2);
    EXPECT_EQ(TextAt("Canvas/Group1/GroupText"), "D_X3");
    screen->playClick();
    EXPECT_EQ(Static::mapCurrent, 2);
    EXPECT_EQ(Static::sceneMissionName, "scene03a");
    EXPECT_EQ(store->GetInt(SaveKeys::kCurrentIndexMissionMode), 2);
    EXPECT_EQ(Static::sceneName, "selectlevel");
}

} // namespace
} // namespace ps::game::test
