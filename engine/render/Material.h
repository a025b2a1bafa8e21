#pragma once
// How a mesh's surface looks: base colour, baked vertex colours, one procedural pattern, glow
// and a lighting switch. Patterns are computed in the shader from the mesh UVs (metres of the
// face) or from world position, so there are no texture files to author.
#include <cstdint>

#include "engine/core/Math.h"

namespace ps {

enum class TextureKind : uint8_t { None, Checker, Bricks, Planks, Noise, Stripes, Tiles };

struct Material {
    Color color{1, 1, 1, 1};    // alpha < 1 draws blended, after the opaque pass
    bool vertexColors = true;   // multiply by the mesh's baked colours (foot shading)
    TextureKind texture = TextureKind::None;
    float tileScale = 1;        // pattern repeats per metre
    float patternStrength = 0.25f; // how much darker the pattern's dark parts are (0..1)
    bool worldUv = false;       // pattern from world position: scaled level boxes tile evenly
    Color emissive{0, 0, 0, 1}; // added after lighting (rgb)
    bool unlit = false;         // colour as is, no light (fog still applies)

    bool operator==(const Material&) const = default;
    bool transparent() const { return color.a < 0.999f; }
};

} // namespace ps
