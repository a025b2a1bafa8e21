/*
 * Describes a sphere by centre and radius for the shape builder, using the absolute radius so that
 * a negative one still works.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/physics/ColliderFields.h"

namespace ps {

ShapeDesc SphereCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center;
    d.radius = std::fabs(radius);
    return d;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& b) {
    ColliderFields(b).Field("radius", &SphereCollider::radius);
}

} // namespace ps
