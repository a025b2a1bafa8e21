/*
 * Runs a coin shop whose progress lives in the store rather than in the panel. Init wires the
 * buttons and draws everything; Buy and Use go through ShopList, which works on the two save keys,
 * and then redraw the items from what is stored. The coin label is refilled from BrawnManager,
 * after a purchase here or on a ChangeCoins message.
 */
#include "game/economy/SkinShopPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/ShopList.h"
#include "game/host/AdShow.h"
#include "game/state/BrawnManager.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void SkinShopPanel::Init() {
    ChangeCoins();
    wiring_.Add(
        CloseBtn.Get(),
        [] {
            UIManager::Instance().HidePanel(kPanelName);
            PlayButtonSound();
        },
        "SkinShopPanel.CloseBtn");
    wiring_.Add(
        GetCoinsBtn.Get(),
        [] {
            UIManager::Instance().ShowPanel(GetCoinsPanel::kPanelName);
            PlayButtonSound();
        },
        "SkinShopPanel.GetCoinsBtn");
    // Comes before RefItem, so that the first drawing already shows the default skin in use.
    ShopList::DefaultInUse(SaveSkinName, SaveCurrentSkinName);
    RefItem();
}

void SkinShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void SkinShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void SkinShopPanel::Buy(int id) {
    PlayButtonSound();
    ShopItem* item = ShopList::ItemAt(skinItems, id, "SkinShopPanel.Buy");
    // Any result but Bought leaves here, with the coin label and the items as they were.
    if (ShopList::Buy(item, id, SaveSkinName, "SkinShopPanel.Buy") != ShopList::BuyResult::Bought) return;
    // The main panel is told by message; this panel's own label is refilled by the direct call
    // below.
    RefreshPanel("MainPanel", EconomyMessages::ChangeCoins);
    ChangeCoins();
    RefItem();
}

void SkinShopPanel::Use(int id) {
    PlayButtonSound();
    if (!ShopList::ItemAt(skinItems, id, "SkinShopPanel.Use")) return;
    // Putting a skin in use costs nothing, so the items are redrawn and the coin label is left
    // alone.
    if (ShopList::Use(id, skinItems.size(), SaveSkinName, SaveCurrentSkinName, "SkinShopPanel.Use")) RefItem();
}

void SkinShopPanel::RefItem() { ShopList::Draw(skinItems, SaveSkinName); }

void SkinShopPanel::ChangeCoins() {
    if (Text* t = coins.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

void SkinShopPanel::Describe(TypeBuilder<SkinShopPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("coins", &SkinShopPanel::coins)
        .Field("CloseBtn", &SkinShopPanel::CloseBtn)
        .Field("GetCoinsBtn", &SkinShopPanel::GetCoinsBtn)
        .Field("skinItems", &SkinShopPanel::skinItems)
        .Field("SaveSkinName", &SkinShopPanel::SaveSkinName)
        .Field("SaveCurrentSkinName", &SkinShopPanel::SaveCurrentSkinName);
}

} // namespace ps::game
