/*
 * Copies one mesh into another, placing the vertices and renumbering the indices.
 */
#include "engine/level/MeshMerge.h"

namespace ps {

void AppendMesh(Mesh& dst, const Mesh& src, const Mat4& placement) {
    // The inverse transpose keeps normals perpendicular under uneven scaling; `placement` must be
    // invertible.
    glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    // Taken before vertices are added: with 10 already there, source index 2 becomes 12.
    uint32_t base = uint32_t(dst.vertices.size());
    dst.vertices.reserve(dst.vertices.size() + src.vertices.size());
    for (Vertex v : src.vertices) {
        v.position = Vec3(placement * Vec4(v.position, 1));
        v.normal = glm::normalize(turn * v.normal);
        dst.vertices.push_back(v);
    }
    dst.indices.reserve(dst.indices.size() + src.indices.size());
    for (uint32_t i : src.indices) dst.indices.push_back(base + i);
}

} // namespace ps
