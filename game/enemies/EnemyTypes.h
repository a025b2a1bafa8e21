#pragma once
// Registers the enemies and the spawners with the type registry.
namespace ps::game {
void RegisterEnemyTypes();
}
