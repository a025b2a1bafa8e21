#pragma once
// The loading bar before a menu scene change. Callers set the destination, show the panel and run
//     UIManager::Instance().GetPanel<LoadPanel>()->GoMain([] { SceneLoader::LoadScene(next); });
// The action runs once the bar is full; then the panel hides itself.
#include <functional>
#include <string_view>

#include "engine/content/TypeFwd.h"
#include "game/ui/BarPanel.h"

namespace ps::game {

class LoadPanel : public BarPanel {
public:
    static constexpr std::string_view kPanelName = "LoadPanel";
    static void Describe(TypeBuilder<LoadPanel>& b);

    void Init() override {}
    // Shows itself with the bar empty and hidden over black (no base fade-in).
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
    // Runs the bar, then `action`. A second call while the bar runs (two buttons in one frame) is
    // ignored, so the destination loads once.
    void GoMain(std::function<void()> action);

private:
    void Finish(const std::function<void()>& action);
};

// Shows the loading bar and runs `action` when it is full; without a loading panel (a missing
// resource) the action runs at once, so the destination still loads.
void LoadThroughBar(std::function<void()> action);

} // namespace ps::game
