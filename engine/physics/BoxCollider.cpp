#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace ps {

ShapeDesc BoxCollider::Describe() const {
    ShapeDesc d;
    d.kind = ShapeKind::Box;
    d.center = center;
    d.halfExtents = glm::abs(size) * 0.5f;
    return d;
}

} // namespace ps
