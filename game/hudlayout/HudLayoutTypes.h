#pragma once

namespace ps::game {

// The HUD layout editor, its applier on the HUD resources, and the aim assist.
void RegisterHudLayoutTypes();

} // namespace ps::game
