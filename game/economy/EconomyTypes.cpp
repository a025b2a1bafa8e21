#include "game/economy/EconomyTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/economy/MsgPanel.h"

namespace ps::game {

void RegisterEconomyTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<MsgPanel>("MsgPanel");
}

} // namespace ps::game
