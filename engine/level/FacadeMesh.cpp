/*
 * Turns a house box into flat rectangles that stand for doors, windows and shutters.
 * BuildFacadeMesh walks the four sides, divides each long enough one into columns and storeys, and
 * passes the parts of an opening to Quad, which appends four vertices and six indices to the one
 * mesh. The parts of an opening overlap, so their lifts decide which one shows in front. The same
 * seed gives the same doors and shutters.
 */
#include "engine/level/FacadeMesh.h"

#include <cmath>

namespace ps {

namespace {

constexpr float kWindowWidth = 0.72f, kWindowHeight = 1.1f, kSill = 0.95f;
constexpr float kShutterWidth = 0.36f;
constexpr float kDoorWidth = 1.0f, kDoorHeight = 2.0f;
constexpr float kMinFace = 2.0f;

struct Face {
    Vec3 normal, along; // outward normal and the direction along the wall
    float offset;       // centre to the face plane
    float length;
};

// A rectangle on a face: centre (u along the wall, v up from the foot), size, lifted `lift` off it.
void Quad(Mesh& m, const Face& f, float bottom, float u, float v, float w, float h, float lift, const Color& c) {
    Vec3 origin = f.normal * (f.offset + lift) + Vec3(0, bottom, 0);
    Vec3 du = f.along * (w * 0.5f), dv(0, h * 0.5f, 0);
    Vec3 centre = origin + f.along * u + Vec3(0, v, 0);
    Vec3 p[4] = {centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv};
    // Front where cross(b - a, c - a) points: outward.
    bool flip = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), f.normal) < 0;
    // Taken before the four pushes, so the indices below point at this rectangle's own corners.
    uint32_t base = uint32_t(m.vertices.size());
    uint32_t packed = PackColor(c);
    for (const Vec3& q : p) {
        Vertex vx;
        vx.position = q;
        vx.normal = f.normal;
        vx.uv = {glm::dot(q, f.along), q.y};
        vx.color = packed;
        m.vertices.push_back(vx);
    }
    const uint32_t order[6] = {0, 1, 2, 0, 2, 3};
    const uint32_t flipped[6] = {0, 2, 1, 0, 3, 2};
    for (uint32_t i : flip ? flipped : order) m.indices.push_back(base + i);
}

} // namespace

std::shared_ptr<Mesh> BuildFacadeMesh(const Vec3& size, const FacadeStyle& style, unsigned seed) {
    auto m = std::make_shared<Mesh>();
    Vec3 h = size * 0.5f;
    const Face faces[4] = {
        {{0, 0, 1}, {1, 0, 0}, h.z, size.x},
        {{0, 0, -1}, {-1, 0, 0}, h.z, size.x},
        {{1, 0, 0}, {0, 0, -1}, h.x, size.z},
        {{-1, 0, 0}, {0, 0, 1}, h.x, size.z},
    };
    // 0.4 m of the height is held back: a 6 m box gives 5.6 / 2.4 = 2.33, so two storeys at the
    // default height. A box too low for one storey gets an empty mesh.
    int storeys = int(std::floor((size.y - 0.4f) / style.storey));
    // An empty shutter list must not reach the modulo, which would divide by zero.
    Color shutter = style.shutters.empty() ? style.frame : style.shutters[seed % style.shutters.size()];
    for (int fi = 0; fi < 4; ++fi) {
        const Face& f = faces[fi];
        if (f.length < kMinFace) continue;
        int columns = std::max(1, int(f.length / 2.4f));
        float spacing = f.length / float(columns);
        // Each side reads the seed from three bits further on. With two columns the result is 0 to
        // 3, and 2 or 3 match no column, so that side has no door.
        int door = int((seed >> (fi * 3)) % unsigned(columns + 2)); // some sides have none
        for (int s = 0; s < storeys; ++s)
            for (int c = 0; c < columns; ++c) {
                float u = -f.length * 0.5f + spacing * (float(c) + 0.5f);
                if (s == 0 && c == door) {
                    Quad(*m, f, -h.y, u, kDoorHeight * 0.5f + 0.02f, kDoorWidth + 0.16f, kDoorHeight + 0.1f, 0.012f, style.frame);
                    Quad(*m, f, -h.y, u, kDoorHeight * 0.5f, kDoorWidth, kDoorHeight, 0.024f, style.door);
                    continue;
                }
                float v = float(s) * style.storey + kSill + kWindowHeight * 0.5f;
                Quad(*m, f, -h.y, u, v, kWindowWidth + 0.14f, kWindowHeight + 0.14f, 0.012f, style.frame);
                Quad(*m, f, -h.y, u, v, kWindowWidth, kWindowHeight, 0.024f, style.glass);
                // 0.61 m: the shutter's inner edge lands at 0.43 m, where the window frame's edge
                // is.
                float side = (kWindowWidth + kShutterWidth) * 0.5f + 0.07f;
                Quad(*m, f, -h.y, u - side, v, kShutterWidth, kWindowHeight + 0.1f, 0.02f, shutter);
                Quad(*m, f, -h.y, u + side, v, kShutterWidth, kWindowHeight + 0.1f, 0.02f, shutter);
            }
    }
    m->MarkChanged();
    return m;
}

} // namespace ps
