/*
 * Runs the end of a won level: ShowPanel plays the win sound, unlocks the next level if due and
 * stops game time, and Next pays a brawn and leaves for the level choice. Time stays at scale 0
 * from the show until a button's action starts it again. The wallet's tempLevelId is compared on
 * show and raised only in Next, so the unlock is judged by the level just played.
 */
#include "game/menus/WinPanel.h"

#include <algorithm>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/menus/EndPanelButtons.h"
#include "game/menus/EndPanelLabels.h"
#include "game/menus/MenuFlow.h"
#include "game/state/BrawnManager.h"
#include "game/state/Static.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
constexpr int kOperateOnWin = 3;
constexpr const char* kNextScene = "selectlevel";
} // namespace

void WinPanel::Init() {
    listeners_.Click(nextBtn.Get(), [this] {
        Next();
        MenuFlow::PlayButton();
    });
    ListenRestartAndHome(listeners_, restartBtn.Get(), homeBtn.Get(), true);
}

void WinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound(std::string(SoundPaths::kWin));
    // With Levels() at 5, winning with tempLevelId 5 unlocks, while winning with tempLevelId 2
    // does not.
    BrawnManager& wallet = BrawnManager::Instance();
    // A replayed level (below the counter) unlocks nothing.
    if (wallet.tempLevelId >= wallet.Levels()) wallet.NextLevel();
    AdShow::AdWin();
    Time::SetTimeScale(0);
    ClientIdeSystem::Control(ClientIde::ReqOperate, kOperateOnWin);
    // The mission spawner counts the level up as it is won: the panel names the level just played.
    WriteEndLabels(levelText.Get(), killsText.Get(), std::max(Static::level - 1, 1));
}

void WinPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame();
}

// The brawn is spent before anything else changes, so a refusal leaves the panel, the HUD and
// tempLevelId as they were and the button can be pressed again.
void WinPanel::Next() {
    AdShow::AdInGame();
    // With no brawn the level stays frozen behind the brawn panel.
    if (!MenuFlow::SpendBrawn()) return;
    Time::SetTimeScale(1);
    UIManager& ui = UIManager::Instance();
    ui.HidePanel("GamePanel");
    BrawnManager::Instance().tempLevelId += 1;
    // The run's values are reset before the scene change is asked for, so the next scene does not
    // start from those of the won level.
    Static::resetParam();
    MenuFlow::GoThroughBar(kNextScene);
    ui.HidePanel(kPanelName);
}

void WinPanel::Describe(TypeBuilder<WinPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("nextBtn", &WinPanel::nextBtn)
        .Field("restartBtn", &WinPanel::restartBtn)
        .Field("homeBtn", &WinPanel::homeBtn)
        .Field("levelText", &WinPanel::levelText)
        .Field("killsText", &WinPanel::killsText);
}

} // namespace ps::game
