#pragma once
// The start screen: the host's start picture (or the key art), then the bar, then the menu.
#include <string_view>

#include "engine/content/TypeFwd.h"
#include "game/ui/BarPanel.h"

namespace ps::game {

class StartPanel : public BarPanel {
public:
    static constexpr std::string_view kPanelName = "StartPanel";
    static void Describe(TypeBuilder<StartPanel>& b);

    void Init() override;
    // Shows itself without the base fade-in and tells the ad triggers the home screen is up.
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override { BasePanel::HidePanel(std::move(cellBack)); }
    // The bar is full: load "menu", hide the start screen.
    void GoMain();

private:
    bool left_ = false;
};

} // namespace ps::game
