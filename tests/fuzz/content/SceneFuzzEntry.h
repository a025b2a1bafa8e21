#pragma once
// One fuzz input fed to the scene and template reader. The input is a scene file followed by up to
// eight templates, the parts separated by lines of "----": part 1 is the template "Fuzz/T1", part 2
// "Fuzz/T2" and so on, so the scene and the templates can place each other with {"prefab": "Fuzz/T2"}.
// The scene is parsed and loaded into a fresh world, every template is instantiated on its own, and
// every loaded object is written back to JSON.
#include <cstddef>
#include <cstdint>

namespace ps::fuzz {

int FeedScene(const std::uint8_t* data, std::size_t size);

} // namespace ps::fuzz
