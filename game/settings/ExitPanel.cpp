/*
 * Decides through the host whether to show the exit dialog or leave directly. ShowPanel sends the
 * question with one callback for each outcome, and ExitGame serves both the direct exit and the
 * yes button.
 */
#include "game/settings/ExitPanel.h"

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

void ExitPanel::Init() {
    hooks_.Add(noBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        ButtonSound();
    });
    hooks_.Add(yesBtn.Get(), [] {
        ExitGame();
        ButtonSound();
    });
}

void ExitPanel::ShowPanel() {
    // The answer may come after the panel is gone: a checked handle.
    Ref<ExitPanel> self(this);
    AdShow::AdQuitFrom(
        [self] {
            AdShow::AdCom();
            // Names the base version on purpose: the override would put the question to the host
            // again instead of showing the dialog.
            if (ExitPanel* p = self.Get()) p->BasePanel::ShowPanel();
        },
        [] { ExitGame(); });
}

void ExitPanel::ExitGame() {
    // Also runs on the direct exit, where the dialog was not shown.
    UIManager::Instance().HidePanel(kPanelName);
    AdShow::AdQuit();
}

void ExitPanel::Describe(TypeBuilder<ExitPanel>& b) {
    b.Inherit<BasePanel>().Field("noBtn", &ExitPanel::noBtn).Field("yesBtn", &ExitPanel::yesBtn);
}

} // namespace ps::game
