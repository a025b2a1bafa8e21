#pragma once
#include "engine/physics/Collider.h"

namespace ps {

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1}; // full edge lengths before the object's scale
    ShapeDesc Describe() const override;
};

} // namespace ps
