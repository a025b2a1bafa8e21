#pragma once
// Static level geometry from triangles made in code (the map builder). Triangle meshes collide
// only as static geometry: on a moving body they are skipped (logged).
#include <memory>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/physics/Collider.h"

namespace ps {

class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& b);

    void SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    const MeshData* mesh() const { return mesh_.get(); }
    ShapeDesc Describe() const override;

private:
    std::shared_ptr<const MeshData> mesh_;
    unsigned version_ = 0;
};

} // namespace ps
