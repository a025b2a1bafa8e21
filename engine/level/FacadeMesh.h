#pragma once
// Windows with shutters and the odd door on the four sides of a house box, as one flat-shaded
// mesh laid a hair in front of the walls (one extra renderer per house, no colliders).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace ps {

struct FacadeStyle {
    Color glass{0.17f, 0.2f, 0.23f, 1};
    Color frame{0.92f, 0.87f, 0.78f, 1};
    std::vector<Color> shutters{{0.25f, 0.42f, 0.3f, 1}};
    Color door{0.36f, 0.24f, 0.16f, 1};
    float storey = 2.4f; // metres per floor
};

// `size` is the house box (centred on the origin); `seed` varies shutters and doors per house.
std::shared_ptr<Mesh> BuildFacadeMesh(const Vec3& size, const FacadeStyle& style, unsigned seed);

} // namespace ps
