/*
 * Connects the side-bar offer's two buttons. Ok asks the host for the side bar, and then both
 * buttons play the click and hide the panel, so the offer closes whichever is pressed.
 */
#include "game/settings/SidebarPanel.h"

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

void SidebarPanel::Init() {
    hooks_.Add(okBtm.Get(), [] {
        // The request goes out before the panel is hidden; its outcome is not waited for.
        AdShow::AdSideBar();
        ButtonSound();
        UIManager::Instance().HidePanel(kPanelName);
    });
    hooks_.Add(closeBtn.Get(), [] {
        ButtonSound();
        UIManager::Instance().HidePanel(kPanelName);
    });
}
void SidebarPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdInGame();
}
void SidebarPanel::Describe(TypeBuilder<SidebarPanel>& b) {
    b.Inherit<BasePanel>().Field("okBtm", &SidebarPanel::okBtm).Field("closeBtn", &SidebarPanel::closeBtn);
}

} // namespace ps::game
