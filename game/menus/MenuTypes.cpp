#include "game/menus/MenuTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/menus/CanvasMenu.h"
#include "game/menus/CanvasScript.h"
#include "game/menus/GameLost.h"
#include "game/menus/LevelPanel.h"
#include "game/menus/MenuIcons.h"
#include "game/menus/LostPanel.h"
#include "game/menus/MainPanel.h"
#include "game/menus/PausePanel.h"
#include "game/menus/SelectLevel.h"
#include "game/menus/SelectMap.h"
#include "game/menus/SelectMapMission.h"
#include "game/menus/SelectWeapon.h"
#include "game/menus/WinPanel.h"
#include "game/prizes/PrizeIcons.h"

namespace ps::game {

void RegisterMenuTypes() {
    auto& registry = TypeRegistry::Instance();
    // Panels (BasePanel is registered with the UI types).
    registry.Register<MainPanel>("MainPanel");
    registry.Register<LevelPanel>("LevelPanel");
    registry.Register<WinPanel>("WinPanel");
    registry.Register<LostPanel>("LostPanel");
    registry.Register<PausePanel>("PausePanel");
    // The selection scenes' behaviours.
    registry.Register<SelectWeapon>("SelectWeapon");
    registry.Register<SelectMap>("SelectMap");
    registry.Register<SelectMapMission>("SelectMapMission");
    registry.Register<SelectLevel>("SelectLevel");
    // Level pieces and the classic canvases.
    registry.Register<GameLost>("GameLost");
    registry.Register<CanvasMenu>("CanvasMenu");
    registry.Register<CanvasScript>("CanvasScript");

    // Icons are sprites that panel files name: drawn before any file is read.
    RegisterMenuIcons();
    RegisterPrizeIcons(); // the skin shops' entrances
}

} // namespace ps::game
