#pragma once
// A collider's shape in its object's local space, before the object's scale. Physics builds its
// own shapes from it and the navigation bake turns it into triangles.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

// Triangles of a mesh collider. Each triangle's front (the side it collides on and, for the
// navigation bake, the walkable side) is where cross(b - a, c - a) points.
struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices; // three per triangle
};

enum class ShapeKind : uint8_t { Box, Sphere, Capsule, Mesh };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center{0};
    Vec3 halfExtents{0.5f}; // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2;       // capsule, caps included
    int axis = 1;           // capsule: 0 x, 1 y, 2 z
    const MeshData* mesh = nullptr;
    unsigned meshVersion = 0;

    bool operator==(const ShapeDesc&) const = default;
};

} // namespace ps
