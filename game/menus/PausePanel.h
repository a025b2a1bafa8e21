#pragma once
// The player paused: time stands still and the level's own spawner stops its clock until Resume.
// Restart (a brawn) and Home as on the end panels; the level to restart is stored when it is set up.
#include <functional>
#include <string_view>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/Listeners.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class PausePanel : public BasePanel {
public:
    static constexpr std::string_view kPanelName = "PausePanel";
    static void Describe(TypeBuilder<PausePanel>& b);

    Ref<Button> restartBtn, homeBtn, resumeBtn;
    Ref<Text> levelText, killsText;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { listeners_.Clear(); }

    // The spawner runs on, then the panel hides (time runs again when it does).
    void Resume();

private:
    Listeners listeners_;
    bool spawnerPaused_ = false;
};

} // namespace ps::game
