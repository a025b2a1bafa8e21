// The shops, rewards and prizes joined to the menus: every entrance icon of the main menu opens its
// real panel, the refresh messages reach the main menu, the level list and the selection screens,
// the gift pack's prize shows in the prize tip, and a gun costs and is owned alike in the gun shop
// and the weapon choice.
#include <gtest/gtest.h>

#include <set>

#include "engine/content/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EconomyMessages.h"
#include "game/economy/FirearmPrices.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/GunShopPanel.h"
#include "game/economy/PackPanel.h"
#include "game/menus/LevelPanel.h"
#include "game/menus/MainPanel.h"
#include "engine/render/SpriteLibrary.h"
#include "game/prizes/DrawPanel.h"
#include "game/prizes/ImageManage.h"
#include "game/prizes/PrizeIcons.h"
#include "game/prizes/PrizeTypes.h"
#include "game/prizes/TipsPanel.h"
#include "game/settings/SettingsTypes.h"
#include "game/state/Static.h"
#include "tests/game/economy/EconomyFixture.h"

namespace ps::game::test {
namespace {

// Adds the prize and settings types to those of the economy, because the menu's entrances lead to
// panels from all three groups.
class MenuWiringTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        static bool registered = [] {
            RegisterPrizeTypes();
            RegisterSettingsTypes();
            return true;
        }();
        (void)registered;
    }
    MainPanel* Menu() { return Open<MainPanel>(); }
    static std::string TextOf(const Ref<Text>& t) { return t.Get() ? t.Get()->text : "<none>"; }
    // The load is only a request until a frame has passed, so the scene's name is checked after
    // the first step; the second lets the new scene's behaviours run before anything is read. The
    // ASSERT macros return from the function they stand in, which is why this helper returns
    // nothing.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(SceneLoader::LoadScene(scene));
        Step(kFrame);
        ASSERT_EQ(world.sceneName(), scene);
        Step(kFrame);
    }
    std::string TextAt(const std::string& path) {
        SceneObject* o = world.FindPath(path);
        Text* t = o ? o->GetComponentInChildren<Text>(true) : nullptr;
        return t ? t->text : "<none>";
    }
};

TEST_F(MenuWiringTest, EveryEntranceOpensItsRealPanel) {
    MainPanel* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // The position in this list is the link: the button at sceneEntrance[i] opens the panel named
    // at entrancePanels[i], so both lists must keep the same order and length.
    const std::vector<std::string> order = {"ShopPanel",  "GunShopPanel", "SignPanel",    "PackPanel",
                                            "TurnPanel",  "GirdPanel",    "DrawPanel",    "SidebarPanel",
                                            "SkinShopPanel", "UnlockSkinShopPanel"};
    ASSERT_EQ(menu->entrancePanels, order);
    ASSERT_EQ(menu->sceneEntrance.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        // Cleared for each entrance, so an error found below belongs to the panel just opened.
        log.Clear();
        Button* b = menu->sceneEntrance[i]->GetComponent<Button>();
        ASSERT_NE(b, nullptr);
        b->Press();
        Step(0.2f);
        EXPECT_TRUE(Shown(order[i].c_str()));
        // A placeholder panel would also count as shown; its log line is what gives it away.
        EXPECT_FALSE(log.Contains("(not built)")) << log.Joined();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
        ui().HidePanel(order[i]);
        // The step gives the panel time to finish hiding, so the next entrance is pressed on a
        // clear menu.
        Step(1.5f);
    }
    // These three buttons have fields of their own on the menu and are not part of the entrance
    // lists, so they are pressed separately.
    for (auto [button, panel] : {std::pair{menu->settingBtn, "SettingPanel"}, std::pair{menu->coinsBtn, "GetCoinsPanel"},
                                 std::pair{menu->brawnBtn, "BrawnPanel"}}) {
        SCOPED_TRACE(panel);
        button->Press();
        Step(0.2f);
        EXPECT_TRUE(Shown(panel));
        ui().HidePanel(panel);
        Step(1.5f);
    }
}

TEST_F(MenuWiringTest, TheFirstRunSwitchesMusicAndSoundOnButKeepsAStoredChoice) {
    struct Case {
        const char* name;
        bool storedOff;
        float expected;
    } cases[] = {{"fresh store: both on", false, 1.0f}, {"music and sound switched off before", true, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty store stands for a first run. In the second row the zeros are written after
        // this, so the menu has to tell a stored 0 from a value that was never stored.
        store->DeleteAll();
        if (c.storedOff) {
            BrawnManager::Instance().SetMusicValue(0);
            BrawnManager::Instance().SetSoundValue(0);
        }
        // Opening the menu is what applies the defaults, so the values are read only afterwards.
        Menu();
        EXPECT_EQ(BrawnManager::Instance().MusicValue(), c.expected);
        EXPECT_EQ(BrawnManager::Instance().SoundValue(), c.expected);
        // The menu has to be gone before the next row, or opening it again would not count as a
        // fresh start.
        ui().HidePanel<MainPanel>();
        Step(1.5f);
    }
}

TEST_F(MenuWiringTest, TheMenuCountersFollowCoinsAndBrawnsPaidElsewhere) {
    MainPanel* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(TextOf(menu->coins), "0");
    // The coin offer opened from the menu's plus button, its video watched.
    menu->coinsBtn->Press();
    Step(kFrame);
    // Find returns the base panel type, so the cast also proves that the button opened the coin
    // offer and not some other panel.
    auto* offer = dynamic_cast<GetCoinsPanel*>(ui().Find(GetCoinsPanel::kPanelName));
    ASSERT_NE(offer, nullptr);
    // The press asks the host for a video; nothing is paid until the host answers callMsg with
    // "1". From 0 coins that makes 3000, and the menu underneath must show it without being
    // reopened.
    offer->freeBtn->Press();
    host.Answer("callMsg", "1");
    Step(kFrame);
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(TextOf(menu->coins), "3000");
    // A prize paid by another screen sends the same names.
    BrawnManager::Instance().SetBrawns(4);
    // Setting the brawns only changes the value; the message makes the menu redraw. Send returning
    // true shows that something on the menu's object handled it. At 4 of 10 the refill timer is
    // showing as well.
    EXPECT_TRUE(EconomyMessages::ChangeBrawn.Send(*menu->gameObject()));
    EXPECT_EQ(TextOf(menu->brawns), "4/10");
    EXPECT_TRUE(menu->brawnsTime->gameObject()->activeSelf());
}

TEST_F(MenuWiringTest, TheLevelListRedrawsItsLocksWhenToldTo) {
    auto* levels = Open<LevelPanel>();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->levelButtons.size(), 3u);
    // The index counts from 0, so open(1) asks about the second level of the list.
    auto open = [&](size_t k) { return levels->levelButtons[k]->GetComponent<Button>()->interactable; };
    BrawnManager::Instance().SetLevels(1);
    // A direct call sets the starting picture: with a level count of 1, the second button is
    // locked.
    levels->SetUnLockingStatus();
    EXPECT_FALSE(open(1));
    BrawnManager::Instance().SetLevels(3);
    // This time the redraw comes through the message alone. With a count of 3, the buttons at 1
    // and 2 must both open.
    EXPECT_TRUE(EconomyMessages::SetUnLockingStatus.Send(*levels->gameObject()));
    EXPECT_TRUE(open(1));
    EXPECT_TRUE(open(2));
}

TEST_F(MenuWiringTest, TheSelectionScreensOnCanvasShowCoinsPaidByTheOffer) {
    for (auto [scene, label] : {std::pair{"selectweapon", "Canvas/Coins/Text"}, std::pair{"selectmap", "Canvas/Title/Coins"}}) {
        SCOPED_TRACE(scene);
        // The coins are zeroed before the scene loads, so the label starts from "0" and the second
        // scene does not inherit what the first one paid.
        SetCoins(0);
        Enter(scene);
        ASSERT_EQ(TextAt(label), "0");
        // The offer opens over the selection scene with no main menu present, so the label can
        // change only if the refresh reaches the scene's own canvas.
        auto* offer = Open<GetCoinsPanel>();
        ASSERT_NE(offer, nullptr);
        offer->freeBtn->Press();
        host.Answer("callMsg", "1");
        Step(kFrame);
        EXPECT_EQ(TextAt(label), std::to_string(Coins()));
        EXPECT_GE(Coins(), 3000);
        Step(1.5f);
    }
}

TEST_F(MenuWiringTest, ThePackShowsItsPrizeInThePrizeTip) {
    auto* pack = Open<PackPanel>();
    ASSERT_NE(pack, nullptr);
    pack->getPackBtn->Press();
    // The watched answer both grants the pack and opens the prize tip, which is why the tip is
    // looked up only after the next step.
    host.Answer("callMsg", "1");
    Step(kFrame);
    auto* tips = dynamic_cast<TipsPanel*>(ui().Find(TipsPanel::kPanelName));
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->showingPrize());
    // An item prize puts its name where a count would stand, and its picture is the one set on the
    // pack panel.
    EXPECT_EQ(TextOf(tips->countText), PackPanel::kPrizeName);
    EXPECT_EQ(tips->image->sprite, pack->itemSprite);
    tips->getBtn->Press();
    Step(1.5f);
    EXPECT_FALSE(Shown(TipsPanel::kPanelName));
    EXPECT_EQ(Stored(SaveKeys::kPackGetState), 1);
}

TEST_F(MenuWiringTest, TheLuckyDrawsItemPrizesHaveAPictureEach) {
    auto* draw = Open<DrawPanel>();
    ASSERT_NE(draw, nullptr);
    ASSERT_EQ(draw->itemSprite.size(), 4u);
    // Names are collected in a set, so a picture used for two prizes would leave fewer than four
    // entries.
    std::set<std::string> seen;
    for (const std::string& name : draw->itemSprite) {
        SCOPED_TRACE(name);
        EXPECT_NE(name, "Icons/Gift") << "an item prize of its own, not the gift box";
        EXPECT_TRUE(SpriteLibrary::Instance().Has(name));
        seen.insert(name);
        const DecodedImage img = DrawPrizeIcon(name, 32);
        int opaque = 0;
        // Pixels take four bytes, with alpha in the fourth, so the loop starts at 3 and steps by
        // 4. A 32 by 32 icon has 1024 pixels, and more than 128 of them must be over half opaque.
        for (size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] > 128;
        EXPECT_GT(opaque, 32 * 32 / 8) << "a picture that fills a good part of its square";
    }
    EXPECT_EQ(seen.size(), 4u) << "four different pictures";
    // The ring's item boxes show the same pictures the tip shows for them, put there by ImageManage.
    SceneObject* ring = draw->gameObject()->Find("Frame/Dialog/Ring");
    ASSERT_NE(ring, nullptr);
    auto* filler = ring->GetComponent<ImageManage>();
    ASSERT_NE(filler, nullptr);
    ASSERT_EQ(filler->images.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        // The item prizes sit in boxes 4 to 7 of the ring, so item k belongs to box 4 + k: item 0
        // to Box4, item 3 to Box7.
        SceneObject* icon = ring->Find("Box" + std::to_string(4 + k) + "/Icon");
        ASSERT_NE(icon, nullptr);
        // Comparing the pointers proves that the filler is wired to this very image; the sprite
        // check after it proves that the picture has arrived.
        EXPECT_EQ(filler->images[k].Get(), icon->GetComponent<Image>()) << k;
        EXPECT_EQ(icon->GetComponent<Image>()->sprite, draw->itemSprite[k]) << k;
    }
}

// ---- one price list for the gun shop and the weapon choice ----

TEST_F(MenuWiringTest, TheGunShopSellsTheFirearmsAtTheWeaponChoicesPrices) {
    // The list is indexed by firearm, from 0 to 5, and the first one costs nothing. An index
    // outside that range has no price at all, which is different from a price of 0.
    const int expected[] = {0, 800, 1500, 2000, 2500, 3500};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(FirearmPrices::Of(k), expected[k]) << k;
    EXPECT_FALSE(FirearmPrices::Of(6).has_value());
    EXPECT_FALSE(FirearmPrices::Of(-1).has_value());
    auto* shop = Open<GunShopPanel>();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->gunsItems.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        GunsItem* gun = shop->gunsItems[size_t(k)].Get();
        EXPECT_EQ(gun->firearmIndex(), k) << "the shop's guns are the firearms in order";
        EXPECT_EQ(gun->price, expected[k]);
    }
    ui().HidePanel<GunShopPanel>();
    Step(1.5f);
    Enter("selectweapon");
    // The loop starts at 1, which leaves out the firearm that costs 0.
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(TextAt("Canvas/Panel/Image/Image/Gun" + std::to_string(k) + "/Price/Text"), std::to_string(expected[k]));
}

TEST_F(MenuWiringTest, AGunBoughtOnEitherScreenIsOwnedOnTheOther) {
    struct Case {
        const char* name;
        bool inShop;
        int firearm;
    } cases[] = {{"bought in the gun shop, owned in the weapon choice", true, 3},
                 {"bought in the weapon choice, owned in the gun shop", false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ownership lives in the store and in Static::hasGun, so both are cleared. A gun left over
        // from the first row would otherwise make the second row's check pass by itself.
        store->DeleteAll();
        Static::hasGun = {};
        const int price = *FirearmPrices::Of(c.firearm);
        // The player gets exactly the price, 2000 for firearm 3 or 2500 for firearm 4, so a
        // balance of 0 afterwards shows that the full price was taken once.
        SetCoins(price);
        const std::string card = "Canvas/Panel/Image/Image/Gun" + std::to_string(c.firearm);
        if (c.inShop) {
            auto* shop = Open<GunShopPanel>();
            ASSERT_NE(shop, nullptr);
            // GetGun brings the gun up in the shop, then BuyGun pays for it. The purchase opens a
            // message dialog on top, which is closed before the shop.
            shop->GetGun(c.firearm);
            shop->BuyGun(c.firearm);
            ui().HidePanel("MsgPanel");
            ui().HidePanel<GunShopPanel>();
            Step(1.5f);
            EXPECT_EQ(Coins(), 0);
            Enter("selectweapon");
            // The card swaps its price for the owned mark, and loading the scene must also bring
            // the gun into Static::hasGun, which the shop's purchase is expected to reach.
            EXPECT_TRUE(world.FindPath(card + "/Owned")->activeInHierarchy());
            EXPECT_FALSE(world.FindPath(card + "/Price")->activeInHierarchy());
            EXPECT_TRUE(Static::hasGun[size_t(c.firearm)]);
        } else {
            Enter("selectweapon");
            world.FindPath(card)->GetComponent<Button>()->Press();
            Step(kFrame);
            EXPECT_EQ(Coins(), 0) << "the weapon choice charged the list's price";
            auto* shop = Open<GunShopPanel>();
            ASSERT_NE(shop, nullptr);
            shop->GetGun(c.firearm);
            EXPECT_EQ(shop->GunPrice->text, "Owned");
            // There is plenty of money here, so an unchanged balance means the purchase was
            // refused because the gun is owned, not because it was too dear.
            SetCoins(10000);
            shop->BuyGun(c.firearm);
            EXPECT_EQ(Coins(), 10000) << "not charged again";
            ui().HidePanel<GunShopPanel>();
            Step(1.5f);
        }
    }
}

} // namespace
} // namespace ps::game::test
