#pragma once
// Registers the audio manager, the level's AudioEffect and the localisation behaviours with the type
// registry so scene and resource files can carry them. Needs the engine's audio types registered first.
namespace ps::game {

void RegisterUiTypes();

} // namespace ps::game
