/*
 * Describes a box to the physics code by its half extents and registers its size field.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/ColliderFields.h"

namespace ps {

ShapeDesc BoxCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center;
    // A negative edge counts by its length: (-2, 1, 1) gives (1, 0.5, 0.5).
    d.halfExtents = glm::abs(size) * 0.5f;
    return d;
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& b) {
    ColliderFields(b).Field("size", &BoxCollider::size);
}

} // namespace ps
