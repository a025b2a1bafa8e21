/*
 * Clears old panels off the screen, then hands the scene change to the loading bar as an action.
 */
#include "game/ui/SceneRelay.h"

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void RelayThroughBar(std::string destination, std::string levelLog) {
    Time::SetTimeScale(1);
    UIManager& ui = UIManager::Instance();
    for (std::string_view name : kRelayHiddenPanels) ui.HidePanel(name);
    // Both strings are captured by copy, because the action may run long after this function has
    // returned.
    LoadThroughBar([destination, levelLog] {
        if (!levelLog.empty()) Log::Info(levelLog);
        SceneLoader::LoadScene(destination);
    });
}

} // namespace ps::game
