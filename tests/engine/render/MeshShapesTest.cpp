#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshCache.h"
#include "engine/render/MeshShapes.h"

namespace ps {
namespace {

struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    size_t triangles;
    Vec3 boundsMin, boundsMax;
    Vec3 inside; // a point inside the solid: every face looks away from it
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, FacesAreFlatOutwardAndConsistentlyWound) {
    const ShapeCase& c = GetParam();
    auto m = c.make();
    ASSERT_EQ(m->indices.size() % 3, 0u);
    EXPECT_EQ(m->triangleCount(), c.triangles);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(m->boundsMin()[k], c.boundsMin[k], 1e-4f);
        EXPECT_NEAR(m->boundsMax()[k], c.boundsMax[k], 1e-4f);
    }
    for (size_t t = 0; t < m->indices.size(); t += 3) {
        uint32_t ia = m->indices[t], ib = m->indices[t + 1], ic = m->indices[t + 2];
        ASSERT_LT(std::max({ia, ib, ic}), m->vertices.size());
        const Vertex &a = m->vertices[ia], &b = m->vertices[ib], &v = m->vertices[ic];
        EXPECT_NEAR(glm::length(a.normal), 1.0f, 1e-4f);
        // Hard edges: the three corners share the face normal.
        EXPECT_EQ(a.normal, b.normal);
        EXPECT_EQ(a.normal, v.normal);
        // The renderer's front face is cross(b - a, c - a) pointing along the normal.
        Vec3 n = glm::cross(b.position - a.position, v.position - a.position);
        EXPECT_GT(glm::dot(n, a.normal), 0) << "triangle " << t / 3 << " is wound backwards";
        Vec3 centroid = (a.position + b.position + v.position) / 3.0f;
        EXPECT_GT(glm::dot(a.normal, centroid - c.inside), 0) << "triangle " << t / 3 << " faces inwards";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"box", [] { return shapes::Box({2, 4, 6}); }, 12, {-1, -2, -3}, {1, 2, 3}, {0, 0, 0}},
        ShapeCase{"plane", [] { return shapes::Plane({10, 4}); }, 2, {-5, 0, -2}, {5, 0, 2}, {0, -1, 0}},
        // 12 segments x 8 rings: two pole fans of 12 triangles, 6 bands of 12 quads.
        ShapeCase{"sphere", [] { return shapes::Sphere(1, 12, 8); }, 12 * 2 + 12 * 6 * 2, {-1, -1, -1}, {1, 1, 1}, {0, 0, 0}},
        // 8 segments: two caps of 8 triangles, one band of 8 quads.
        ShapeCase{"cylinder", [] { return shapes::Cylinder(0.5f, 3, 8); }, 8 * 2 + 8 * 2, {-0.5f, -1.5f, -0.5f}, {0.5f, 1.5f, 0.5f}, {0, 0, 0}},
        // Capsule, 8 segments, 2 rings per cap: pole fans, one extra band per cap, the body.
        ShapeCase{"capsule", [] { return shapes::Capsule(0.5f, 2, 8, 2); }, 8 * 2 + 8 * 2 * 2 + 8 * 2, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, {0, 0, 0}},
        ShapeCase{"wedge", [] { return shapes::Wedge({2, 1, 4}); }, 2 + 2 + 2 + 1 + 1, {-1, -0.5f, -2}, {1, 0.5f, 2}, {0, -0.2f, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshStyleTest, FootShadeDarkensTheBottomOnly) {
    MeshStyle style;
    style.color = {1, 0.5f, 0.25f, 1};
    style.footShade = 0.5f;
    auto m = shapes::Box({1, 2, 1}, style);
    for (const Vertex& v : m->vertices) {
        Color c = UnpackColor(v.color);
        float expected = v.position.y < 0 ? 0.5f : 1.0f; // bottom corners half as bright
        EXPECT_NEAR(c.r, expected, 0.01f);
        EXPECT_NEAR(c.g, 0.5f * expected, 0.01f);
    }
}

TEST(MeshStyleTest, ShadeHeightLimitsTheGradient) {
    MeshStyle style;
    style.footShade = 0.4f;
    style.shadeHeight = 1; // a 4 m wall: only the lowest metre darkens
    auto m = shapes::Box({1, 4, 1}, style);
    for (const Vertex& v : m->vertices)
        if (v.position.y > 0) EXPECT_NEAR(UnpackColor(v.color).r, 1.0f, 0.01f);
        else EXPECT_NEAR(UnpackColor(v.color).r, 0.6f, 0.01f);
}

TEST(MeshCacheTest, SameParamsShareOneMeshUntilUnused) {
    Mesh::TrackReleases(true);
    MeshParams p;
    p.size = {3, 1, 1};
    MeshPtr a = MeshCache::Get(p), b = MeshCache::Get(p);
    EXPECT_EQ(a, b);
    p.size.x = 4;
    MeshPtr c = MeshCache::Get(p);
    EXPECT_NE(a, c);
    uint64_t id = c->id();
    c.reset();
    std::vector<uint64_t> released;
    Mesh::TakeReleased(released);
    EXPECT_NE(std::find(released.begin(), released.end(), id), released.end()); // the GPU copy can go
    Mesh::TrackReleases(false);
    p.shape = MeshShape::Custom;
    EXPECT_EQ(MeshCache::Get(p), nullptr);
}

} // namespace
} // namespace ps
