#pragma once
namespace ps::game {
// Registers the player's behaviours (controller, look, keyboard walker, desktop controls).
void RegisterCombatTypes();
} // namespace ps::game
