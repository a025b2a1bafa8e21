/*
 * Shows which levels are open, pages through them and starts the one pressed. Init and the
 * SetUnLockingStatus message rebuild the locks from the wallet's level counter, while the page
 * arrows move pageIndex and let ShowPage switch the pages. A level press arrives as a message with
 * its number, passes its checks, pays a brawn and only then hides the menus and loads the relay
 * scene.
 */
#include "game/menus/LevelPanel.h"

#include <algorithm>

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/SaveStore.h"
#include "game/economy/EconomyMessages.h"
#include "game/host/AdShow.h"
#include "game/menus/MenuFlow.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
// The second child is the lock icon, shown exactly when the button is closed. A button with fewer
// than two children changes only its interactable state.
void SetOpen(SceneObject* button, bool open) {
    if (!button) return;
    if (auto* b = button->GetComponent<Button>()) b->interactable = open;
    if (button->transform().childCount() > 1) button->transform().GetChild(1)->gameObject()->SetActive(!open);
}
} // namespace

void LevelPanel::DeclareMessages(MessageTable& t) {
    t.On("GetClickLevelID", &LevelPanel::GetClickLevelID);
    t.On("UnLocked", &LevelPanel::UnLocked);
    t.On("PagePrev", &LevelPanel::PagePrev);
    t.On("PageNext", &LevelPanel::PageNext);
    t.On(EconomyMessages::SetUnLockingStatus, &LevelPanel::SetUnLockingStatus);
}

void LevelPanel::Init() {
    listeners_.Click(CloseBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        MenuFlow::PlayButton();
    });
    SetUnLockingStatus();
    // Replaces whatever pageIndex the panel's data gave, so a freshly set up panel starts on the
    // first page.
    pageIndex = 0;
    ShowPage();
}

void LevelPanel::LockAll() {
    for (Ref<SceneObject>& b : levelButtons) SetOpen(b.Get(), false);
}

// Locking everything first lets this run again after any change of the counter. With 3 levels and
// 5 buttons, indices 0 to 2 open; with 7 levels the minimum is 5, which keeps the loop inside the
// list.
void LevelPanel::SetUnLockingStatus() {
    LockAll();
    const int open = std::min<int>(BrawnManager::Instance().Levels(), int(levelButtons.size()));
    for (int i = 0; i < open; ++i) SetOpen(levelButtons[size_t(i)].Get(), true);
}

void LevelPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdLevelChoose();
}

void LevelPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome();
}

void LevelPanel::GetClickLevelID(int levelID) {
    BrawnManager& wallet = BrawnManager::Instance();
    // Level numbers start at 1: with Levels() at 3, numbers 1 to 3 pass while 0 and 4 are refused
    // before anything is spent.
    if (levelID < 1 || levelID > wallet.Levels()) {
        Log::Info("LevelPanel: level " + std::to_string(levelID) + " is locked");
        return;
    }
    // The relay re-enters the stored level: with none stored there is nothing to pay for.
    if (SaveStore::Current().GetString(SaveKeys::kLevelSceneName).empty()) {
        Log::Error("LevelPanel: no level scene stored under LevelSceneName; nothing spent");
        return;
    }
    // Payment comes after both checks, so a refused press costs nothing. If it fails, the panels
    // stay up and no scene loads.
    if (!MenuFlow::SpendBrawn()) return;
    UIManager& ui = UIManager::Instance();
    ui.HidePanel("MainPanel");
    ui.HidePanel(kPanelName);
    wallet.tempLevelId = levelID;
    SceneLoader::LoadScene(std::string(SceneNames::kLoadScene));
    MenuFlow::PlayButton();
}

void LevelPanel::UnLocked() {
    MenuFlow::ShowNamed("UnlockPanel");
    MenuFlow::PlayButton();
}

void LevelPanel::ShowPage() {
    if (pages.empty()) return;
    // pageIndex is a public field, so it is brought into range before it is used as an index.
    pageIndex = std::clamp(pageIndex, 0, int(pages.size()) - 1);
    for (Ref<SceneObject>& p : pages)
        if (SceneObject* o = p.Get()) o->SetActive(false);
    if (SceneObject* o = pages[size_t(pageIndex)].Get()) o->SetActive(true);
}

void LevelPanel::PageNext() {
    // Without pages the remainder below would divide by zero.
    if (pages.empty()) return;
    pageIndex = (pageIndex + 1) % int(pages.size());
    ShowPage();
    AdShow::AdCom();
}

void LevelPanel::PagePrev() {
    if (pages.empty()) return;
    // The size is added before the remainder because -1 % 3 is -1 in C++: from page 0 of 3, (0 - 1
    // + 3) % 3 gives 2, the last page.
    pageIndex = (pageIndex - 1 + int(pages.size())) % int(pages.size());
    ShowPage();
    AdShow::AdCom();
}

void LevelPanel::Describe(TypeBuilder<LevelPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("levelButtons", &LevelPanel::levelButtons)
        .Field("pages", &LevelPanel::pages)
        .Field("CloseBtn", &LevelPanel::CloseBtn)
        .Field("pageIndex", &LevelPanel::pageIndex);
}

} // namespace ps::game
