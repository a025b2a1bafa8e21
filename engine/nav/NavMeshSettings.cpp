/*
 * Derives the voxel sizes left at 0 and reads the settings from JSON. Reading goes key by key: a
 * bad value is logged and its field keeps what it had, while the remaining keys are still applied.
 * A false result therefore does not mean that nothing changed.
 */
#include "engine/nav/NavMeshSettings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ps {

// The default radius 0.5 gives 0.25. The floor of 0.05 keeps a tiny agent from asking for an
// enormous grid: radius 0.01 gives 0.05, not 0.005.
float NavMeshSettings::EffectiveCellSize() const {
    return cellSize > 0 ? cellSize : std::max(agentRadius * 0.5f, 0.05f);
}

// Follows the effective cell size, so setting only cellSize to 0.3 gives a height of 0.15.
float NavMeshSettings::EffectiveCellHeight() const {
    return cellHeight > 0 ? cellHeight : EffectiveCellSize() * 0.5f;
}

bool ReadNavMeshSettings(const nlohmann::json& j, NavMeshSettings& out, const std::string& file) {
    if (!j.is_object()) {
        Log::Error(file + ": navMesh settings must be an object");
        return false;
    }
    bool ok = true;
    const std::string where = file.empty() ? std::string("navMesh") : file + ": navMesh";
    // The minimum itself is allowed, which lets the cell sizes be set to 0 for automatic. Writing
    // the test as a negated >= also rejects NaN.
    auto positive = [&](const char* key, float& field, float min) {
        const auto& v = j[key];
        if (!v.is_number() || !(v.get<float>() >= min)) {
            Log::Error(fmt::format("{}.{} must be a number of at least {}", where, key, min));
            ok = false;
            return;
        }
        field = v.get<float>();
    };
    for (const auto& [key, value] : j.items()) {
        if (key == "agentRadius") positive("agentRadius", out.agentRadius, 0.01f);
        else if (key == "agentHeight") positive("agentHeight", out.agentHeight, 0.05f);
        else if (key == "agentClimb") positive("agentClimb", out.agentClimb, 0);
        else if (key == "agentMaxSlope") {
            positive("agentMaxSlope", out.agentMaxSlope, 0);
            // Steeper values are lowered without a message and do not count as an error: 95
            // becomes 89.
            out.agentMaxSlope = std::min(out.agentMaxSlope, 89.0f);
        } else if (key == "cellSize") positive("cellSize", out.cellSize, 0);
        else if (key == "cellHeight") positive("cellHeight", out.cellHeight, 0);
        else if (key == "minRegionSize") positive("minRegionSize", out.minRegionSize, 0);
        else if (key == "layerMask") {
            // Going through 64 bits lets 4294967295 fit, and -1 turns into the mask with all 32
            // bits set.
            if (value.is_number_unsigned() || value.is_number_integer()) out.layerMask = uint32_t(value.get<int64_t>());
            else {
                Log::Error(where + ".layerMask must be a whole number");
                ok = false;
            }
        } else if (key == "maxAgents") {
            // A value written as 128.0 is a float to the JSON library and is rejected.
            if (value.is_number_integer() && value.get<int>() > 0 && value.get<int>() <= 4096) out.maxAgents = value.get<int>();
            else {
                Log::Error(where + ".maxAgents must be a whole number from 1 to 4096");
                ok = false;
            }
        } else {
            Log::Warning(where + ": unknown key '" + key + "' skipped");
            ok = false;
        }
    }
    return ok;
}

} // namespace ps
