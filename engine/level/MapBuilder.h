#pragma once
// Turns a parsed map into scene objects:
//   Level (LevelMap)
//     Floors/Floor_<n>, Walls/Wall_<n>, Crates/Crate_<n>, Ramps/Ramp_<n>:
//        static colliders with renderers, tagged and layered "Terrain"; equal neighbouring
//        cells are merged into one box
//     Walls/Roofs, Walls/Facades: every house's roof and windows, one mesh each for the level
//     SpawnNodes (tag "WPPathfinder")/SpawnNode<n>    spawn positions, tag "SpawnNode"
//     WaypointPathfinder/Waypoint<n>                  patrol and hiding places, tag "Waypoint"
//     PickupSpots/PickupSpot<n>                       pickup places, tag "PickupSpot"
//     PatrolPoints/PatrolPoint<n>                     the boss's rounds, tag "PatrolPoint"
//     PlayerStart (tag "PlayerStart"), BossStart (tag "BossStart")
//     Props/Tree_<n>, Pillar_<n>, Log_<n>: box colliders ("Terrain"); Props/Trees, Pillars, Logs:
//        one mesh per kind
//     Water/Bed_<n> (terrain), Water/Surface (one mesh), Water/LossZone_<n>: triggers tagged
//        "LossZone" on the loss-zone layer (LossZone.h), with the map's loss component
// Markers are empty objects (only their placement counts), numbered in reading order (north row
// first, west to east).
#include "engine/level/MapLayout.h"
#include "engine/level/MapPalette.h"

namespace ps {

class SceneObject;
class World;

inline constexpr int kTerrainLayer = 8;
inline constexpr const char* kTerrainTag = "Terrain";

class MapBuilder {
public:
    // Builds the level under a new root object "Level" and returns it.
    static SceneObject* Build(World& world, const MapLayout& map, const MapPalette& palette);
};

} // namespace ps
