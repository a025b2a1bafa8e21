/*
 * Runs the skin and outfit tabs of the shop, passing every purchase and choice to the ShopList
 * rules under that tab's own keys. An item's press arrives with its id, which is looked up in the
 * tab's list before the store is touched. After a success the panel redraws the whole tab from the
 * store, so the items never keep a state that differs from the saved one. Coins are read from the
 * wallet each time they are shown.
 */
#include "game/economy/ShopPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/GetCoinsPanel.h"
#include "game/economy/ShopList.h"
#include "game/host/AdShow.h"
#include "game/state/BrawnManager.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
// A form or mark that is not bound is skipped.
void ShowForm(const Ref<SceneObject>& form, bool on) {
    if (SceneObject* f = form.Get()) f->SetActive(on);
}
} // namespace

void ShopPanel::Init() {
    ChangeCoins();
    wiring_.Add(
        CloseBtn.Get(),
        [] {
            UIManager::Instance().HidePanel(kPanelName);
            PlayButtonSound();
        },
        "ShopPanel.CloseBtn");
    wiring_.Add(
        GetCoinsBtn.Get(),
        [] {
            UIManager::Instance().ShowPanel(GetCoinsPanel::kPanelName);
            PlayButtonSound();
        },
        "ShopPanel.GetCoinsBtn");
    wiring_.Add(
        RoleBtn.Get(),
        [this] {
            ChangeRoleForm();
            PlayButtonSound();
        },
        "ShopPanel.RoleBtn");
    wiring_.Add(
        WearBtn.Get(),
        [this] {
            ChangeWearForm();
            PlayButtonSound();
        },
        "ShopPanel.WearBtn");
    // Must come before RefItem, or the first opening would draw skin 0 as not owned. The outfits
    // get no such call, so none is worn until one is chosen.
    ShopList::DefaultInUse(SaveSkinName, SaveCurrentSkinName);
    RefItem();
    RefWearItem();
}

void ShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void ShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

// A bad id gives a null item, which ShopList::Buy refuses. With too few coins it has already
// opened the coin offer, so there is nothing left to do here.
void ShopPanel::Buy(int id) {
    PlayButtonSound();
    ShopItem* item = ShopList::ItemAt(skinItems, id, "ShopPanel.Buy");
    if (ShopList::Buy(item, id, SaveSkinName, "ShopPanel.Buy") != ShopList::BuyResult::Bought) return;
    // The main panel shows the balance too, so it is told as well as this panel's own text.
    RefreshPanel("MainPanel", EconomyMessages::ChangeCoins);
    ChangeCoins();
    RefItem();
}

void ShopPanel::Use(int id) {
    PlayButtonSound();
    // ShopList::Use does not compare the id with the list size, so the check belongs here.
    if (!ShopList::ItemAt(skinItems, id, "ShopPanel.Use")) return;
    // The whole list is redrawn because the skin used before changes as well, from in use to
    // owned.
    if (ShopList::Use(id, skinItems.size(), SaveSkinName, SaveCurrentSkinName, "ShopPanel.Use")) RefItem();
}

void ShopPanel::BuyWear(int id) {
    ShopItem* item = ShopList::ItemAt(wearItems, id, "ShopPanel.BuyWear");
    if (ShopList::Buy(item, id, SaveWearName, "ShopPanel.BuyWear") != ShopList::BuyResult::Bought) return;
    RefreshPanel("MainPanel", EconomyMessages::ChangeCoins);
    ChangeCoins();
    RefWearItem();
}

// Refused while the outfit's state is 0; otherwise the outfit worn before drops back to owned.
void ShopPanel::UseWear(int id) {
    if (!ShopList::ItemAt(wearItems, id, "ShopPanel.UseWear")) return;
    if (ShopList::Use(id, wearItems.size(), SaveWearName, SaveCurrentWearName, "ShopPanel.UseWear")) RefWearItem();
}

void ShopPanel::RefItem() { ShopList::Draw(skinItems, SaveSkinName); }
void ShopPanel::RefWearItem() { ShopList::Draw(wearItems, SaveWearName); }

void ShopPanel::ChangeCoins() {
    if (Text* t = coins.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
}

// Page and highlight are switched together; both tab methods must set all four objects to keep one
// tab shown.
void ShopPanel::ChangeRoleForm() {
    ShowForm(RoleForm, true);
    ShowForm(WearForm, false);
    ShowForm(RoleTabMark, true);
    ShowForm(WearTabMark, false);
}

void ShopPanel::ChangeWearForm() {
    ShowForm(RoleForm, false);
    ShowForm(WearForm, true);
    ShowForm(RoleTabMark, false);
    ShowForm(WearTabMark, true);
}

void ShopPanel::Describe(TypeBuilder<ShopPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("coins", &ShopPanel::coins)
        .Field("CloseBtn", &ShopPanel::CloseBtn)
        .Field("RoleBtn", &ShopPanel::RoleBtn)
        .Field("WearBtn", &ShopPanel::WearBtn)
        .Field("GetCoinsBtn", &ShopPanel::GetCoinsBtn)
        .Field("RoleForm", &ShopPanel::RoleForm)
        .Field("WearForm", &ShopPanel::WearForm)
        .Field("RoleTabMark", &ShopPanel::RoleTabMark)
        .Field("WearTabMark", &ShopPanel::WearTabMark)
        .Field("skinItems", &ShopPanel::skinItems)
        .Field("wearItems", &ShopPanel::wearItems)
        .Field("SaveSkinName", &ShopPanel::SaveSkinName)
        .Field("SaveWearName", &ShopPanel::SaveWearName)
        .Field("SaveCurrentSkinName", &ShopPanel::SaveCurrentSkinName)
        .Field("SaveCurrentWearName", &ShopPanel::SaveCurrentWearName);
}

} // namespace ps::game
