/*
 * Sells skins for a watched video and keeps their states in the store under numbered keys. An
 * item's press reaches UnLock, which opens UnlockPanel and gives it the skin's key; the watched
 * video comes back through the static PaySkin, which writes the state and redraws the shop if it
 * is found. Use goes through ShopList and redraws the items in the same way.
 */
#include "game/economy/UnlockSkinShopPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/economy/ShopList.h"
#include "game/economy/UnlockPanel.h"
#include "game/host/AdShow.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void UnlockSkinShopPanel::Init() {
    wiring_.Add(
        CloseBtn.Get(),
        [] {
            UIManager::Instance().HidePanel(kPanelName);
            PlayButtonSound();
        },
        "UnlockSkinShopPanel.CloseBtn");
    // Done before the items are drawn, so that they show the default just stored.
    ShopList::DefaultInUse(SaveSkinName, SaveCurrentSkinName);
    RefItem();
}

void UnlockSkinShopPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void UnlockSkinShopPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void UnlockSkinShopPanel::UnLock(int id) {
    if (!ShopList::ItemAt(skinItems, id, "UnlockSkinShopPanel.UnLock")) return;
    // Both 1 (unlocked) and 2 (in use) stop here, so no second video is asked for an owned skin.
    if (ShopList::StoredState(SaveSkinName, id) != 0) {
        Log::Info("UnlockSkinShopPanel: skin " + std::to_string(id) + " is unlocked already");
        return;
    }
    tempId = id;
    // Showing the dialog resets it to the level offer, so the key can be given only afterwards.
    if (auto* dialog = UIManager::Instance().ShowPanel<UnlockPanel>())
        dialog->ForSkin(SaveKeys::Numbered(SaveSkinName, id));
}

void UnlockSkinShopPanel::UnLockSkin() {
    UnlockPanel* dialog = dynamic_cast<UnlockPanel*>(UIManager::Instance().Find(UnlockPanel::kPanelName));
    // A dialog showing the level offer has an empty key and fails this comparison, as does one
    // opened for another skin.
    if (!dialog || dialog->skinKey() != SaveKeys::Numbered(SaveSkinName, tempId)) {
        UnLock(tempId);
        dialog = dynamic_cast<UnlockPanel*>(UIManager::Instance().Find(UnlockPanel::kPanelName));
    }
    if (dialog) dialog->UnLockLevel();
}

void UnlockSkinShopPanel::PaySkin(const std::string& stateKey) {
    SaveStore& store = SaveStore::Current();
    // Only 0 is raised to 1. Were a skin in use (2) written back to 1, it would no longer be
    // marked as in use.
    if (store.GetInt(stateKey, 0) == 0) store.SetInt(stateKey, 1);
    store.Save();
    if (auto* shop = dynamic_cast<UnlockSkinShopPanel*>(UIManager::Instance().Find(kPanelName))) shop->RefItem();
}

void UnlockSkinShopPanel::Use(int id) {
    if (!ShopList::ItemAt(skinItems, id, "UnlockSkinShopPanel.Use")) return;
    if (ShopList::Use(id, skinItems.size(), SaveSkinName, SaveCurrentSkinName, "UnlockSkinShopPanel.Use")) RefItem();
}

void UnlockSkinShopPanel::RefItem() {
    // Each state is read by the item's own id, not by its place in the list; empty references are
    // skipped.
    for (const Ref<UnlockSkinItem>& r : skinItems)
        if (UnlockSkinItem* item = r.Get()) item->UpdateState(ShopList::StoredState(SaveSkinName, item->id));
}

void UnlockSkinShopPanel::Describe(TypeBuilder<UnlockSkinShopPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("CloseBtn", &UnlockSkinShopPanel::CloseBtn)
        .Field("skinItems", &UnlockSkinShopPanel::skinItems)
        .Field("SaveSkinName", &UnlockSkinShopPanel::SaveSkinName)
        .Field("SaveCurrentSkinName", &UnlockSkinShopPanel::SaveCurrentSkinName)
        .Field("tempId", &UnlockSkinShopPanel::tempId);
}

} // namespace ps::game
