#pragma once
// Builds a scene's level while the scene loads: a scene whose settings name a map
// ({"map": "scene01a"}) gets that map's geometry and markers, and the object tagged "Player"
// is put on the map's player start (its authored height above the start is kept); the map's sky and
// fog, when it names them, go to every camera that draws a sky.
#include <string>

#include "engine/content/TypeRegistry.h"

namespace ps {

class SceneObject;
class World;

// Loads, builds and places the player; nullptr (with the faults logged) when the map is missing
// or malformed, in which case the scene loads without level geometry.
SceneObject* BuildLevelFromSettings(World& world, const Json& settings);

// Adds the build step to the scene loader (once per process).
void InstallLevelBuildStep();

} // namespace ps
