/*
 * Describes a capsule by radius, full height and axis, and registers those fields by name.
 */
#include "engine/physics/CapsuleCollider.h"

#include <cmath>

#include "engine/physics/ColliderFields.h"

namespace ps {

ShapeDesc CapsuleCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = std::fabs(radius);
    d.height = std::fabs(height);
    // A direction outside the enum falls back to 1, the Y axis.
    d.axis = direction >= X && direction <= Z ? int(direction) : 1;
    return d;
}

// The axis names are listed in the order of the enum's values.
void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& b) {
    ColliderFields(b)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .EnumField("direction", &CapsuleCollider::direction, {"X", "Y", "Z"});
}

} // namespace ps
