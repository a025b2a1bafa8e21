#pragma once
#include "engine/content/TypeFwd.h"
#include "engine/physics/Collider.h"

namespace ps {

class CapsuleCollider : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& b);

    enum Axis { X = 0, Y = 1, Z = 2 };
    float radius = 0.5f;
    float height = 2;   // end to end, caps included; below 2 * radius it is a sphere
    Axis direction = Y; // the local axis the capsule runs along
    ShapeDesc Describe() const override;
};

} // namespace ps
