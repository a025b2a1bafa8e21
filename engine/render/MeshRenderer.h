#pragma once
// Draws a mesh with a material at its object's transform. The mesh is a shared procedural shape
// described by the public fields (rebuilt on activation or Refresh()), or one built in code and
// handed over with SetMesh(). The world matrix is cached and only recomputed when the
// transform's version changes.
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCache.h"

namespace ps {

class MeshRenderer : public Component {
public:
    static void Describe(TypeBuilder<MeshRenderer>& b);

    // Shape (ignored once SetMesh() gave a mesh built in code).
    MeshShape shape = MeshShape::Box;
    Vec3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 2;
    int segments = 12;
    int rings = 8;
    float footShade = 0;   // darker at the foot: 0..1
    float shadeHeight = 0; // metres over which the foot shading fades; 0 = whole mesh
    Vec3 offset{0, 0, 0};  // mesh placement in the object's local space (a figure's limb pivot)

    Material material;

    // A mesh made in code; null goes back to the procedural shape.
    void SetMesh(MeshPtr mesh);
    const MeshPtr& mesh() const { return mesh_; }
    // Rebuilds the procedural mesh after a change of the shape fields.
    void Refresh();

    // The cached placement (valid after UpdateMatrix()).
    const Mat4& worldMatrix() const { return world_; }
    const glm::mat3& normalMatrix() const { return normal_; }
    const Vec3& boundsCentre() const { return centre_; }
    float boundsRadius() const { return boundsRadius_; }
    // Recomputes the matrices if the transform changed since last time; true when it did.
    bool UpdateMatrix();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class RenderSystem;
    void InvalidateGathered();
    MeshPtr mesh_;
    bool custom_ = false;
    Mat4 world_{1.0f};
    glm::mat3 normal_{1.0f};
    Vec3 centre_{0, 0, 0};
    float boundsRadius_ = 0;
    unsigned seenVersion_ = ~0u;
    uint32_t seenMeshVersion_ = ~0u;
    const Mesh* seenMesh_ = nullptr;
    int slot_ = -1; // index in the render system's list
};

} // namespace ps
