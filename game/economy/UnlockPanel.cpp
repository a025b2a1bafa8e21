/*
 * Makes one dialog serve two offers, told apart by whether skinKey_ is empty. The video button
 * leads to UnLockLevel, which picks the payment and the texts and hands them to Offer in the base
 * class. ForSkin has to be called after ShowPanel, since showing the dialog clears the key.
 */
#include "game/economy/UnlockPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/EconomyMessages.h"
#include "game/economy/UnlockSkinShopPanel.h"
#include "game/state/BrawnManager.h"

namespace ps::game {

void UnlockPanel::Init() {
    WireButtons(closeBtn.Get(), unLockBtn.Get(), [this] { UnLockLevel(); }, true);
}

void UnlockPanel::ShowPanel() {
    skinKey_.clear();
    VideoOfferPanel::ShowPanel();
}

void UnlockPanel::ForSkin(const std::string& skinStateKey) { skinKey_ = skinStateKey; }

// Static, so that it can pay after the dialog is gone: it touches the level progress and sends the
// level list a message.
void UnlockPanel::PayLevel() {
    BrawnManager::Instance().NextLevel();
    RefreshPanel("LevelPanel", EconomyMessages::SetUnLockingStatus);
}

void UnlockPanel::UnLockLevel() {
    if (!skinKey_.empty()) {
        const std::string key = skinKey_; // taken now: the answer may find another dialog or none
        Offer("unlockSkin", [key] { UnlockSkinShopPanel::PaySkin(key); },
              {"恭喜成功获得新皮肤!", "Congratulations on successfully obtaining a new skin!", "领取皮肤失败!",
               "Failed to claim skin!"});
        // Without this return a skin offer would go on to request the level video as well.
        return;
    }
    Offer("unLock", &UnlockPanel::PayLevel,
          {"恭喜成功解锁下一关卡!", "Congratulations on successfully unlocking the next level!", "解锁关卡失败!",
           "Unlock level failed!"});
}

void UnlockPanel::Describe(TypeBuilder<UnlockPanel>& b) {
    b.Inherit<BasePanel>().Field("unLockBtn", &UnlockPanel::unLockBtn).Field("closeBtn", &UnlockPanel::closeBtn);
}

} // namespace ps::game
