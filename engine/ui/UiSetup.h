#pragma once
// Adds the systems the UI needs to a world, each only when missing: input (applied first each
// frame), tweens, the UI layout and the pointer event system. For shells and tests; call it
// before the first frame.
namespace ps {

class World;
void InstallUiSystems(World& world);

} // namespace ps
