#pragma once
// Sits on the root object of a built level: which map it came from and the ground it covers,
// for whoever needs the level's extent (cameras, the minimap, tests).
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

class LevelMap : public Component {
public:
    static void Describe(TypeBuilder<LevelMap>& b);

    std::string map;     // layout name under assets/maps/
    float cell = 2;      // metres per grid cell
    Vec2 extent{0, 0};   // width (x) and depth (z) in metres, centred on the origin
    int boxes = 0;       // solid pieces built (floors, walls, crates, ramps)
};

} // namespace ps
