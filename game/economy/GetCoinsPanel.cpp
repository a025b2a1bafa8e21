/*
 * Offers coins for a watched video: Init wires the buttons, GetCoins passes PayCoins and the
 * result texts to the inherited offer, and PayCoins credits the wallet and then tells the coin
 * counters to redraw.
 */
#include "game/economy/GetCoinsPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/economy/EconomyMessages.h"
#include "game/state/BrawnManager.h"

namespace ps::game {

void GetCoinsPanel::Init() {
    WireButtons(noBtn.Get(), freeBtn.Get(), [this] { GetCoins(); }, false);
}

void GetCoinsPanel::PayCoins() {
    BrawnManager::Instance().AddCoins(kReward);
    // Made hidden on purpose when not up: the menu shows them later already refreshed.
    RefreshPanel("MainPanel", EconomyMessages::ChangeCoins);
    RefreshPanel("ShopPanel", EconomyMessages::ChangeCoins);
    // The two selection scenes are reached through their canvas, not by a panel name; in other
    // scenes nothing more is sent.
    if (World* w = World::Current()) {
        const std::string& scene = w->sceneName();
        if (scene == "selectweapon" || scene == "selectmap")
            if (SceneObject* canvas = w->Find("Canvas")) EconomyMessages::ChangeCoins.Send(*canvas);
    }
}

void GetCoinsPanel::GetCoins() {
    Offer("Coins", &GetCoinsPanel::PayCoins,
          {"恭喜成功领取3000金币!", "Congratulations on successfully get 3000 coins!", "领取金币失败!",
           "Failed to collect coins!"});
}

void GetCoinsPanel::Describe(TypeBuilder<GetCoinsPanel>& b) {
    b.Inherit<BasePanel>().Field("noBtn", &GetCoinsPanel::noBtn).Field("freeBtn", &GetCoinsPanel::freeBtn);
}

} // namespace ps::game
