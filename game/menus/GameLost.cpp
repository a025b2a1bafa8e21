/*
 * Turns a trigger into a loss zone: its object moves to a layer of its own on creation, and a
 * player's entry brings up the lost panel through UIManager.
 */
#include "game/menus/GameLost.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatLayers.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void GameLost::SetupLossZoneLayer() {
    Physics::SetLayerName(kLossZoneLayer, "LossZone");
    // The last argument is the ignore flag: false for the player's layer, true for all others.
    for (int layer = 0; layer < Physics::kLayerCount; ++layer)
        Physics::IgnoreLayerCollision(kLossZoneLayer, layer, layer != kPlayerLayer);
}

void GameLost::OnCreate() {
    SetupLossZoneLayer();
    gameObject()->SetLayer(kLossZoneLayer);
}

void GameLost::OnTriggerEnter(Collider* other) {
    SceneObject* who = other ? other->gameObject() : nullptr;
    // Either the player's layer or the "Player" tag is enough.
    if (!who || (who->layer() != kPlayerLayer && !who->CompareTag("Player"))) return;
    Log::Info("GameLost: the player fell into " + gameObject()->name());
    UIManager::Instance().ShowPanel("LostPanel");
}

} // namespace ps::game
