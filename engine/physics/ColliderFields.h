#pragma once
// The fields every collider shares, for the colliders' descriptions.
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace ps {

template <class T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>& b) {
    return b.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

} // namespace ps
