/*
 * Stops the level while the panel is up and starts it again on the way out. ShowPanel freezes the
 * time scale and pauses the spawner; Resume continues the spawner and then hides the panel, and
 * HidePanel restores the time scale. spawnerPaused_ links the two halves, so a continue is sent
 * only after a pause that was answered.
 */
#include "game/menus/PausePanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/menus/EndPanelButtons.h"
#include "game/menus/EndPanelLabels.h"
#include "game/menus/MenuFlow.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void PausePanel::Init() {
    const std::string here = MenuFlow::ActiveSceneName();
    // Relay and menu names are kept out so that they don't replace the last real level in the
    // save.
    if (!here.empty() && !SceneNames::IsRelay(here) && here != SceneNames::kMenu)
        SaveStore::Current().SetString(SaveKeys::kLevelSceneName, here);
    ListenRestartAndHome(listeners_, restartBtn.Get(), homeBtn.Get(), false);
    listeners_.Click(resumeBtn.Get(), [this] {
        Resume();
        MenuFlow::PlayButton();
    });
}

void PausePanel::ShowPanel() {
    BasePanel::ShowPanel();
    Time::SetTimeScale(0);
    AdShow::AdPause();
    // A second show while paused does not pause the spawner twice.
    if (!spawnerPaused_ && World::Current()) spawnerPaused_ = MenuFlow::PauseSpawner(*World::Current());
    WriteEndLabels(levelText.Get(), killsText.Get());
}

void PausePanel::Resume() {
    if (spawnerPaused_ && World::Current()) MenuFlow::ContinueSpawner(*World::Current());
    // Cleared even when no world is left, otherwise the next show would skip its pause.
    spawnerPaused_ = false;
    UIManager::Instance().HidePanel(kPanelName);
}

void PausePanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    Time::SetTimeScale(1);
    AdShow::AdInGame();
}

void PausePanel::Describe(TypeBuilder<PausePanel>& b) {
    b.Inherit<BasePanel>()
        .Field("restartBtn", &PausePanel::restartBtn)
        .Field("homeBtn", &PausePanel::homeBtn)
        .Field("resumeBtn", &PausePanel::resumeBtn)
        .Field("levelText", &PausePanel::levelText)
        .Field("killsText", &PausePanel::killsText);
}

} // namespace ps::game
