#pragma once
// The physics layers of a level, named once, and which of them touch. The player's bullets start
// inside the player's capsule, so they do not touch the player, each other or the pickups; the
// aiming, knife and ground rays leave out the player and the weapons for the same reason, and the
// trigger volumes of pickups and loss zones, which are not things to shoot or stand on.
#include <cstdint>

#include "engine/level/LossZone.h"

namespace ps::game {

inline constexpr int kTerrainLayer = 8;       // level geometry (named by the level builder)
inline constexpr int kWeaponLayer = 9;        // the weapons in hand, drawn by the weapon camera
inline constexpr int kPlayerLayer = 10;       // the player's capsule
inline constexpr int kPlayerBulletLayer = 11; // bullets, rockets and grenades of the player
inline constexpr int kPickupLayer = 12;       // pickups' trigger volumes
inline constexpr int kEnemyBulletLayer = 13;  // enemy bullets and the boss's pumpkins

// Layers no ray of the player's may hit, whatever mask a weapon was given: the player and the
// weapons (the rays start inside the capsule), the pickups' triggers and the loss zones in the
// water (a shot into a river goes on to the river bed, a ground probe finds the bed too).
inline constexpr uint32_t kRayBlindLayers =
    (1u << kPlayerLayer) | (1u << kWeaponLayer) | (1u << kPickupLayer) | (1u << kLossZoneLayer);
// Every other layer: what aiming, knife and ground rays may hit.
inline constexpr uint32_t kAimMask = ~kRayBlindLayers;
// A weapon's authored mask with the blind layers taken out.
inline constexpr uint32_t RayMask(int authored) { return uint32_t(authored) & kAimMask; }

// Names the layers and sets the collision matrix (process-wide, like project settings).
void SetupCombatLayers();

} // namespace ps::game
