/*
 * Exposes the level's map name, cell size, extent and piece count as fields to the type builder.
 */
#include "engine/level/LevelMap.h"

#include "engine/content/TypeRegistry.h"

namespace ps {

void LevelMap::Describe(TypeBuilder<LevelMap>& b) {
    b.Field("map", &LevelMap::map)
        .Field("cell", &LevelMap::cell)
        .Field("extent", &LevelMap::extent)
        .Field("boxes", &LevelMap::boxes);
}

} // namespace ps
