/*
 * Puts the physics components into the shared type registry, each under a string name that scene
 * files use to refer to it, so a changed string no longer matches scenes that were saved with the
 * old one.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace ps {

// Each type describes its own fields (Describe, next to the class).
void RegisterPhysicsTypes() {
    auto& r = TypeRegistry::Instance();
    r.Register<RigidBody>("RigidBody");
    r.Register<BoxCollider>("BoxCollider");
    r.Register<SphereCollider>("SphereCollider");
    r.Register<CapsuleCollider>("CapsuleCollider");
    r.Register<MeshCollider>("MeshCollider");
    r.Register<CharacterMover>("CharacterMover");
}

} // namespace ps
