/*
 * Builds the meshes of trees, pillars and log piles from simple shapes, each appended to one mesh
 * through AppendMesh. Props stand on y = 0 around the origin. Variation comes only from bits of
 * the seed, so the same arguments give the same prop.
 */
#include "engine/level/PropMesh.h"

#include <cmath>

#include "engine/level/MeshMerge.h"
#include "engine/render/MeshShapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ps {

namespace {

constexpr float kPi = 3.14159265f;

Color Shade(const Color& c, float k) { return Color(c.r * k, c.g * k, c.b * k, c.a); }

// A faceted cone standing on its base at the origin, apex `height` up.
std::shared_ptr<Mesh> Cone(float radius, float height, int segments, const Color& color) {
    // Segments share no vertices, so each face keeps its own flat normal. Eight segments make 48
    // vertices and 16 triangles, base included.
    auto m = std::make_shared<Mesh>();
    const uint32_t packed = PackColor(color), under = PackColor(Shade(color, 0.6f));
    Vec3 apex(0, height, 0);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * float(i) / float(segments), a1 = 2 * kPi * float(i + 1) / float(segments);
        Vec3 p0(std::cos(a0) * radius, 0, std::sin(a0) * radius), p1(std::cos(a1) * radius, 0, std::sin(a1) * radius);
        // Side: outward is cross(apex - p0, p1 - p0) flipped as needed; base: facing down.
        Vec3 n = glm::normalize(glm::cross(p1 - p0, apex - p0));
        // The middle of the base edge points away from the axis, so a negative dot product means
        // the normal faces inward.
        if (glm::dot(n, (p0 + p1) * 0.5f) < 0) n = -n;
        uint32_t base = uint32_t(m->vertices.size());
        for (const Vec3& p : {p0, p1, apex}) m->vertices.push_back({p, n, {p.x + p.z, p.y}, packed});
        // The index order follows the normal, so that the winding and the lighting agree on which
        // side is outside.
        bool front = glm::dot(glm::cross(p1 - p0, apex - p0), n) > 0;
        m->indices.insert(m->indices.end(), {base, front ? base + 1 : base + 2, front ? base + 2 : base + 1});
        base = uint32_t(m->vertices.size());
        for (const Vec3& p : {p0, p1, Vec3(0)}) m->vertices.push_back({p, {0, -1, 0}, {p.x, p.z}, under});
        bool down = glm::cross(p1 - p0, Vec3(0) - p0).y < 0;
        m->indices.insert(m->indices.end(), {base, down ? base + 1 : base + 2, down ? base + 2 : base + 1});
    }
    return m;
}

Mat4 At(const Vec3& p) { return glm::translate(Mat4(1), p); }

// Maps one byte of the seed to 0..1. Different shifts read different bytes: seed 0x8000 gives 0 at
// shift 0 and about 0.5 at shift 8.
float Unit(unsigned seed, int shift) { return float((seed >> shift) & 255u) / 255.0f; }

} // namespace

std::shared_ptr<Mesh> TreeMesh(TreeShape shape, float height, const Color& trunk, const Color& leaves, unsigned seed) {
    auto m = std::make_shared<Mesh>();
    MeshStyle bark{trunk, 0.35f, 0};
    const float spin = Unit(seed, 0) * 360.0f;
    const Mat4 turn = glm::rotate(Mat4(1), glm::radians(spin), Vec3(0, 1, 0));
    switch (shape) {
    case TreeShape::Round: {
        float trunkH = height * 0.5f;
        AppendMesh(*m, *shapes::Cylinder(0.16f + height * 0.01f, trunkH, 7, bark), At({0, trunkH * 0.5f, 0}));
        // For a height of 4 the trunk is 2 and r runs from 1.04 to 1.24. The crown's centre sits
        // 0.75 r above the trunk, so the sphere overlaps its top.
        float r = height * (0.26f + 0.05f * Unit(seed, 8));
        MeshStyle crown{leaves, 0.3f, 0};
        AppendMesh(*m, *shapes::Sphere(r, 8, 6, crown), At({0, trunkH + r * 0.75f, 0}));
        MeshStyle side{Shade(leaves, 0.9f), 0.3f, 0};
        // The turn is applied after the offset, so it swings the side ball around the trunk
        // instead of spinning it in place.
        AppendMesh(*m, *shapes::Sphere(r * 0.7f, 7, 5, side), turn * At({r * 0.7f, trunkH + r * 0.35f, 0}));
        AppendMesh(*m, *shapes::Sphere(r * 0.6f, 7, 5, side), turn * At({-r * 0.5f, trunkH + r * 0.5f, r * 0.5f}));
        break;
    }
    case TreeShape::Pine: {
        float trunkH = height * 0.28f;
        // The extra 0.3 spreads to both ends, so the trunk reaches into the lowest cone and a
        // little below the ground.
        AppendMesh(*m, *shapes::Cylinder(0.14f + height * 0.01f, trunkH + 0.3f, 6, bark), At({0, trunkH * 0.5f, 0}));
        float y = trunkH, r = height * 0.3f;
        // Each cone starts at 0.48 of the one below, so they overlap. A height of 10 gives cones
        // of 4.2, 3.6 and 3.0 at 2.8, 4.8 and 6.5, with the tip near 9.5.
        for (int k = 0; k < 3; ++k) {
            float h = height * (0.42f - 0.06f * float(k));
            AppendMesh(*m, *Cone(r, h, 8, Shade(leaves, 0.85f + 0.08f * float(k))), turn * At({0, y, 0}));
            y += h * 0.48f;
            r *= 0.74f;
        }
        break;
    }
    case TreeShape::Palm: {
        // A curved trunk of three leaning pieces and a crown of drooping fronds.
        Vec3 at(0);
        // The lean adds up from piece to piece: 6 degrees gives 6, 12 and 18, which bends the
        // trunk.
        float piece = height / 3.0f, lean = 6 + 8 * Unit(seed, 8);
        for (int k = 0; k < 3; ++k) {
            // Read from the right: lift the piece onto its foot, lean it, move it to the end of
            // the previous one, then spin the whole tree.
            Mat4 p = turn * At(at) * glm::rotate(Mat4(1), glm::radians(lean * float(k + 1)), Vec3(0, 0, 1)) *
                     At({0, piece * 0.5f, 0});
            // Slightly longer than its share, so that the pieces overlap where the trunk bends.
            AppendMesh(*m, *shapes::Cylinder(0.2f - 0.03f * float(k), piece * 1.08f, 6, bark), p);
            // Follows the piece's upper end: leaning about Z takes +Y to (-sin, cos). The spin is
            // left out here because `turn` is applied outside.
            at += Vec3(-std::sin(glm::radians(lean * float(k + 1))) * piece, std::cos(glm::radians(lean * float(k + 1))) * piece, 0);
        }
        Mat4 top = turn * At(at);
        MeshStyle frond{leaves, 0.25f, 0};
        for (int k = 0; k < 7; ++k) {
            // The offset of 0.17 is just under half the frond's length of 0.36, so its inner end
            // reaches past the crown's centre while the outer end droops.
            Mat4 f = top * glm::rotate(Mat4(1), glm::radians(float(k) * 360.0f / 7.0f), Vec3(0, 1, 0)) *
                     glm::rotate(Mat4(1), glm::radians(-22.0f), Vec3(0, 0, 1)) * At({height * 0.17f, 0, 0});
            AppendMesh(*m, *shapes::Box({height * 0.36f, 0.06f, 0.55f}, frond), f);
        }
        AppendMesh(*m, *shapes::Sphere(0.32f, 6, 4, MeshStyle{Shade(trunk, 0.8f)}), top);
        break;
    }
    }
    return m;
}

// An odd seed gives a broken pillar. A whole one of height 3 splits into a plinth of 0.35, a shaft
// of 2.37 and a cap of 0.28.
std::shared_ptr<Mesh> PillarMesh(float height, float width, const Color& stone, unsigned seed) {
    auto m = std::make_shared<Mesh>();
    const bool broken = (seed & 1u) != 0;
    const float plinth = std::min(0.35f, height * 0.15f), cap = broken ? 0 : plinth * 0.8f;
    AppendMesh(*m, *shapes::Box({width, plinth, width}, MeshStyle{Shade(stone, 0.92f), 0.3f, 0}), At({0, plinth * 0.5f, 0}));
    float shaft = height - plinth - cap;
    // A broken shaft keeps 55 to 90 percent of its length.
    if (broken) shaft *= 0.55f + 0.35f * Unit(seed, 8);
    AppendMesh(*m, *shapes::Cylinder(width * 0.36f, shaft, 10, MeshStyle{stone, 0.25f, 0}),
               At({0, plinth + shaft * 0.5f, 0}));
    if (broken) {
        // A slanted stump top.
        Mat4 tilt = At({0, plinth + shaft, 0}) * glm::rotate(Mat4(1), glm::radians(18.0f), Vec3(1, 0, 0.4f));
        AppendMesh(*m, *shapes::Cylinder(width * 0.36f, 0.25f, 10, MeshStyle{Shade(stone, 0.85f)}), tilt);
    } else {
        AppendMesh(*m, *shapes::Box({width * 1.05f, cap, width * 1.05f}, MeshStyle{Shade(stone, 1.05f)}),
                   At({0, height - cap * 0.5f, 0}));
    }
    return m;
}

// Three logs touch in an equilateral triangle of side 2r, so the upper centre lies r * sqrt(3)
// above the lower ones. A radius of 0.3 gives about 1.12. Must agree with the placing in
// LogPileMesh.
float LogPileHeight(int count, float radius) { return count >= 3 ? radius * (2 + std::sqrt(3.0f)) : 2 * radius; }

// The logs lie along X. A count above 3 still gives three logs, as in LogPileHeight.
std::shared_ptr<Mesh> LogPileMesh(float length, int count, float radius, const Color& bark, const Color& cut) {
    auto m = std::make_shared<Mesh>();
    const Mat4 lie = glm::rotate(Mat4(1), glm::radians(90.0f), Vec3(0, 0, 1)); // +Y onto +X
    auto log = [&](float z, float y, float k) {
        AppendMesh(*m, *shapes::Cylinder(radius, length, 9, MeshStyle{Shade(bark, k), 0.2f, 0}), At({0, y, z}) * lie);
        // Pale cut ends, a hair outside the bark.
        for (float side : {-1.0f, 1.0f})
            AppendMesh(*m, *shapes::Cylinder(radius * 0.82f, 0.04f, 9, MeshStyle{cut}),
                       At({side * (length * 0.5f + 0.01f), y, z}) * lie);
    };
    if (count == 1) {
        log(0, radius, 1);
    } else {
        // Centres two radii apart, so the logs touch without overlapping.
        log(-radius, radius, 1);
        log(radius, radius, 0.9f);
        if (count >= 3) log(0, radius * (1 + std::sqrt(3.0f)), 1.05f);
    }
    return m;
}

} // namespace ps
