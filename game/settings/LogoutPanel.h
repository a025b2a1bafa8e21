#pragma once
// Asks the player to confirm logging out; the host shell does the rest (the panel stays open).
#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/prizes/ButtonHooks.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class LogoutPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "LogoutPanel";
    static void Describe(TypeBuilder<LogoutPanel>& b);
    Ref<Button> noBtn, yesBtn;
    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    static void LogoutGame();

private:
    ButtonHooks hooks_;
};

} // namespace ps::game
