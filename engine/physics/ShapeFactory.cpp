// Bullet shapes from collider descriptions, with the object's scale baked in.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsInternal.h"

namespace ps::physics {

// Scale is left out because a Bullet transform holds only rotation and position; BuildShape puts
// the scale into the shape.
btTransform ObjectFrame(const Transform& t) {
    return btTransform(ToBt(t.rotation()), ToBt(t.position()));
}

btTransform ColliderFrame(const ColliderProxy& cp) {
    const Transform& t = cp.collider->owner()->transform();
    // A mover's capsule always stands upright, whatever way its object faces.
    if (cp.mover) return btTransform(btQuaternion::getIdentity(), ToBt(t.position() + cp.desc.center * cp.scale));
    const Quat r = t.rotation();
    // The centre is scaled first, then rotated. Centre (0, 1, 0) at scale 2, turned a quarter
    // about z, lands at (-2, 0, 0) from the object.
    const Vec3 p = t.position() + r * (cp.desc.center * cp.scale);
    return btTransform(ToBt(r), ToBt(p));
}

namespace {

// Bullet keeps a collision margin around convex shapes; on thin boxes it must stay inside.
void FitMargin(btCollisionShape& s, float smallestHalf) {
    // A half size of 0.05 gives a margin of 0.01. From 0.2 upwards the cap of 0.04 holds, and
    // below 0.005 the floor of 0.001 does.
    const float m = std::min(0.04f, 0.2f * smallestHalf);
    s.setMargin(std::max(m, 0.001f));
}

} // namespace

void BuildShape(ColliderProxy& cp) {
    // Freed from the user down: a mesh shape points into meshArray, which points into the two
    // vectors.
    cp.shape.reset();
    cp.meshArray.reset();
    cp.meshVertices.clear();
    cp.meshIndices.clear();
    const ShapeDesc& d = cp.desc;
    // Sizes must be positive, so a mirrored object counts by absolute scale. Mesh vertices below
    // use the signed scale and really are mirrored.
    const Vec3 s = glm::abs(cp.scale);
    switch (d.kind) {
    case ShapeKind::Box: {
        // The lower limit keeps a flat box from having no volume.
        Vec3 h = glm::max(d.halfExtents * s, Vec3(0.001f));
        auto box = std::make_unique<btBoxShape>(ToBt(h));
        float smallest = std::min({h.x, h.y, h.z});
        FitMargin(*box, smallest);
        cp.thickness = smallest;
        cp.shape = std::move(box);
        break;
    }
    case ShapeKind::Sphere: {
        // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 3, 2)
        // becomes 1.5.
        float r = std::max(d.radius * std::max({s.x, s.y, s.z}), 0.001f);
        cp.shape = std::make_unique<btSphereShape>(r);
        cp.thickness = r;
        break;
    }
    case ShapeKind::Capsule: {
        const int a = d.axis;
        const float along = s[a];
        // The two axes across the capsule: for axis 1 these are 2 and 0.
        const float across = std::max(s[(a + 1) % 3], s[(a + 2) % 3]);
        const float r = std::max(d.radius * across, 0.001f);
        // Bullet wants the length without the caps: height 2 with radius 0.5 leaves 1. A capsule
        // shorter than its caps gets 0 and becomes a sphere.
        const float cylinder = std::max(d.height * along - 2 * r, 0.0f);
        if (a == 0) cp.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (a == 2) cp.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        else cp.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        cp.thickness = r;
        break;
    }
    case ShapeKind::Mesh: {
        cp.thickness = 0;
        const MeshData* m = d.mesh;
        // Without a single full triangle an empty shape stands in, so cp.shape is still set.
        if (!m || m->indices.size() < 3) {
            cp.shape = std::make_unique<btEmptyShape>();
            break;
        }
        cp.meshVertices.reserve(m->vertices.size() * 3);
        for (const Vec3& v : m->vertices) {
            cp.meshVertices.push_back(v.x * cp.scale.x);
            cp.meshVertices.push_back(v.y * cp.scale.y);
            cp.meshVertices.push_back(v.z * cp.scale.z);
        }
        for (uint32_t i : m->indices) cp.meshIndices.push_back(int(i));
        // Bullet keeps these pointers and does not copy the data, so the vectors must be complete
        // here and stay unchanged while the shape lives. The division drops leftover indices: 7
        // give 2 triangles.
        cp.meshArray = std::make_unique<btTriangleIndexVertexArray>(
            int(cp.meshIndices.size() / 3), cp.meshIndices.data(), int(3 * sizeof(int)),
            int(m->vertices.size()), cp.meshVertices.data(), int(3 * sizeof(btScalar)));
        cp.shape = std::make_unique<btBvhTriangleMeshShape>(cp.meshArray.get(), true);
        break;
    }
    }
}

} // namespace ps::physics
