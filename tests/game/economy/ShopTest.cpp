// The gun shop, the skin shop, the shop's role and outfit tabs and the outfit worn in a level: first
// openings, exact and short payments, owned items, refusals, the fill of the stat bars and which
// shop's keys an item's buttons change.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/GunShopPanel.h"
#include "game/economy/MsgPanel.h"
#include "game/economy/ShopPanel.h"
#include "game/economy/SkinShopPanel.h"
#include "game/economy/WearEquip.h"
#include "game/state/GameSession.h"
#include "game/state/Static.h"
#include "tests/game/economy/EconomyFixture.h"

namespace ps::game::test {
namespace {

class ShopTest : public EconomyFixture {};

// ---- every panel of the shops and rewards loads whole ----

TEST_F(ShopTest, EveryPanelLoadsWithAllItsParts) {
    // Each name is shown, run and hidden on its own, and SCOPED_TRACE names the panel a failure
    // belongs to. ASSERT_NE ends the whole test at the first panel that can't be shown, since the
    // later checks need it.
    for (const char* name : {"GetCoinsPanel", "BrawnPanel", "UnlockPanel", "PackPanel", "GunShopPanel", "ShopPanel",
                             "SkinShopPanel", "UnlockSkinShopPanel", "SignPanel"}) {
        SCOPED_TRACE(name);
        // Emptied for each panel, so that an error counted below comes from the panel named in the
        // trace and not from one shown before it.
        log.Clear();
        ASSERT_NE(ui().ShowPanel(name), nullptr);
        // Gives the panel a few frames to run before its log is judged, as complaints may come
        // after ShowPanel has returned.
        Step(0.2f);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "no button")) << log.Joined();
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "fewer than six")) << log.Joined();
        ui().HidePanel(name);
        // A hidden panel takes time to go away; this wait keeps its closing out of the next
        // panel's log.
        Step(1.5f);
    }
}

// ---- gun shop ----

class GunShopTest : public ShopTest {
protected:
    GunShopPanel* Shop() { return Open<GunShopPanel>(); }
    // Reads the label rather than the item's price, so a test sees what the player sees: "Owned"
    // for a gun already held, otherwise "800 Coins" or its Chinese form.
    std::string Price(GunShopPanel* s) { return s->GunPrice->text; }
};

TEST_F(GunShopTest, PistolIsOwnedAtTheFirstOpening) {
    GunShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->gunsItems.size(), 6u);
    // Nothing was bought and the fallback is 0, so a 1 shows that opening the shop itself stored
    // the pistol's ownership.
    EXPECT_EQ(Stored("Brackenfire0", 0), 1);
    EXPECT_EQ(shop->selectGunId, 0);
    EXPECT_EQ(Price(shop), "Owned");
    EXPECT_FALSE(Active(shop->buyBtn));
    EXPECT_EQ(shop->GunName->text, "Pistol");
    shop->GetGun(1);
    EXPECT_EQ(Price(shop), "800 Coins");
    EXPECT_TRUE(Active(shop->buyBtn));
    // The shown gun's object is switched on and the previous one off; without the second half two
    // guns would be on view together.
    EXPECT_TRUE(Active(shop->gunsItems[1]));
    EXPECT_FALSE(Active(shop->gunsItems[0]));
}

TEST_F(GunShopTest, OwnedIsCentredWhereThePriceAndTheBuyButtonSit) {
    GunShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    // Screen box (left, right, middle y) of a part of the panel, once laid out.
    struct Box {
        float left, right, y;
    };
    const auto box = [&](const auto& ref) {
        Vec2 c[4];
        // The word template is needed because the type of ref depends on the lambda's auto
        // parameter; without it the compiler would read the angle bracket as less-than.
        ref->gameObject()->template GetComponent<LayoutRect>()->GetScreenCorners(c);
        // Corners 0 and 2 are diagonal, so the pair gives both sides and, by the mean of their
        // heights, the middle. Corners (10, 20) and (110, 60) give left 10, right 110 and y 40.
        return Box{c[0].x, c[2].x, (c[0].y + c[2].y) / 2};
    };
    Step(1.5f); // the panel has finished opening
    shop->GetGun(1); // for sale: the price left of the button
    // The text and the button change in GetGun, while the boxes follow at the next layout, so a
    // frame has to pass before they are measured.
    Step(kFrame);
    // Measured once with a gun for sale and kept as the reference for every case below. An owned
    // gun hides the button, so its box is taken while the button is on view.
    const Box price = box(shop->GunPrice), buy = box(shop->buyBtn);
    ASSERT_LT(price.left, buy.left);
    struct Case {
        int gun;
        bool owned;
    };
    // Going owned, for sale, owned again checks both directions: the label must widen for an owned
    // gun and also return to its narrow place, with nothing left over from the gun before.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{0, true}}) {
        shop->GetGun(c.gun);
        Step(kFrame);
        const Box got = box(shop->GunPrice);
        // An owned gun's label spans from the price's left edge to the button's right edge, at the
        // button's height. With the price at 100 to 200 and the button at 220 to 300, the wanted
        // box is 100 to 300.
        const Box want = c.owned ? Box{price.left, buy.right, buy.y} : price;
        EXPECT_NEAR(got.left, want.left, 1) << c.gun;
        EXPECT_NEAR(got.right, want.right, 1) << c.gun;
        EXPECT_NEAR(got.y, want.y, 1) << c.gun;
        EXPECT_EQ(Price(shop), c.owned ? "Owned" : "800 Coins");
    }
}

TEST_F(GunShopTest, ChineseTexts) {
    // Set before the shop opens, because the first check reads the label that the opening itself
    // wrote.
    GameSession::current.language = Language::Chinese;
    GunShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Price(shop), "已拥有");
    shop->GetGun(1);
    EXPECT_EQ(Price(shop), "800 金币");
    EXPECT_EQ(shop->GunName->text, shop->gunsItems[1]->nameCh);
}

TEST_F(GunShopTest, ExactlyThePriceBuysAndOneLessOpensTheCoinOffer) {
    struct Case {
        int coins;
        bool bought;
    };
    // The short payment comes first because it leaves the rifle unowned for the second case. In
    // the other order the rifle would already be owned at 799 coins and no coin offer could be
    // expected.
    for (const Case c : {Case{799, false}, Case{800, true}}) {
        SCOPED_TRACE(c.coins);
        SetCoins(c.coins);
        Static::hasGun[1] = false; // as the weapon selection reads it from the store
        GunShopPanel* shop = Shop();
        ASSERT_NE(shop, nullptr);
        shop->GetGun(1);
        // Ties the two amounts to the item: if the authored price changes, this stops the test
        // here instead of letting the balance checks fail with less clear numbers.
        ASSERT_EQ(shop->gunsItems[1]->price, 800);
        shop->buyBtn->Press();
        Step(kFrame);
        // With 800 coins the whole balance goes, 800 - 800 = 0, so a price equal to the balance is
        // enough. With 799 nothing is taken.
        EXPECT_EQ(Coins(), c.bought ? 0 : 799);
        // A purchase is recorded in three places: the shop's own key, the numbered gun key and the
        // flag in Static. A refusal has to leave all three unset.
        EXPECT_EQ(Stored("Brackenfire1", 0), c.bought ? 1 : 0);
        EXPECT_EQ(Stored("gun0", 0), 0) << "the pistol's selection key is left alone";
        EXPECT_EQ(Stored("gun1", 0), c.bought ? 1 : 0) << "the rifle is carried into a level";
        EXPECT_EQ(Static::hasGun[1], c.bought);
        EXPECT_EQ(Shown(GetCoinsPanel::kPanelName), !c.bought);
        EXPECT_EQ(Price(shop), c.bought ? "Owned" : "800 Coins");
        EXPECT_EQ(shop->coins->text, c.bought ? "0" : "799");
        if (c.bought) {
            EXPECT_EQ(GameSession::current.offer.message, "Buy item successful!");
            EXPECT_TRUE(Shown(MsgPanel::kPanelName));
        }
        // The refused case leaves the coin offer open; it must be gone before the next case, which
        // expects it not to be shown.
        ui().HidePanel(GetCoinsPanel::kPanelName);
        Step(1.5f);
    }
}

TEST_F(GunShopTest, AnOwnedGunIsNotChargedAgain) {
    GunShopPanel* shop = Shop();
    SetCoins(5000);
    shop->BuyGun(2);
    // Taken after the first purchase, so the comparison doesn't depend on what gun 2 costs. The
    // calls that follow name guns already owned: gun 2 from that purchase and gun 0 from the first
    // opening.
    const int after = Coins();
    shop->BuyGun(2);
    shop->BuyGun(0);
    EXPECT_EQ(Coins(), after);
    // The shop has six guns, ids 0 to 5, so -1 and 6 are the nearest ids on either side. Each must
    // be turned away before it is used as an index.
    for (int bad : {-1, 6}) shop->BuyGun(bad);
    EXPECT_EQ(Coins(), after);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no gun 6"));
}

TEST_F(GunShopTest, AGunBoughtInTheWeaponSelectionIsOwnedHere) {
    // Only this key is written, not the shop's own Brackenfire5, so the shop has to accept either
    // key as proof of ownership.
    store->SetInt("gun5", 1); // the weapon selection's purchase of the rocket shotgun
    GunShopPanel* shop = Shop();
    SetCoins(10000);
    shop->GetGun(5);
    EXPECT_EQ(Price(shop), "Owned");
    // Called directly, past the button, to show that the purchase itself checks ownership and not
    // just the label.
    shop->BuyGun(5);
    EXPECT_EQ(Coins(), 10000);
}

TEST_F(GunShopTest, TheMessageDialogItOpensClosesWithNoVideo) {
    GunShopPanel* shop = Shop();
    SetCoins(800);
    shop->BuyGun(1);
    Step(kFrame);
    // Find returns the base type, and the cast yields null both when the dialog isn't there and
    // when it is of another type, so one check covers both.
    auto* msg = dynamic_cast<MsgPanel*>(ui().Find(MsgPanel::kPanelName));
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->message->text, "Buy item successful!");
    msg->okBtm->Press();
    Step(1.5f);
    // The dialog's button only closes here; a purchase paid in coins must not lead to a video
    // request.
    EXPECT_EQ(host.CountSent("TestADShowVideo"), 0);
    EXPECT_FALSE(Shown(MsgPanel::kPanelName));
}

TEST_F(GunShopTest, SwitchingGunsMidFillEndsOnTheNewStats) {
    GunShopPanel* shop = Shop();
    ASSERT_NE(shop, nullptr);
    GunsItem* gun = shop->gunsItems[4].Get();
    // Three stats of gun 4 are replaced before it is selected, to reach both ends of a bar and its
    // middle. The other two keep their authored values and are compared with those.
    gun->Damage = 0;
    gun->Accuracy = 1;
    gun->FireRate = 0.5f;
    shop->GetGun(5); // a long fill on every bar
    Step(0.2f);
    // Strictly between 0 and the target proves that the fill is still under way, so the switch
    // below really interrupts it.
    EXPECT_GT(shop->damageBar->fillAmount, 0.0f);
    EXPECT_LT(shop->damageBar->fillAmount, shop->gunsItems[5]->Damage);
    shop->GetGun(4);
    // Long enough for a fill to finish. If the fill for gun 5 went on running beside the new one,
    // the bars could end on gun 5's values.
    Step(3.0f);
    EXPECT_FLOAT_EQ(shop->damageBar->fillAmount, 0.0f) << "a stat of 0 leaves the bar empty";
    EXPECT_FLOAT_EQ(shop->accuracyBar->fillAmount, 1.0f) << "a stat of 1 fills it";
    EXPECT_FLOAT_EQ(shop->fireRateBar->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(shop->portablityBar->fillAmount, gun->Portablity);
    EXPECT_FLOAT_EQ(shop->bulletsBar->fillAmount, gun->Bullets);
}

// ---- skin shop and the shop's tabs ----

TEST_F(ShopTest, SkinShopFirstOpeningPutsItemZeroInUse) {
    auto* shop = Open<SkinShopPanel>();
    ASSERT_NE(shop, nullptr);
    // An item's key holds 0 when not owned, 1 when owned and 2 when in use, and the matching
    // button of the three is the one shown.
    EXPECT_EQ(Stored("VelkItemSkin0", 0), 2);
    // The fallback is -1 because 0 is a real item number; with 0 as fallback a missing key would
    // pass unnoticed.
    EXPECT_EQ(Stored("CurrentVelkSkinNum", -1), 0);
    EXPECT_TRUE(Active(shop->skinItems[0]->UsedBtn));
    EXPECT_TRUE(Active(shop->skinItems[1]->buyBtn));
    EXPECT_EQ(shop->skinItems[1]->priceText->text, "X" + std::to_string(shop->skinItems[1]->price));
}

TEST_F(ShopTest, ItemZeroIsPutInUseOnlyWhenItsKeyHoldsZero) {
    store->SetInt("VelkItemSkin0", 1);
    // Item 2 is in use and item 0 merely owned. An opening that put item 0 in use regardless would
    // undo the player's choice and leave two items marked 2.
    store->SetInt("VelkItemSkin2", 2);
    store->SetInt("CurrentVelkSkinNum", 2);
    auto* shop = Open<SkinShopPanel>();
    EXPECT_EQ(Stored("VelkItemSkin0", 0), 1);
    EXPECT_EQ(Stored("CurrentVelkSkinNum", -1), 2);
    EXPECT_TRUE(Active(shop->skinItems[0]->UseBtn));
}

TEST_F(ShopTest, SkinPurchaseExactAndShort) {
    auto* shop = Open<SkinShopPanel>();
    SkinItem* item = shop->skinItems[3].Get();
    // One coin short is the nearest amount that must be refused: the balance and the key stay as
    // they were and the coin offer opens.
    SetCoins(item->price - 1);
    item->buyBtn->Press();
    Step(kFrame);
    EXPECT_EQ(Coins(), item->price - 1);
    EXPECT_EQ(Stored("VelkItemSkin3", 0), 0);
    EXPECT_TRUE(Shown(GetCoinsPanel::kPanelName));
    SetCoins(item->price);
    item->buyBtn->Press();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stored("VelkItemSkin3", 0), 1);
    EXPECT_TRUE(Active(item->UseBtn));
    EXPECT_FALSE(Active(item->buyBtn));
    EXPECT_EQ(shop->coins->text, "0");
    SetCoins(10000);
    // Called directly because the buy button is hidden by now; the refusal must come from the
    // stored state of the skin.
    shop->Buy(3);
    EXPECT_EQ(Coins(), 10000) << "an owned skin is not charged again";
}

TEST_F(ShopTest, UsingItemThreeWhileZeroIsInUse) {
    auto* shop = Open<SkinShopPanel>();
    SetCoins(100000);
    shop->Buy(3);
    shop->skinItems[3]->UseBtn->Press();
    // Putting an item in use moves two keys: item 0 falls from 2 to 1, item 3 rises from 1 to 2,
    // and the current number follows. So exactly one of them holds 2.
    EXPECT_EQ(Stored("VelkItemSkin0", 0), 1);
    EXPECT_EQ(Stored("VelkItemSkin3", 0), 2);
    EXPECT_EQ(Stored("CurrentVelkSkinNum", -1), 3);
    EXPECT_TRUE(Active(shop->skinItems[0]->UseBtn));
    EXPECT_TRUE(Active(shop->skinItems[3]->UsedBtn));
    shop->Use(4); // not owned
    shop->Use(9);
    EXPECT_EQ(Stored("VelkItemSkin4", 0), 0);
    EXPECT_EQ(Stored("CurrentVelkSkinNum", -1), 3);
}

TEST_F(ShopTest, TheRoleTabsPurchaseChangesTheRoleTabsKeys) {
    auto* shop = Open<ShopPanel>();
    ASSERT_NE(shop, nullptr);
    // Opening gives this tab its own default, under its own keys, just as the skin shop does for
    // its items.
    EXPECT_EQ(Stored("RunItemSkin0", 0), 2);
    EXPECT_EQ(Stored("CurrentSkinNum", -1), 0);
    SetCoins(100000);
    shop->skinItems[2]->buyBtn->Press();
    shop->skinItems[2]->UseBtn->Press();
    EXPECT_EQ(Stored("RunItemSkin2", 0), 2);
    EXPECT_EQ(Stored("CurrentSkinNum", -1), 2);
    EXPECT_EQ(Stored("VelkItemSkin2", 0), 0) << "the skin shop's keys are not touched";
    // The fallback comes back, so neither opening this shop nor using a role wrote the skin shop's
    // current number.
    EXPECT_EQ(Stored("CurrentVelkSkinNum", -1), -1);
    EXPECT_EQ(Coins(), 100000 - shop->skinItems[2]->price);
}

TEST_F(ShopTest, OutfitsHaveNoDefaultAndBuyAndWearQuietly) {
    auto* shop = Open<ShopPanel>();
    ASSERT_EQ(shop->wearItems.size(), 4u);
    // Unlike roles and skins, outfits start with none worn: the current number is absent and the
    // first outfit's key is still 0.
    EXPECT_EQ(Stored("CurrentWearNum", -1), -1);
    EXPECT_EQ(Stored("RunItemWear0", 0), 0);
    shop->WearBtn->Press();
    Step(kFrame);
    EXPECT_FALSE(Active(shop->RoleForm));
    EXPECT_TRUE(Active(shop->WearForm));
    WearItem* outfit = shop->wearItems[2].Get();
    EXPECT_EQ(outfit->priceText->text, std::to_string(outfit->price));
    shop->UseWear(2);
    EXPECT_EQ(Stored("CurrentWearNum", -1), -1) << "an outfit not owned is not worn";
    SetCoins(outfit->price);
    outfit->buyBtn->Press();
    outfit->UseBtn->Press();
    EXPECT_EQ(Coins(), 0);
    // The purchase takes the key from 0 to 1 and the use from 1 to 2; the refused UseWear above
    // must have left it at 0 for the purchase to go through.
    EXPECT_EQ(Stored("RunItemWear2", 0), 2);
    EXPECT_EQ(Stored("CurrentWearNum", -1), 2);
    EXPECT_TRUE(Active(outfit->UsedBtn));
    shop->RoleBtn->Press();
    EXPECT_TRUE(Active(shop->RoleForm));
    EXPECT_FALSE(Active(shop->WearForm));
}

// ---- the outfit worn in a level ----

class WearEquipTest : public ShopTest {
protected:
    // A rig with both arms, as the player's first-person view has them.
    WearEquip* Rig(int stored, bool store_it = true) {
        // Stored before the component is added, so the number is in place when the component first
        // runs.
        if (store_it) store->SetInt("CurrentWearNum", stored);
        SceneObject* player = world.CreateObject("Player");
        SceneObject* rig = world.CreateObject("Rig");
        rig->transform().SetParent(&player->transform());
        for (const char* arm : {"ArmR", "ArmL"}) world.CreateObject(arm)->transform().SetParent(&rig->transform());
        auto* equip = player->AddComponent<WearEquip>();
        // The arms are created empty. The outfit parts that the tests look up under them exist
        // only after the component has had this frame.
        Step(kFrame);
        return equip;
    }
};

TEST_F(WearEquipTest, ShowsTheOutfitInUseOnBothArms) {
    struct Case {
        int stored;
        int shown;
    };
    // No outfit, the first, a middle one and the first number past the end. 4 is out of range for
    // outfits 0 to 3 and has to end as -1, the same as none.
    for (const Case c : {Case{-1, -1}, Case{0, 0}, Case{2, 2}, Case{4, -1}}) {
        SCOPED_TRACE(c.stored);
        WearEquip* equip = Rig(c.stored);
        EXPECT_EQ(equip->worn(), c.shown);
        ASSERT_EQ(equip->wears.size(), 4u);
        SceneObject* root = equip->gameObject();
        for (int k = 0; k < 4; ++k)
            for (const char* arm : {"Rig/ArmR/Wear", "Rig/ArmL/Wear"}) {
                SceneObject* part = root->Find(arm + std::to_string(k));
                ASSERT_NE(part, nullptr);
                // For a stored 2, Wear2 is on under both arms and the other six parts are off. For
                // -1 no k matches, so all eight must be off.
                EXPECT_EQ(part->activeSelf(), k == c.shown) << arm << k;
            }
        // Each case builds its own player, so the old one is removed, with a frame to let it go,
        // before the next is made.
        world.Destroy(root);
        Step(kFrame);
    }
}

TEST_F(WearEquipTest, FewerThanFourOutfitsAreLoggedNotIndexed) {
    store->SetInt("CurrentWearNum", 3);
    SceneObject* player = world.CreateObject("Player");
    SceneObject* a = world.CreateObject("A");
    SceneObject* b = world.CreateObject("B");
    auto* equip = player->AddComponent<WearEquip>();
    // Filled before the first frame, so the component finds a list of two. The stored 3 would be
    // valid for four outfits but lies past the end of this list.
    equip->wears = {Ref<SceneObject>(a), Ref<SceneObject>(b)};
    Step(kFrame);
    EXPECT_EQ(equip->worn(), -1);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "fewer than 4"));
    // A short list still works for the indices it has: outfit 1 is its last entry and can be put
    // on afterwards.
    equip->Wear(1);
    EXPECT_TRUE(b->activeSelf());
}

} // namespace
} // namespace ps::game::test
