#pragma once
// Procedural low-poly shapes with hard edges (per-face normals) and UVs in metres of the face
// plane, so a tiled texture keeps its scale whatever the size. All are centred on the origin
// except the plane, which lies at y = 0 facing up. Axis shapes stand along +Y.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace ps {

// Baked vertex colour: a tint, and a vertical gradient that darkens the foot of a shape
// (cheap contact shading for walls and props).
struct MeshStyle {
    Color color{1, 1, 1, 1};
    float footShade = 0;    // 0 = none, 0.4 = the bottom is 40% darker than the top
    float shadeHeight = 0;  // height over which the gradient fades out; 0 = the whole shape
};

namespace shapes {
std::shared_ptr<Mesh> Box(const Vec3& size, const MeshStyle& style = {});
std::shared_ptr<Mesh> Plane(const Vec2& size, const MeshStyle& style = {});
std::shared_ptr<Mesh> Sphere(float radius, int segments = 12, int rings = 8, const MeshStyle& style = {});
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 12, const MeshStyle& style = {});
// `height` is the full height, caps included (at least 2 * radius).
std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 12, int capRings = 3,
                              const MeshStyle& style = {});
// A ramp filling the box `size`: its slope rises from the bottom at -Z to the top at +Z.
std::shared_ptr<Mesh> Wedge(const Vec3& size, const MeshStyle& style = {});
} // namespace shapes

// Applies a style's colour and foot gradient to every vertex (used by the shapes; handy for
// meshes built in code).
void ApplyStyle(Mesh& mesh, const MeshStyle& style);

} // namespace ps
