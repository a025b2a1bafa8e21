#pragma once
// Renders effect and music recipes to mono sample buffers.
#include "tools/sfx/Mix.h"
#include "tools/sfx/Recipe.h"

#include <string>

namespace ps::sfx {

// Effects longer than this are cut: the game plays them as short one-shots.
constexpr double kMaxEffectSeconds = 1.5;

// `warning` is set (and rendering still succeeds) when the sound rings past the limit.
bool RenderSound(const SoundRecipe& sound, const Recipes& recipes, Mix& out, std::string& warning,
                 std::string& error);
// The result loops seamlessly: its last sample runs straight into its first.
bool RenderMusic(const MusicRecipe& music, const Recipes& recipes, Mix& out, std::string& error);

} // namespace ps::sfx
