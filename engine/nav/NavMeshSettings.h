#pragma once
// How a navigation mesh is baked. A scene sets them under "navMesh" in its settings:
//   "settings": {"navMesh": {"agentRadius": 0.5, "agentHeight": 2, "agentClimb": 0.4, "agentMaxSlope": 45}}
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ps {

struct NavMeshSettings {
    float agentRadius = 0.5f;   // walls are kept this far from the walkable area
    float agentHeight = 2;      // lowest ceiling an agent fits under
    float agentClimb = 0.4f;    // highest ledge an agent steps up
    float agentMaxSlope = 45;   // degrees
    float cellSize = 0;         // voxel size across; 0 picks agentRadius / 2
    float cellHeight = 0;       // voxel size up; 0 picks half the cell size
    float minRegionSize = 8;    // cells across: smaller islands are dropped
    uint32_t layerMask = 0xffffffffu; // layers of static colliders that are baked
    int maxAgents = 128;

    float EffectiveCellSize() const;
    float EffectiveCellHeight() const;
};

// Reads the fields present in `j` (an object; other values leave `out` unchanged). Unknown keys
// and wrong kinds are logged with `file` and skipped; false when anything was skipped.
bool ReadNavMeshSettings(const nlohmann::json& j, NavMeshSettings& out, const std::string& file = {});

} // namespace ps
