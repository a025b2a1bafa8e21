/*
 * Runs an action behind a progress bar: LoadThroughBar shows the panel, GoMain starts the bar, and
 * Finish runs the action and hides the panel.
 */
#include "game/ui/LoadPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/host/AdShow.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void LoadPanel::ShowPanel() {
    CancelHide();
    gameObject()->SetActive(true);
    // A bar already under way keeps its progress when the panel is shown again.
    if (!barRunning()) ResetBar();
}

void LoadPanel::GoMain(std::function<void()> action) {
    if (barRunning()) {
        Log::Info("LoadPanel: the bar is already running; the second request is ignored");
        return;
    }
    // Comes after the running check, so an ignored request makes no AdLoad call without its
    // AdLoadEnd in Finish.
    AdShow::AdLoad();
    // The action is captured by copy, since it runs after this call has returned.
    RequestPictureThenRun(2, "未获得加载页面图片", true, [this, action] { Finish(action); });
}

void LoadPanel::Finish(const std::function<void()>& action) {
    if (action) action();
    UIManager::Instance().HidePanel<LoadPanel>();
    AdShow::AdLoadEnd();
}

void LoadPanel::Describe(TypeBuilder<LoadPanel>& b) { b.Inherit<BarPanel>(); }

void LoadThroughBar(std::function<void()> action) {
    UIManager& ui = UIManager::Instance();
    ui.ShowPanel<LoadPanel>();
    LoadPanel* panel = ui.GetPanel<LoadPanel>();
    if (!panel) {
        Log::Error("LoadPanel: no loading bar; loading at once");
        if (action) action();
        return;
    }
    panel->GoMain(std::move(action));
}

} // namespace ps::game
