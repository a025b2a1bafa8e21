#pragma once
// The level's props as flat-shaded, vertex-coloured meshes centred on their foot point (trees,
// pillars) or on the middle of their bottom (log piles). The builder appends every prop of a kind
// into one mesh and gives each a plain box collider.
#include <memory>

#include "engine/core/Math.h"
#include "engine/level/MapLayout.h"
#include "engine/render/Mesh.h"

namespace ps {

// A tree `height` metres tall; `seed` varies its lean, proportions and the leaves' turn.
std::shared_ptr<Mesh> TreeMesh(TreeShape shape, float height, const Color& trunk, const Color& leaves, unsigned seed);

// A round column on a square plinth under a square cap, `width` across the plinth. An odd seed
// breaks the top off (no cap, a slanted stump): ruins.
std::shared_ptr<Mesh> PillarMesh(float height, float width, const Color& stone, unsigned seed);

// `count` logs (1 to 3: one, two side by side, or two with one on top) of `length` along +X.
std::shared_ptr<Mesh> LogPileMesh(float length, int count, float radius, const Color& bark, const Color& cut);

// Height of a log pile of `count` logs of `radius`.
float LogPileHeight(int count, float radius);

} // namespace ps
