#pragma once
// The coin offer: a watched video "Coins" adds 3000 coins and refreshes every coin counter the
// player may come back to (the main menu and the shop, made hidden when they are not up, and the
// weapon or map selection when that is the scene), then hides the dialog.
#include "engine/content/TypeFwd.h"
#include "engine/ui/Button.h"
#include "game/economy/VideoOfferPanel.h"

namespace ps::game {

class GetCoinsPanel : public VideoOfferPanel {
public:
    static constexpr const char* kPanelName = "GetCoinsPanel";
    static constexpr int kReward = 3000;
    static void Describe(TypeBuilder<GetCoinsPanel>& b);

    Ref<Button> noBtn;
    Ref<Button> freeBtn;

    void Init() override;
    void GetCoins();
    // The payment alone: the wallet and the counters (used by the answer, which outlives the dialog).
    static void PayCoins();

protected:
    const char* panelName() const override { return kPanelName; }
};

} // namespace ps::game
