// Triangles of static colliders, in world space, for the navigation bake.
#include "engine/physics/StaticGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps {

using physics::ColliderProxy;

int StaticGeometry::AddVertex(const Vec3& v) {
    if (vertices.empty()) {
        min = max = v;
    } else {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    vertices.push_back(v.x);
    vertices.push_back(v.y);
    vertices.push_back(v.z);
    return vertexCount() - 1;
}

void StaticGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c) {
    indices.push_back(AddVertex(a));
    indices.push_back(AddVertex(b));
    indices.push_back(AddVertex(c));
}

namespace {

constexpr float kPi = 3.14159265358979f;

struct Frame {
    Vec3 origin;
    Quat rotation;
    Vec3 operator()(const Vec3& local) const { return origin + rotation * local; }
};

// A quad around `c` with outward normal cross(u, v); two triangles.
void Quad(StaticGeometry& g, const Frame& f, const Vec3& c, const Vec3& u, const Vec3& v) {
    const Vec3 a = f(c - u - v), b = f(c + u - v), cc = f(c + u + v), d = f(c - u + v);
    g.AddTriangle(a, b, cc);
    g.AddTriangle(a, cc, d);
}

void Box(StaticGeometry& g, const Frame& f, const Vec3& h) {
    const Vec3 x(h.x, 0, 0), y(0, h.y, 0), z(0, 0, h.z);
    Quad(g, f, y, z, x);   // top, normal +y
    Quad(g, f, -y, x, z);  // bottom, -y
    Quad(g, f, x, y, z);   // +x
    Quad(g, f, -x, z, y);  // -x
    Quad(g, f, z, x, y);   // +z
    Quad(g, f, -z, y, x);  // -z
}

// A low-poly capsule (a sphere when `half` is 0) along local y.
void Capsule(StaticGeometry& g, const Frame& f, float r, float half) {
    constexpr int kSeg = 8, kRings = 4; // latitude steps per hemisphere
    // Latitudes from the bottom pole up: the bottom hemisphere, then the top one; the equator
    // appears twice and the band between the two copies is the cylinder.
    std::vector<std::pair<float, float>> rings; // (radius, height)
    for (int i = 0; i <= kRings; ++i) {
        const float phi = -kPi / 2 + kPi / 2 * float(i) / float(kRings);
        rings.emplace_back(r * std::cos(phi), r * std::sin(phi) - half);
    }
    for (int i = 0; i <= kRings; ++i) {
        const float phi = kPi / 2 * float(i) / float(kRings);
        rings.emplace_back(r * std::cos(phi), r * std::sin(phi) + half);
    }
    auto at = [&](size_t ring, int seg) {
        const float theta = 2 * kPi * float(seg % kSeg) / float(kSeg);
        return f(Vec3(rings[ring].first * std::cos(theta), rings[ring].second, rings[ring].first * std::sin(theta)));
    };
    auto tri = [&](const Vec3& a, const Vec3& b, const Vec3& c) {
        if (glm::length(glm::cross(b - a, c - a)) > 1e-10f) g.AddTriangle(a, b, c);
    };
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (int s = 0; s < kSeg; ++s) {
            const Vec3 a = at(ring, s), b = at(ring, s + 1), c = at(ring + 1, s + 1), d = at(ring + 1, s);
            tri(a, d, c);
            tri(a, c, b);
        }
    }
}

} // namespace

StaticGeometry PhysicsWorld::CollectStaticGeometry(uint32_t layerMask) const {
    StaticGeometry g;
    for (const auto& p : impl_->colliders) {
        const ColliderProxy& cp = *p;
        const Collider& c = *cp.collider;
        if (c.isTrigger || cp.mover || cp.body || !cp.object) continue;
        const int layer = c.owner()->layer();
        if (!((layerMask >> layer) & 1u)) continue;
        // As the collider is now, even if physics has not ticked since it changed.
        const ShapeDesc d = c.Describe();
        const Transform& t = c.owner()->transform();
        const Vec3 s = t.lossyScale();
        const Frame f{t.position() + t.rotation() * (d.center * s), t.rotation()};
        const Vec3 as = glm::abs(s);
        switch (d.kind) {
        case ShapeKind::Box: Box(g, f, d.halfExtents * as); break;
        case ShapeKind::Sphere: Capsule(g, f, d.radius * std::max({as.x, as.y, as.z}), 0); break;
        case ShapeKind::Capsule: {
            const int a = d.axis;
            const float r = d.radius * std::max(as[(a + 1) % 3], as[(a + 2) % 3]);
            const float half = std::max(d.height * as[a] * 0.5f - r, 0.0f);
            Frame cf = f;
            if (a == 0) cf.rotation = f.rotation * AngleAxis(-90, Vec3(0, 0, 1));
            else if (a == 2) cf.rotation = f.rotation * AngleAxis(90, Vec3(1, 0, 0));
            Capsule(g, cf, r, half);
            break;
        }
        case ShapeKind::Mesh: {
            const MeshData* m = d.mesh;
            if (!m) break;
            for (size_t i = 0; i + 2 < m->indices.size(); i += 3)
                g.AddTriangle(f(m->vertices[m->indices[i]] * s), f(m->vertices[m->indices[i + 1]] * s),
                              f(m->vertices[m->indices[i + 2]] * s));
            break;
        }
        }
    }
    return g;
}

} // namespace ps
