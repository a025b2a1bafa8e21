#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ps {
namespace {

// Collects flat faces; each face gets its own vertices and the normal of its plane. The winding
// is fixed from an outward hint (the faces of these convex shapes point away from the centre),
// so shape code lists corners in whatever order is natural.
class FaceBuilder {
public:
    explicit FaceBuilder(Mesh& m) : m_(m) {}

    void Face(std::initializer_list<Vec3> corners, const Vec3& centre) {
        const Vec3* p = corners.begin();
        int n = int(corners.size());
        Vec3 centroid(0);
        for (int i = 0; i < n; ++i) centroid += p[i];
        centroid /= float(n);
        Vec3 normal = Normal(p, n);
        if (glm::dot(normal, normal) < 1e-12f) return; // degenerate sliver
        bool flip = glm::dot(normal, centroid - centre) < 0;
        if (flip) normal = -normal;
        Vec3 u, v;
        PlaneAxes(normal, u, v);
        uint32_t base = uint32_t(m_.vertices.size());
        for (int i = 0; i < n; ++i) {
            Vertex vx;
            vx.position = p[i];
            vx.normal = normal;
            vx.uv = {glm::dot(p[i], u), glm::dot(p[i], v)};
            m_.vertices.push_back(vx);
        }
        for (int i = 1; i + 1 < n; ++i) {
            m_.indices.push_back(base);
            // Outward normal = cross(b - a, c - a): the renderer treats that order as front.
            if (flip) {
                m_.indices.push_back(base + uint32_t(i + 1));
                m_.indices.push_back(base + uint32_t(i));
            } else {
                m_.indices.push_back(base + uint32_t(i));
                m_.indices.push_back(base + uint32_t(i + 1));
            }
        }
    }

private:
    static Vec3 Normal(const Vec3* p, int n) {
        // Newell's method: robust for any planar polygon, whatever corner is nearly collinear.
        Vec3 acc(0);
        for (int i = 0; i < n; ++i) {
            const Vec3& a = p[i];
            const Vec3& b = p[(i + 1) % n];
            acc.x += (a.y - b.y) * (a.z + b.z);
            acc.y += (a.z - b.z) * (a.x + b.x);
            acc.z += (a.x - b.x) * (a.y + b.y);
        }
        // Newell gives the normal of a counter-clockwise loop in a right-handed sense; the sign is
        // settled by the outward hint anyway.
        float len = glm::length(acc);
        return len > 1e-9f ? acc / len : Vec3(0);
    }
    // Texture axes on the face plane: right and up as seen looking at the face.
    static void PlaneAxes(const Vec3& n, Vec3& u, Vec3& v) {
        Vec3 a = glm::abs(n);
        if (a.y >= a.x && a.y >= a.z) {
            u = {1, 0, 0};
            v = {0, 0, 1};
        } else if (a.x >= a.z) {
            u = {0, 0, n.x > 0 ? -1.0f : 1.0f};
            v = {0, 1, 0};
        } else {
            u = {n.z > 0 ? 1.0f : -1.0f, 0, 0};
            v = {0, 1, 0};
        }
    }
    Mesh& m_;
};

// A surface of revolution about +Y from a profile of (radius, y) points listed bottom to top.
void Revolve(Mesh& m, const std::vector<Vec2>& profile, int segments) {
    FaceBuilder fb(m);
    segments = std::max(segments, 3);
    float midY = (profile.front().y + profile.back().y) * 0.5f;
    Vec3 centre(0, midY, 0);
    auto at = [&](const Vec2& pr, int s) {
        float a = float(s % segments) / float(segments) * 6.2831853f;
        return Vec3(std::cos(a) * pr.x, pr.y, std::sin(a) * pr.x);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2& lo = profile[i];
        const Vec2& hi = profile[i + 1];
        if (lo.x <= 0 && hi.x <= 0) continue;
        for (int s = 0; s < segments; ++s) {
            Vec3 a = at(lo, s), b = at(lo, s + 1), c = at(hi, s + 1), d = at(hi, s);
            if (lo.x <= 0) fb.Face({a, c, d}, centre);
            else if (hi.x <= 0) fb.Face({a, b, c}, centre);
            else fb.Face({a, b, c, d}, centre);
        }
    }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m, const MeshStyle& style) {
    m->MarkChanged(); // bounds first: the gradient reads them
    ApplyStyle(*m, style);
    return m;
}

} // namespace

void ApplyStyle(Mesh& mesh, const MeshStyle& style) {
    float minY = mesh.boundsMin().y, maxY = mesh.boundsMax().y;
    float span = style.shadeHeight > 0 ? style.shadeHeight : (maxY - minY);
    for (Vertex& v : mesh.vertices) {
        float shade = 1;
        if (style.footShade > 0 && span > 1e-6f) {
            float t = std::clamp((v.position.y - minY) / span, 0.0f, 1.0f);
            shade = 1 - style.footShade * (1 - t);
        }
        v.color = PackColor({style.color.r * shade, style.color.g * shade, style.color.b * shade, style.color.a});
    }
    mesh.MarkChanged();
}

namespace shapes {

std::shared_ptr<Mesh> Box(const Vec3& size, const MeshStyle& style) {
    auto m = std::make_shared<Mesh>();
    FaceBuilder fb(*m);
    Vec3 h = size * 0.5f;
    auto P = [&](float x, float y, float z) { return Vec3(x * h.x, y * h.y, z * h.z); };
    Vec3 c(0);
    fb.Face({P(-1, -1, 1), P(1, -1, 1), P(1, 1, 1), P(-1, 1, 1)}, c);       // +Z
    fb.Face({P(-1, -1, -1), P(1, -1, -1), P(1, 1, -1), P(-1, 1, -1)}, c);   // -Z
    fb.Face({P(1, -1, -1), P(1, -1, 1), P(1, 1, 1), P(1, 1, -1)}, c);       // +X
    fb.Face({P(-1, -1, -1), P(-1, -1, 1), P(-1, 1, 1), P(-1, 1, -1)}, c);   // -X
    fb.Face({P(-1, 1, -1), P(1, 1, -1), P(1, 1, 1), P(-1, 1, 1)}, c);       // +Y
    fb.Face({P(-1, -1, -1), P(1, -1, -1), P(1, -1, 1), P(-1, -1, 1)}, c);   // -Y
    return Finish(m, style);
}

std::shared_ptr<Mesh> Plane(const Vec2& size, const MeshStyle& style) {
    auto m = std::make_shared<Mesh>();
    FaceBuilder fb(*m);
    Vec2 h = size * 0.5f;
    fb.Face({{-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}}, Vec3(0, -1, 0));
    return Finish(m, style);
}

std::shared_ptr<Mesh> Sphere(float radius, int segments, int rings, const MeshStyle& style) {
    auto m = std::make_shared<Mesh>();
    rings = std::max(rings, 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        float a = -1.5707963f + 3.1415927f * float(i) / float(rings);
        profile.push_back({i == 0 || i == rings ? 0.0f : std::cos(a) * radius, std::sin(a) * radius});
    }
    Revolve(*m, profile, segments);
    return Finish(m, style);
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments, const MeshStyle& style) {
    auto m = std::make_shared<Mesh>();
    float h = height * 0.5f;
    Revolve(*m, {{0, -h}, {radius, -h}, {radius, h}, {0, h}}, segments);
    return Finish(m, style);
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments, int capRings, const MeshStyle& style) {
    auto m = std::make_shared<Mesh>();
    capRings = std::max(capRings, 1);
    float half = std::max(height * 0.5f - radius, 0.0f); // half length of the straight part
    std::vector<Vec2> profile;
    for (int i = 0; i <= capRings; ++i) { // bottom cap, pole up to the equator
        float a = -1.5707963f + 1.5707963f * float(i) / float(capRings);
        profile.push_back({i == 0 ? 0.0f : std::cos(a) * radius, std::sin(a) * radius - half});
    }
    for (int i = 0; i <= capRings; ++i) { // top cap, equator up to the pole
        float a = 1.5707963f * float(i) / float(capRings);
        profile.push_back({i == capRings ? 0.0f : std::cos(a) * radius, std::sin(a) * radius + half});
    }
    Revolve(*m, profile, segments);
    return Finish(m, style);
}

std::shared_ptr<Mesh> Wedge(const Vec3& size, const MeshStyle& style) {
    auto m = std::make_shared<Mesh>();
    FaceBuilder fb(*m);
    Vec3 h = size * 0.5f;
    Vec3 c(0, -h.y * 0.33f, h.z * 0.33f); // inside the solid, so every face's hint is outward
    Vec3 b0(-h.x, -h.y, -h.z), b1(h.x, -h.y, -h.z), b2(h.x, -h.y, h.z), b3(-h.x, -h.y, h.z);
    Vec3 t2(h.x, h.y, h.z), t3(-h.x, h.y, h.z);
    fb.Face({b0, b1, b2, b3}, c); // bottom
    fb.Face({b3, b2, t2, t3}, c); // tall back face at +Z
    fb.Face({b0, b1, t2, t3}, c); // slope
    fb.Face({b1, b2, t2}, c);     // +X side
    fb.Face({b0, b3, t3}, c);     // -X side
    return Finish(m, style);
}

} // namespace shapes
} // namespace ps
