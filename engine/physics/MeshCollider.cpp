#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderFields.h"

namespace ps {

void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    auto m = std::make_shared<MeshData>();
    m->vertices = std::move(vertices);
    m->indices = std::move(indices);
    SetMesh(std::shared_ptr<const MeshData>(std::move(m)));
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    if (mesh) {
        // A bad index would read past the vertex list inside the collision code: refuse the mesh.
        const size_t n = mesh->vertices.size();
        bool ok = mesh->indices.size() % 3 == 0;
        for (uint32_t i : mesh->indices) ok = ok && i < n;
        if (!ok) {
            Log::Error("MeshCollider on " + (owner() ? owner()->name() : std::string("?")) +
                       ": indices must come in threes and stay below the vertex count; mesh ignored");
            mesh = nullptr;
        }
    }
    mesh_ = std::move(mesh);
    ++version_; // physics rebuilds the shape before its next tick
}

ShapeDesc MeshCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Mesh;
    d.center = center;
    d.mesh = mesh_.get();
    d.meshVersion = version_;
    return d;
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& b) {
    // Its triangles come from code (the map builder); the file sets only the common fields.
    ColliderFields(b);
}

} // namespace ps
