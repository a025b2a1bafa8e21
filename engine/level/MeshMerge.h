#pragma once
// Appending placed copies of meshes into one, so the decoration of a whole level (roofs,
// windows) is a couple of renderers instead of several per house.
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace ps {

// Adds `src` to `dst`, its vertices moved by `placement` (normals turned with it).
void AppendMesh(Mesh& dst, const Mesh& src, const Mat4& placement);

} // namespace ps
