/*
 * Hands out one shared mesh per distinct set of parameters. Get scans the list for an exact match
 * and calls Build when none is alive; the list holds weak pointers, so the callers' shared
 * pointers alone decide how long a mesh lives.
 */
#include "engine/render/MeshCache.h"

#include <algorithm>
#include <vector>

#include "engine/render/MeshShapes.h"

namespace ps {
namespace {
struct Entry {
    MeshParams params;
    std::weak_ptr<const Mesh> mesh;
};
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

MeshPtr Build(const MeshParams& p) {
    MeshStyle style;
    style.footShade = p.footShade;
    style.shadeHeight = p.shadeHeight;
    switch (p.shape) {
    case MeshShape::Box: return shapes::Box(p.size, style);
    case MeshShape::Sphere: return shapes::Sphere(p.radius, p.segments, p.rings, style);
    case MeshShape::Capsule:
        // The rings are split between both caps: 8 gives 4 per cap, while 1 would halve to 0 and
        // is raised to 1.
        return shapes::Capsule(p.radius, p.height, p.segments, std::max(p.rings / 2, 1), style);
    case MeshShape::Cylinder: return shapes::Cylinder(p.radius, p.height, p.segments, style);
    case MeshShape::Plane: return shapes::Plane({p.size.x, p.size.z}, style);
    case MeshShape::Wedge: return shapes::Wedge(p.size, style);
    case MeshShape::Custom: break;
    }
    return nullptr;
}
} // namespace

MeshPtr MeshCache::Get(const MeshParams& params) {
    if (params.shape == MeshShape::Custom) return nullptr;
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->mesh.expired()) {
            // Dead entries are swept as the scan passes them, up to the match; erase returns the
            // next entry, so the iterator is not advanced again.
            it = entries.erase(it);
            continue;
        }
        if (it->params == params) return it->mesh.lock();
        ++it;
    }
    MeshPtr mesh = Build(params);
    entries.push_back({params, mesh});
    return mesh;
}

size_t MeshCache::liveCount() {
    return size_t(std::count_if(Entries().begin(), Entries().end(), [](const Entry& e) { return !e.mesh.expired(); }));
}

} // namespace ps
