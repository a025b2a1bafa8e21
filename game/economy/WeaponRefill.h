#pragma once
// The refill a watched video pays: the weapon identifier the offer was made for, mapped to the
// player's refill of that weapon.
#include <string_view>

namespace ps::game {

class CNController;

// Refills the weapon `id` ("Ak47", "Pistol", "Grenade", "2Gun", "M4a1", "ShotGun", "M4a12") through
// `player`; false for any other identifier, which refills nothing.
bool RefillWeapon(CNController& player, std::string_view id);

} // namespace ps::game
