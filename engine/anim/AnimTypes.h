#pragma once
// Lets scene and resource files carry the components of this module. Call once at start-up.
//
//   {"type": "Animation", "clip": "idleall", "playAutomatically": true,
//    "clips": ["Anims/Terrorist", {"name": "wave", "wrapMode": "Loop", "tracks": [...]}]}
//     clips: resource paths (a file's clips in file order) and inline clips, in playing order.
//   {"type": "ParticleSystem", "duration": 1, "looping": false, "startLifetime": [0.3, 0.6],
//    "startColor": "#b01010", "bursts": [{"time": 0, "count": 20, "max": 30}],
//    "shape": "Sphere", "sizeOverLifetime": [[0, 1], [1, 0]],
//    "colorOverLifetime": [{"t": 0, "color": [1, 1, 1, 1]}, {"t": 1, "color": [1, 1, 1, 0]}], ...}
//   {"type": "TrailRenderer", "time": 0.2, "startWidth": 0.05, "colorGradient": "#fff0a0"}
//   {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 0, 10]], "useWorldSpace": false}
namespace ps {

void RegisterAnimTypes();

} // namespace ps
