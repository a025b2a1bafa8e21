// Kept in its own file: the physics world's headers and the UI's cannot meet in one file yet
// (both declare ps::RaycastHit).
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

void AddPhysicsSystem(ps::World& world) { world.AddSystem<ps::PhysicsWorld>(); }
