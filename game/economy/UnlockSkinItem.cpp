/*
 * Shows a video skin as locked or unlocked and sends its button press to the shop above it. The
 * shop drives it through UpdateState with the value from the store; the item itself saves nothing.
 */
#include "game/economy/UnlockSkinItem.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/economy/UnlockSkinShopPanel.h"

namespace ps::game {

void UnlockSkinItem::UpdateState(int newState) {
    state = newState;
    // The new state is kept even when the buttons are not touched: a skin going from 1 to 2 still
    // shows the unlocked marker it had.
    if (newState != 0 && newState != 1) return;
    if (Button* b = unlockBtn.Get()) b->gameObject()->SetActive(newState == 0);
    if (Button* b = unlockedBtn.Get()) b->gameObject()->SetActive(newState == 1);
}

void UnlockSkinItem::OnFirstActivate() {
    wiring_.Add(
        unlockBtn.Get(),
        [this] {
            // The shop is looked up at each press, so the item holds no pointer to it.
            if (auto* shop = gameObject()->GetComponentInParent<UnlockSkinShopPanel>()) shop->UnLock(id);
            else Log::Warning("UnlockSkinItem " + gameObject()->name() + ": not inside the unlock-skin shop");
            PlayButtonSound();
        },
        gameObject()->name() + ".unlockBtn");
}

void UnlockSkinItem::Describe(TypeBuilder<UnlockSkinItem>& b) {
    b.Field("id", &UnlockSkinItem::id)
        .Field("state", &UnlockSkinItem::state)
        .Field("unlockBtn", &UnlockSkinItem::unlockBtn)
        .Field("unlockedBtn", &UnlockSkinItem::unlockedBtn);
}

} // namespace ps::game
