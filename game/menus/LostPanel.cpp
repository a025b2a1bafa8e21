/*
 * Presents a lost level: showing it plays the sound, makes the ad call, stops the time scale,
 * reports to the host and fills in the labels. The restart and home listeners are added once in
 * Init, while everything in ShowPanel runs again at each show.
 */
#include "game/menus/LostPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/menus/EndPanelButtons.h"
#include "game/menus/EndPanelLabels.h"
#include "game/menus/MenuFlow.h"
#include "game/state/Static.h"
#include "game/ui/BKMusic.h"
#include "game/ui/LanguageTextComponent.h"
#include "game/ui/SoundPaths.h"

namespace ps::game {

namespace {
constexpr int kOperateOnLost = 4;
}

void LostPanel::Init() {
    ListenRestartAndHome(listeners_, restartBtn.Get(), homeBtn.Get(), true);
}

void LostPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound(std::string(SoundPaths::kLost));
    AdShow::AdLost();
    Time::SetTimeScale(0);
    ClientIdeSystem::Control(ClientIde::ReqOperate, kOperateOnLost);
    // Written at each show rather than in Init, because the level and kill count are read from
    // Static at this moment.
    WriteEndLabels(levelText.Get(), killsText.Get());
    // The endless mode has no mission to fail.
    if (!Static::isMissionMode)
        LanguageTextComponent::Relabel(*owner(), "Frame/Dialog/Ribbon/Title", "游戏结束", "Game over");
}

// This override does not itself restart the time that ShowPanel stopped.
void LostPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame();
}

void LostPanel::Describe(TypeBuilder<LostPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("restartBtn", &LostPanel::restartBtn)
        .Field("homeBtn", &LostPanel::homeBtn)
        .Field("levelText", &LostPanel::levelText)
        .Field("killsText", &LostPanel::killsText);
}

} // namespace ps::game
