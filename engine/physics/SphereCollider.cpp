#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace ps {

ShapeDesc SphereCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Sphere;
    d.center = center;
    d.radius = std::fabs(radius);
    return d;
}

} // namespace ps
