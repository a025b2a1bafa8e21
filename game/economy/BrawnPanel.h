#pragma once
// The brawn offer: a watched video "Brawns" adds 10 brawns, past the maximum if need be, refreshes
// the main menu's counter and hides the dialog.
#include "engine/content/TypeFwd.h"
#include "engine/ui/Button.h"
#include "game/economy/VideoOfferPanel.h"

namespace ps::game {

class BrawnPanel : public VideoOfferPanel {
public:
    static constexpr const char* kPanelName = "BrawnPanel";
    static constexpr int kReward = 10;
    static void Describe(TypeBuilder<BrawnPanel>& b);

    Ref<Button> noBtn;
    Ref<Button> freeBtn;

    void Init() override;
    void GetBrawn();
    static void PayBrawns();

protected:
    const char* panelName() const override { return kPanelName; }
};

} // namespace ps::game
