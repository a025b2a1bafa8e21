/*
 * Wires the dialog's two buttons and hands the video offer its payment and its result texts in
 * both languages.
 */
#include "game/economy/BrawnPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/EconomyMessages.h"
#include "game/state/BrawnManager.h"

namespace ps::game {

void BrawnPanel::Init() {
    WireButtons(noBtn.Get(), freeBtn.Get(), [this] { GetBrawn(); }, false);
}

// Static, so paying needs no live dialog. The refresh comes after the wallet has changed, or the
// counter would show the old amount.
void BrawnPanel::PayBrawns() {
    BrawnManager::Instance().AddBrawns(kReward);
    RefreshPanel("MainPanel", EconomyMessages::ChangeBrawn);
}

void BrawnPanel::GetBrawn() {
    Offer("Brawns", &BrawnPanel::PayBrawns,
          {"恭喜成功领取10体力!", "Congratulations on successfully get 10 brawns!", "领取体力失败!",
           "Failed to collect brawns!"});
}

void BrawnPanel::Describe(TypeBuilder<BrawnPanel>& b) {
    b.Inherit<BasePanel>().Field("noBtn", &BrawnPanel::noBtn).Field("freeBtn", &BrawnPanel::freeBtn);
}

} // namespace ps::game
