#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace ps {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    custom_ = mesh != nullptr;
    if (custom_) {
        mesh_ = std::move(mesh);
        seenVersion_ = ~0u;
        InvalidateGathered();
    } else {
        Refresh();
    }
}

void MeshRenderer::Refresh() {
    if (custom_) return;
    MeshParams p;
    p.shape = shape;
    p.size = size;
    p.radius = radius;
    p.height = height;
    p.segments = segments;
    p.rings = rings;
    p.footShade = footShade;
    p.shadeHeight = shadeHeight;
    mesh_ = MeshCache::Get(p);
    seenVersion_ = ~0u;
    InvalidateGathered();
}

// The gathered frame may hold the mesh this renderer just let go of.
void MeshRenderer::InvalidateGathered() {
    if (slot_ < 0) return;
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Invalidate();
}

bool MeshRenderer::UpdateMatrix() {
    const Transform& t = transform();
    const Mesh* m = mesh_.get();
    uint32_t mv = m ? m->version() : 0;
    if (t.version() == seenVersion_ && m == seenMesh_ && mv == seenMeshVersion_) return false;
    seenVersion_ = t.version();
    seenMesh_ = m;
    seenMeshVersion_ = mv;
    world_ = t.localToWorld();
    if (offset != Vec3(0)) world_ = glm::translate(world_, offset);
    normal_ = glm::transpose(glm::inverse(glm::mat3(world_)));
    if (m) {
        Vec3 lo = m->boundsMin(), hi = m->boundsMax();
        centre_ = Vec3(world_ * Vec4((lo + hi) * 0.5f, 1));
        Vec3 axisScale{glm::length(Vec3(world_[0])), glm::length(Vec3(world_[1])), glm::length(Vec3(world_[2]))};
        float maxScale = glm::max(axisScale.x, glm::max(axisScale.y, axisScale.z));
        boundsRadius_ = glm::length((hi - lo) * 0.5f) * maxScale;
    }
    return true;
}

void MeshRenderer::OnActivate() {
    if (!mesh_) Refresh();
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Add(this);
}

void MeshRenderer::OnDeactivate() {
    if (auto* rs = world().GetSystem<RenderSystem>()) rs->Remove(this);
}

} // namespace ps
