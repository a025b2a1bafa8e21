#pragma once
#include "engine/content/TypeFwd.h"
#include "engine/physics/Collider.h"

namespace ps {

class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& b);

    float radius = 0.5f; // scaled by the largest axis of the object's scale
    ShapeDesc Describe() const override;
};

} // namespace ps
