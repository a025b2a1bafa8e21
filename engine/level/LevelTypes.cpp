#include "engine/level/LevelTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/level/LevelBuildStep.h"
#include "engine/level/LevelMap.h"
#include "engine/level/MapBuilder.h"
#include "engine/physics/Physics.h"

namespace ps {

void RegisterLevelTypes() {
    TypeRegistry::Instance()
        .Register<LevelMap>("LevelMap")
        .Field("map", &LevelMap::map)
        .Field("cell", &LevelMap::cell)
        .Field("extent", &LevelMap::extent)
        .Field("boxes", &LevelMap::boxes);
    if (Physics::LayerToName(kTerrainLayer).empty()) Physics::SetLayerName(kTerrainLayer, kTerrainTag);
    InstallLevelBuildStep();
}

} // namespace ps
