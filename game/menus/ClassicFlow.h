#pragma once
// Whether the player came through the classic menu: then the level's classic canvas takes the pause
// key and the gamepad's Start; in the panel flow the HUD's pause panel does. The classic menu sets it,
// the main panel clears it.
namespace ps::game::ClassicFlow {
inline bool on = false;
} // namespace ps::game::ClassicFlow
