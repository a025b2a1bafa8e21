#pragma once
// World-space triangles of a physics world's static colliders (for the navigation bake).
#include <vector>

#include "engine/core/Math.h"

namespace ps {

struct StaticGeometry {
    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> indices;    // three per triangle; front side where cross(b - a, c - a) points
    Vec3 min{0}, max{0};

    int vertexCount() const { return int(vertices.size() / 3); }
    int triangleCount() const { return int(indices.size() / 3); }
    bool empty() const { return indices.empty(); }
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c);
    int AddVertex(const Vec3& v);
};

} // namespace ps
