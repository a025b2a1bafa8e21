#pragma once
// The combat messages, declared once: the player's handlers and every sender (enemies, pickups,
// weapons, the HUD) use these, so a misspelt name or a wrong argument does not compile.
#include <string>

#include "engine/core/Message.h"

namespace ps::game::CombatMessages {

// To the player (CNController).
inline constexpr MessageId<int> damage{"damage"};       // hit points lost
inline constexpr MessageId<int> PlayerDamage{"PlayerDamage"};
inline constexpr MessageId<> resetHP{"resetHP"};         // back to full health
inline constexpr MessageId<> incHP{"incHP"};             // a first-aid kit
inline constexpr MessageId<std::string> showToast{"showToast"};
inline constexpr MessageId<> JumpAction{"JumpAction"};
inline constexpr MessageId<> RunAction{"RunAction"};
inline constexpr MessageId<float> HitJumpPad{"HitJumpPad"}; // upward speed
// Ammunition pickups, one per weapon slot.
inline constexpr MessageId<> addPistol{"addPistol"};
inline constexpr MessageId<> addAK47{"addAK47"};
inline constexpr MessageId<> addM4A1RedDragon{"addM4A1RedDragon"};
inline constexpr MessageId<> addM4A1DK{"addM4A1DK"};
inline constexpr MessageId<> add2Gun{"add2Gun"};
inline constexpr MessageId<> addShotGun{"addShotGun"};
inline constexpr MessageId<> addPumpkin{"addPumpkin"};

// To every enemy when the player dies.
inline constexpr MessageId<> stopAttack{"stopAttack"};
// To the weapon in hand: rounds added to its reserve.
inline constexpr MessageId<int> updateBullet{"updateBullet"};
// To a weapon just taken in hand: load the magazine if empty, show the count, play the draw.
inline constexpr MessageId<> DrawWeapon{"DrawWeapon"};

} // namespace ps::game::CombatMessages
