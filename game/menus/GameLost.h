#pragma once
// A loss zone of a level (a river, a drop): the player entering its trigger loses the level. The zone
// is moved onto its own layer, which meets only the player's, so bullets, grenades and pickups that
// fall in pass through; anything else that still reports an entry is ignored.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/level/LossZone.h" // the loss-zone layer the map builder puts its zones on

namespace ps::game {

class GameLost : public Behaviour {
public:
    static void Describe(TypeBuilder<GameLost>&) {}

    // Names the layer and lets it meet the player's layer only (process-wide, idempotent).
    static void SetupLossZoneLayer();

    void OnCreate() override;
    void OnTriggerEnter(Collider* other) override;
};

} // namespace ps::game
