/*
 * Prepares the physics layer of the loss zones and adds the game's component to a zone. MapBuilder
 * runs the layer setup once per level, at the first water rectangle, and the attach step for each
 * zone it creates.
 */
#include "engine/level/LossZone.h"

#include <set>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"

namespace ps {

bool SetupLossZoneLayer(const std::string& meets) {
    if (Physics::LayerToName(kLossZoneLayer).empty()) Physics::SetLayerName(kLossZoneLayer, kLossZoneTag);
    const int player = Physics::NameToLayer(meets);
    // With no such layer player is negative, so the comparison is true for each index and the
    // whole row is ignored.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(kLossZoneLayer, layer, layer != player);
    if (player < 0) {
        Log::Warning("level: no layer is named '" + meets + "': the loss zones meet nothing");
        return false;
    }
    return true;
}

void AttachLossComponent(SceneObject& zone, const std::string& type) {
    if (type.empty()) return;
    const TypeRegistry& reg = TypeRegistry::Instance();
    if (!reg.Find(type)) {
        static std::set<std::string> reported;
        if (reported.insert(type).second)
            Log::Info("level: loss zones get no '" + type + "' (no such component type is registered)");
        return;
    }
    reg.Create(type, zone);
}

} // namespace ps
