#pragma once
namespace ps::game {
// Registers the virtual sticks with the type registry.
void RegisterGameInputTypes();
} // namespace ps::game
