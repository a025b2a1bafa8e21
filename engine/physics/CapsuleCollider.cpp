#include "engine/physics/CapsuleCollider.h"

#include <cmath>

namespace ps {

ShapeDesc CapsuleCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Capsule;
    d.center = center;
    d.radius = std::fabs(radius);
    d.height = std::fabs(height);
    d.axis = direction >= X && direction <= Z ? int(direction) : 1;
    return d;
}

} // namespace ps
