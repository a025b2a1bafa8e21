#pragma once
namespace ps {
// Registers the level's components, names the "Terrain" layer and installs the map build step.
void RegisterLevelTypes();
} // namespace ps
