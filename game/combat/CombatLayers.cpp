/*
 * Names the combat layers and switches off collisions for seven layer pairs, so that bullets pass
 * through pickups and held weapons.
 */
#include "game/combat/CombatLayers.h"

#include "engine/physics/Physics.h"

namespace ps::game {

void SetupCombatLayers() {
    Physics::SetLayerName(kWeaponLayer, "Weapon");
    Physics::SetLayerName(kPlayerLayer, "Player");
    Physics::SetLayerName(kPlayerBulletLayer, "PlayerBullet");
    Physics::SetLayerName(kPickupLayer, "Pickup");
    Physics::SetLayerName(kEnemyBulletLayer, "EnemyBullet");
    Physics::IgnoreLayerCollision(kPlayerBulletLayer, kPlayerLayer);
    Physics::IgnoreLayerCollision(kPlayerBulletLayer, kPlayerBulletLayer);
    Physics::IgnoreLayerCollision(kPlayerBulletLayer, kPickupLayer);
    Physics::IgnoreLayerCollision(kPlayerBulletLayer, kWeaponLayer);
    // Enemy bullets are not paired with kPlayerLayer here, unlike the player's own, so these calls
    // leave them able to hit the player.
    Physics::IgnoreLayerCollision(kEnemyBulletLayer, kEnemyBulletLayer);
    Physics::IgnoreLayerCollision(kEnemyBulletLayer, kPickupLayer);
    Physics::IgnoreLayerCollision(kEnemyBulletLayer, kWeaponLayer);
}

} // namespace ps::game
