#pragma once
namespace ps::game {
// Registers the virtual sticks and the web touch input with the type registry.
void RegisterGameInputTypes();
} // namespace ps::game
