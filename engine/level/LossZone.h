#pragma once
// Loss zones: trigger volumes in the water of a level. They sit on a layer of their own that meets
// only the player's layer (named in the map, "Player" unless it says otherwise), so an enemy, a
// bullet or a pickup falling in touches nothing. What a loss does is the game's: the map names a
// registered component type that the builder adds to every zone.
#include <string>

namespace ps {

class SceneObject;

inline constexpr int kLossZoneLayer = 16;
inline constexpr const char* kLossZoneTag = "LossZone";

// Names the loss-zone layer (when it has no name yet) and sets its row of the collision matrix:
// it meets the layer named `meets` and nothing else. When no layer has that name the zones meet
// nothing, and that is logged. False in that case.
bool SetupLossZoneLayer(const std::string& meets);

// Adds the registered component type `type` to a zone. A type that is not registered is logged
// once per process and left out (the level still builds).
void AttachLossComponent(SceneObject& zone, const std::string& type);

} // namespace ps
