#pragma once
// Shared procedural meshes: renderers asking for the same shape and size get the same mesh
// (a level of 500 equal crates holds one box). Entries live as long as someone uses them.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace ps {

enum class MeshShape : uint8_t { Box, Sphere, Capsule, Cylinder, Plane, Wedge, Custom };

struct MeshParams {
    MeshShape shape = MeshShape::Box;
    Vec3 size{1, 1, 1};  // Box, Wedge; Plane uses x and z
    float radius = 0.5f; // Sphere, Capsule, Cylinder
    float height = 2;    // Capsule (full height), Cylinder
    int segments = 12;   // around the axis
    int rings = 8;       // Sphere latitude bands; Capsule uses rings / 2 per cap
    float footShade = 0;
    float shadeHeight = 0;
    bool operator==(const MeshParams&) const = default;
};

class MeshCache {
public:
    // Null for MeshShape::Custom.
    static MeshPtr Get(const MeshParams& params);
    static size_t liveCount();
};

} // namespace ps
