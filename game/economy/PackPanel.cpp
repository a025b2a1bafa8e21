/*
 * Offers the gift pack and stores its items once a rewarded video is watched. The saved claim, not
 * a member, decides whether the pack can still be had: the get button, the press and the video's
 * answer each read it anew. A press goes through GetPackReward to the video request, whose answer
 * writes the store first and then updates whatever panel is still alive.
 */
#include "game/economy/PackPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/prizes/TipsPanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

bool PackPanel::claimed() const { return SaveStore::Current().GetInt(SavePackGetState, 0) > 0; }

void PackPanel::Init() {
    wiring_.Add(
        closeBtn.Get(),
        [] {
            UIManager::Instance().HidePanel(kPanelName);
            PlayButtonSound();
        },
        "PackPanel.closeBtn");
    wiring_.Add(
        getPackBtn.Get(),
        [this] {
            GetPackReward();
            PlayButtonSound();
        },
        "PackPanel.getPackBtn");
    RefreshGetButton();
}

void PackPanel::ShowPanel() {
    BasePanel::ShowPanel();
    RefreshGetButton();
    AdShow::AdCom();
}

void PackPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

// Needed in Init and again on each showing, because the claim may have been stored in between.
void PackPanel::RefreshGetButton() {
    if (Button* b = getPackBtn.Get()) b->gameObject()->SetActive(!claimed());
}

void PackPanel::GetPackReward() {
    Log::Info("获得礼包");
    if (claimed()) {
        Log::Warning("PackPanel: the pack is claimed already");
        RefreshGetButton();
        return;
    }
    Ref<PackPanel> self(this);
    // Copied now, since the answer may run after this panel and its strings are gone.
    const std::string claimKey = SavePackGetState, icon = itemSprite;
    video_.Request(
        "GetPackItem",
        [self, claimKey, icon] {
            SaveStore& store = SaveStore::Current();
            if (store.GetInt(claimKey, 0) > 0) return; // claimed meanwhile (another dialog's answer)
            store.SetInt(SaveKeys::kItemTruck1, 1);
            store.SetInt(SaveKeys::kItemTrailer7, 1);
            // The claim is set together with both items ahead of the one Save, so a stored claim
            // goes with stored items.
            store.SetInt(claimKey, 1);
            store.Save();
            if (TipsPanel* tips = UIManager::Instance().ShowPanel<TipsPanel>()) tips->UpdateContext(kPrizeName, icon);
            // The handle gives null when the panel is gone; the items are paid all the same.
            if (PackPanel* live = self.Get()) live->RefreshGetButton();
        },
        [] { AdShow::AdAlert("获得礼包奖励失败!", "Failed to obtain Package!"); });
}

void PackPanel::Describe(TypeBuilder<PackPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("closeBtn", &PackPanel::closeBtn)
        .Field("getPackBtn", &PackPanel::getPackBtn)
        .ResourceName("itemSprite", &PackPanel::itemSprite, "sprite")
        .Field("SavePackGetState", &PackPanel::SavePackGetState);
}

} // namespace ps::game
