/*
 * Makes the prize screens known to the engine in one call: first the behaviour classes, each under
 * a string name in the shared TypeRegistry, then the icon sprites.
 */
#include "game/prizes/PrizeTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/prizes/DrawPanel.h"
#include "game/prizes/FDPanel.h"
#include "game/prizes/FDYPanel.h"
#include "game/prizes/GirdImg.h"
#include "game/prizes/GirdItem.h"
#include "game/prizes/GirdPanel.h"
#include "game/prizes/ImageManage.h"
#include "game/prizes/PrizeIcons.h"
#include "game/prizes/RainAnime.h"
#include "game/prizes/TipsPanel.h"
#include "game/prizes/TurnPanel.h"
#include "game/prizes/goLuckyDraw.h"

namespace ps::game {

void RegisterPrizeTypes() {
    auto& registry = TypeRegistry::Instance();
    // The string, not the C++ class, sets the registered name, so renaming a class leaves its
    // entry unchanged. A new behaviour of these screens needs its own line here.
    registry.Register<TipsPanel>("TipsPanel");
    registry.Register<TurnPanel>("TurnPanel");
    registry.Register<GirdItem>("GirdItem");
    registry.Register<GirdImg>("GirdImg");
    registry.Register<GirdPanel>("GirdPanel");
    registry.Register<goLuckyDraw>("goLuckyDraw");
    registry.Register<DrawPanel>("DrawPanel");
    registry.Register<ImageManage>("ImageManage");
    registry.Register<RainAnime>("RainAnime");
    registry.Register<FDPanel>("FDPanel");
    registry.Register<FDYPanel>("FDYPanel");
    RegisterPrizeIcons(); // sprites the panel files name: drawn before any file is read
}

} // namespace ps::game
