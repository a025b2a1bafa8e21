#include "engine/physics/PhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace ps {
namespace {

template <class T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>& b) {
    return b.Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("friction", &Collider::friction)
        .Field("bounciness", &Collider::bounciness);
}

} // namespace

void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Instance();

    r.Register<RigidBody>("RigidBody")
        .Field("mass", &RigidBody::mass)
        .Field("drag", &RigidBody::drag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("useGravity", &RigidBody::useGravity)
        .Field("isKinematic", &RigidBody::isKinematic)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("constraints", &RigidBody::constraints)
        .EnumField("collisionDetection", &RigidBody::collisionDetection, {"Discrete", "Continuous"});

    auto box = r.Register<BoxCollider>("BoxCollider");
    ColliderFields(box).Field("size", &BoxCollider::size);

    auto sphere = r.Register<SphereCollider>("SphereCollider");
    ColliderFields(sphere).Field("radius", &SphereCollider::radius);

    auto capsule = r.Register<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .EnumField("direction", &CapsuleCollider::direction, {"X", "Y", "Z"});

    // Its triangles come from code (the map builder); the file sets only the common fields.
    auto mesh = r.Register<MeshCollider>("MeshCollider");
    ColliderFields(mesh);

    auto mover = r.Register<CharacterMover>("CharacterMover");
    ColliderFields(mover)
        .Field("radius", &CharacterMover::radius)
        .Field("height", &CharacterMover::height)
        .Field("slopeLimit", &CharacterMover::slopeLimit)
        .Field("stepOffset", &CharacterMover::stepOffset)
        .Field("skinWidth", &CharacterMover::skinWidth)
        .Field("minMoveDistance", &CharacterMover::minMoveDistance);
}

} // namespace ps
