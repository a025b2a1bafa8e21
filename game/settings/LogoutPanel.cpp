/*
 * Wires the logout dialog to the host. No hides the panel by name, while yes only sends the logout
 * request through LogoutGame. Showing and hiding each run the base panel step first and then make
 * their own AdShow call.
 */
#include "game/settings/LogoutPanel.h"

#include "engine/content/TypeRegistry.h"
#include "game/host/AdShow.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
void ButtonSound() {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(SoundPaths::kButton));
}

} // namespace

void LogoutPanel::Init() {
    // The handlers capture nothing, so they hold no pointer to the panel.
    hooks_.Add(noBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        ButtonSound();
    });
    hooks_.Add(yesBtn.Get(), [] {
        LogoutGame();
        ButtonSound();
    });
}

void LogoutPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom();
}

void LogoutPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void LogoutPanel::LogoutGame() { AdShow::AdLogout(); }

void LogoutPanel::Describe(TypeBuilder<LogoutPanel>& b) {
    b.Inherit<BasePanel>().Field("noBtn", &LogoutPanel::noBtn).Field("yesBtn", &LogoutPanel::yesBtn);
}

} // namespace ps::game
