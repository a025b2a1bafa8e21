#pragma once
// Clips as JSON, the form of resource files under assets/resources/Anims/ and of clips written
// inline in scene files:
//   {"name": "walk", "wrapMode": "Loop", "length": 1.0,
//    "tracks": [{"bone": "Hips/LegL",
//                "position": [[t, x, y, z], ...],
//                "rotation": [[t, ex, ey, ez], ...],   Euler degrees, as everywhere in files
//                "scale":    [[t, x, y, z], ...]}]}
// "length" is optional (the last key's time); "wrapMode" is Once, Loop, PingPong, ClampForever
// or Default. A track with malformed keys is reported and left out; the rest of the clip loads.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace ps {

// `where` names the file (or scene object) in messages. Returns null when `j` is not a clip.
ClipPtr ParseClip(const nlohmann::json& j, const std::string& where, const std::string& source = "");
nlohmann::json WriteClip(const AnimationClip& clip);

bool ParseWrapMode(const std::string& text, WrapMode& out);
const char* WrapModeName(WrapMode mode);

// Clips from resource files, parsed once per process and shared. A file holds one clip or
// {"clips": [clip, ...]} for a figure's whole set, kept in file order.
class ClipLibrary {
public:
    // "Anims/Terrorist" (".json" optional). Missing or broken files are logged; the result is
    // then empty.
    static const std::vector<ClipPtr>& Load(const std::string& resource);
    // Parses clips from text as if it were the file `resource` (tests, generated content).
    static std::vector<ClipPtr> ParseFile(const std::string& text, const std::string& resource);
    static void Clear();
};

} // namespace ps
