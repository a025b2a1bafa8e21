#pragma once
// What every shell wires the same way: the component types of every engine and game module, and
// the engine systems of a world.
namespace ps {
class World;
}

namespace ps::shell {

// Registers every engine and game component type with the type registry (once).
void RegisterAllTypes();
// Adds the engine systems (content, physics, navigation, animation, audio, tweens, UI events...).
void AddEngineSystems(World& world);

} // namespace ps::shell
