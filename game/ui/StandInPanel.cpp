#include "game/ui/StandInPanel.h"

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/host/AdShow.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/SceneNames.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void StandInPanel::Init() {
    auto listen = [this](Button* b, std::function<void()> f) {
        if (b) listeners_.emplace_back(Ref<Button>(b), b->onClick.AddListener(std::move(f)));
    };
    listen(closeButton.Get(), [this] { Close(); });
    for (size_t i = 0; i < sceneButtons.size(); ++i) {
        if (i >= sceneTargets.size()) {
            Log::Error(gameObject()->name() + ": scene button " + std::to_string(i) + " has no target scene");
            break;
        }
        std::string target = sceneTargets[i];
        listen(sceneButtons[i].Get(), [this, target] { GoTo(target); });
    }
}

void StandInPanel::OnDestroy() {
    for (auto& [button, id] : listeners_)
        if (Button* b = button.Get()) b->onClick.RemoveListener(id);
    listeners_.clear();
}

void StandInPanel::ShowPanel() {
    BasePanel::ShowPanel();
    if (pauseOnShow) Time::SetTimeScale(0);
    if (Text* t = coinText.Get()) t->SetText(std::to_string(BrawnManager::Instance().Coins()));
    if (Text* t = brawnText.Get()) t->SetText(std::to_string(BrawnManager::Instance().Brawns()));
    if (adOnShow == "AdHome") AdShow::AdHome();
    else if (adOnShow == "AdLost") AdShow::AdLost();
}

void StandInPanel::Close() { UIManager::Instance().HidePanel(gameObject()->name()); }

void StandInPanel::GoTo(const std::string& scene) {
    if (scene == SceneNames::kLoadScene) {
        const std::string& here = world().sceneName();
        if (!SceneNames::IsRelay(here) && here != SceneNames::kMenu)
            SaveStore::Current().SetString(SaveKeys::kLevelSceneName, here);
        SceneLoader::LoadScene(scene);
    } else if (scene == SceneNames::kLoadHomeScene) {
        SceneLoader::LoadScene(scene);
    } else {
        // The panel leaves behind the bar, which covers the screen from its first frame.
        LoadThroughBar([scene] { SceneLoader::LoadScene(scene); });
        UIManager::Instance().HidePanel(gameObject()->name());
    }
}

void StandInPanel::Describe(TypeBuilder<StandInPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("closeButton", &StandInPanel::closeButton)
        .Field("sceneButtons", &StandInPanel::sceneButtons)
        .Field("sceneTargets", &StandInPanel::sceneTargets)
        .Field("pauseOnShow", &StandInPanel::pauseOnShow)
        .Field("adOnShow", &StandInPanel::adOnShow)
        .Field("coinText", &StandInPanel::coinText)
        .Field("brawnText", &StandInPanel::brawnText);
}

} // namespace ps::game
