/*
 * Start-up hook for the level code: makes its component known to the registry, prepares two
 * physics layers and hooks map building into scene loading.
 */
#include "engine/level/LevelTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/level/LevelBuildStep.h"
#include "engine/level/LevelMap.h"
#include "engine/level/LossZone.h"
#include "engine/level/MapBuilder.h"
#include "engine/physics/Physics.h"

namespace ps {

void RegisterLevelTypes() {
    TypeRegistry::Instance().Register<LevelMap>("LevelMap"); // described next to the class
    // A name given earlier stays, as only an empty one is filled in.
    if (Physics::LayerToName(kTerrainLayer).empty()) Physics::SetLayerName(kTerrainLayer, kTerrainTag);
    if (Physics::LayerToName(kLossZoneLayer).empty()) Physics::SetLayerName(kLossZoneLayer, kLossZoneTag);
    InstallLevelBuildStep();
}

} // namespace ps
