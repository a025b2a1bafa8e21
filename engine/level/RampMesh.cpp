#include "engine/level/RampMesh.h"

namespace ps {

std::shared_ptr<const MeshData> RampMesh(const Vec3& size) {
    Vec3 h = size * 0.5f;
    auto m = std::make_shared<MeshData>();
    m->vertices = {
        {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, // 0 1: the low edge
        {-h.x, h.y, h.z},   {h.x, h.y, h.z},   // 2 3: the high edge
        {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  // 4 5: the foot of the back
    };
    const uint32_t faces[][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 3}, {4, 3, 2}, {0, 1, 5}, {0, 5, 4}, {0, 4, 2}, {1, 3, 5}};
    // The centroid of a convex solid lies inside: turn every face away from it.
    Vec3 inside = (m->vertices[0] + m->vertices[3] + m->vertices[4] + m->vertices[5]) * 0.25f;
    for (const auto& f : faces) {
        Vec3 a = m->vertices[f[0]], b = m->vertices[f[1]], c = m->vertices[f[2]];
        bool outward = glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside) > 0;
        m->indices.insert(m->indices.end(), {f[0], outward ? f[1] : f[2], outward ? f[2] : f[1]});
    }
    return m;
}

} // namespace ps
