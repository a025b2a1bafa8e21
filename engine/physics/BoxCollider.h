#pragma once
#include "engine/content/TypeFwd.h"
#include "engine/physics/Collider.h"

namespace ps {

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& b);

    Vec3 size{1, 1, 1}; // full edge lengths before the object's scale
    ShapeDesc Describe() const override;
};

} // namespace ps
