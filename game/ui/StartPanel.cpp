#include "game/ui/StartPanel.h"

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "game/host/AdShow.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void StartPanel::ShowPanel() {
    CancelHide();
    gameObject()->SetActive(true);
    AdShow::AdHome();
}

void StartPanel::Init() {
    AdShow::AdLoad();
    ResetBar();
    RequestPictureThenRun(1, "未获得开始页面图片", false, [this] { GoMain(); });
}

void StartPanel::GoMain() {
    if (left_) return;
    left_ = true;
    SceneLoader::LoadScene(std::string(SceneNames::kMenu));
    UIManager::Instance().HidePanel<StartPanel>();
    AdShow::AdLoadEnd();
}

void StartPanel::Describe(TypeBuilder<StartPanel>& b) { b.Inherit<BarPanel>(); }

} // namespace ps::game
