#pragma once
// The level is lost (the player died, the mission time ran out, a loss zone): the same level again
// for a brawn, or home. A later loss while it is up shows the same panel again and repeats its show.
#include <functional>
#include <string_view>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/Listeners.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class LostPanel : public BasePanel {
public:
    static constexpr std::string_view kPanelName = "LostPanel";
    static void Describe(TypeBuilder<LostPanel>& b);

    Ref<Button> restartBtn, homeBtn;
    Ref<Text> levelText, killsText;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { listeners_.Clear(); }

private:
    Listeners listeners_;
};

} // namespace ps::game
