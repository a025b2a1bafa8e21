#pragma once
// The level is won: on to the level choice (a brawn), the same level again (a brawn), or home.
// Shown by the mission spawner; its show unlocks the next level of the level panel on a first win.
#include <functional>
#include <string_view>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/Listeners.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class WinPanel : public BasePanel {
public:
    static constexpr std::string_view kPanelName = "WinPanel";
    static void Describe(TypeBuilder<WinPanel>& b);

    Ref<Button> nextBtn, restartBtn, homeBtn;
    Ref<Text> levelText, killsText; // written on every show

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { listeners_.Clear(); }

    // One brawn, then the HUD goes, the level counter moves on, a new game's values, the level choice.
    void Next();

private:
    Listeners listeners_;
};

} // namespace ps::game
