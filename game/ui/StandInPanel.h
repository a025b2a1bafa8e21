#pragma once
// A panel whose own class is still to come (the main menu, the lost panel, dialogs): its buttons
// lead to scenes, and its close button hides it. Relays ("LoadScene", "LoadHomeScene") load at once,
// other scenes through the loading bar (the panel hides itself behind the bar); "LoadScene" first stores the active scene under
// "LevelSceneName" so the relay re-enters it.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class StandInPanel : public BasePanel {
public:
    static void Describe(TypeBuilder<StandInPanel>& b);

    Ref<Button> closeButton;
    std::vector<Ref<Button>> sceneButtons;
    std::vector<std::string> sceneTargets; // one per scene button
    bool pauseOnShow = false;              // time stands still while it is shown (end-of-level panels)
    std::string adOnShow;                  // "AdHome" or "AdLost": the ad trigger of its show
    Ref<Text> coinText;                    // the wallet's coins and brawns, written on every show
    Ref<Text> brawnText;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
    void OnDestroy() override;

    void GoTo(const std::string& scene);
    void Close();

private:
    std::vector<std::pair<Ref<Button>, int>> listeners_;
};

} // namespace ps::game
