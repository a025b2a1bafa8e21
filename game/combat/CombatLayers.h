#pragma once
// The physics layers of a level, named once, and which of them touch. The player's bullets start
// inside the player's capsule, so they do not touch the player, each other or the pickups; the
// aiming and knife rays leave out the player and the weapons for the same reason.
#include <cstdint>

namespace ps::game {

inline constexpr int kTerrainLayer = 8;       // level geometry (named by the level builder)
inline constexpr int kWeaponLayer = 9;        // the weapons in hand, drawn by the weapon camera
inline constexpr int kPlayerLayer = 10;       // the player's capsule
inline constexpr int kPlayerBulletLayer = 11; // bullets, rockets and grenades of the player
inline constexpr int kPickupLayer = 12;       // pickups' trigger volumes
inline constexpr int kEnemyBulletLayer = 13;  // enemy bullets and the boss's pumpkins

// Every layer but the player's, the weapons' and the pickups': what aiming and knife rays may hit.
inline constexpr uint32_t kAimMask = ~((1u << kPlayerLayer) | (1u << kWeaponLayer) | (1u << kPickupLayer));

// Names the layers and sets the collision matrix (process-wide, like project settings).
void SetupCombatLayers();

} // namespace ps::game
