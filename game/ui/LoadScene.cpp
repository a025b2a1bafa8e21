/*
 * Checks the saved level scene name and relays to it, or to the menu when the name fails. The
 * level id is only logged; the stored name alone picks the scene.
 */
#include "game/ui/LoadScene.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/ui/SceneNames.h"
#include "game/ui/SceneRelay.h"

namespace ps::game {

std::string LoadScene::Destination(const std::string& stored) {
    // A stored "LoadScene" would lead straight back here, hence the relay test. The privacy scene
    // is no relay, so it needs a test of its own.
    if (stored.empty() || SceneNames::IsRelay(stored) || stored == SceneNames::kPrivacy ||
        !SceneLoader::SceneExists(stored)) {
        Log::Error("LoadScene: \"" + stored + "\" names no level scene to re-enter; going to the menu");
        return std::string(SceneNames::kMenu);
    }
    return stored;
}

void LoadScene::OnFirstActivate() {
    const std::string next = Destination(SaveStore::Current().GetString(SaveKeys::kLevelSceneName));
    RelayThroughBar(next, "关卡:" + std::to_string(BrawnManager::Instance().tempLevelId));
}

} // namespace ps::game
