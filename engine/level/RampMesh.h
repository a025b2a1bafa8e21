#pragma once
// The solid of a ramp for physics and the navigation bake: a wedge filling `size`, centred on
// the origin, its slope rising from the bottom at -Z to the top at +Z, faces pointing outward.
#include <memory>

#include "engine/physics/ShapeDesc.h"

namespace ps {

std::shared_ptr<const MeshData> RampMesh(const Vec3& size);

} // namespace ps
