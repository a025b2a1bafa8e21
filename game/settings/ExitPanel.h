#pragma once
// Asks the player to confirm leaving the game, or leaves at once when the channel has no exit
// dialog; the host shell does the leaving.
#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/prizes/ButtonHooks.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class ExitPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "ExitPanel";
    static void Describe(TypeBuilder<ExitPanel>& b);
    Ref<Button> noBtn, yesBtn;
    void Init() override;
    // Shown only when the channel answer allows an exit dialog; otherwise leaves at once.
    void ShowPanel() override;
    static void ExitGame();

private:
    ButtonHooks hooks_;
};

} // namespace ps::game
