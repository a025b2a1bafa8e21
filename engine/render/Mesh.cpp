/*
 * Gives meshes their ids, keeps bounds and version in step with edits, and collects the ids of
 * destroyed meshes for a backend to take. The id list is shared by all meshes and filled only
 * while g_tracking is above zero.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace ps {
namespace {
uint64_t g_nextId = 1;
int g_tracking = 0;
std::vector<uint64_t>& Released() {
    static std::vector<uint64_t> ids;
    return ids;
}
uint32_t ToByte(float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
} // namespace

uint32_t PackColor(const Color& c) {
    // The colour (1, 0.5, 0, 1) becomes bytes 255, 128, 0, 255, which is 0xff0080ff.
    return ToByte(c.r) | (ToByte(c.g) << 8) | (ToByte(c.b) << 16) | (ToByte(c.a) << 24);
}

Color UnpackColor(uint32_t v) {
    return {float(v & 255) / 255.0f, float((v >> 8) & 255) / 255.0f, float((v >> 16) & 255) / 255.0f,
            float(v >> 24) / 255.0f};
}

Mesh::Mesh() : id_(g_nextId++) {}

Mesh::~Mesh() {
    if (g_tracking > 0) Released().push_back(id_);
}

void Mesh::TrackReleases(bool on) {
    g_tracking += on ? 1 : -1;
    if (g_tracking <= 0) {
        g_tracking = 0;
        Released().clear();
    }
}

void Mesh::MarkChanged() {
    ++version_;
    if (vertices.empty()) {
        min_ = max_ = Vec3(0);
        return;
    }
    // Starting from a real vertex keeps the origin out of the bounds of a mesh built away from it.
    min_ = max_ = vertices[0].position;
    for (const Vertex& v : vertices) {
        min_ = glm::min(min_, v.position);
        max_ = glm::max(max_, v.position);
    }
}

void Mesh::TakeReleased(std::vector<uint64_t>& out) {
    out.insert(out.end(), Released().begin(), Released().end());
    Released().clear();
}

} // namespace ps
