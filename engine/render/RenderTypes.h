#pragma once
// Lets scene files carry the render components. Call once at start-up.
//
//   {"type": "MeshRenderer", "shape": "Box", "size": [2, 3, 0.2], "footShade": 0.35,
//    "material": {"color": "#d9b38c", "texture": "Bricks", "tileScale": 2, "worldUv": true}}
//   {"type": "Camera", "fieldOfView": 60, "fogStart": 20, "fogEnd": 120, "skyTop": "#5b8fd6"}
//   {"type": "Light", "lightType": "Directional", "color": "#fff4e0", "intensity": 1.1,
//    "ambient": "#6a7282"}
namespace ps {

void RegisterRenderTypes();

} // namespace ps
