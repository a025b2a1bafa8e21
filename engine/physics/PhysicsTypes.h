#pragma once

namespace ps {

// Registers RigidBody, the colliders and CharacterMover for scene files. Safe to call twice.
void RegisterPhysicsTypes();

} // namespace ps
