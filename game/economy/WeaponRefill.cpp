/*
 * Looks the identifier up in a fixed table of member functions and calls the one found on the
 * player.
 */
#include "game/economy/WeaponRefill.h"

#include <array>
#include <utility>

#include "game/combat/CNController.h"

namespace ps::game {

bool RefillWeapon(CNController& player, std::string_view id) {
    static const std::array<std::pair<std::string_view, void (CNController::*)()>, 7> kRefills = {{
        {"Ak47", &CNController::addAK47},
        {"Pistol", &CNController::addPistol},
        {"Grenade", &CNController::addPumpkin},
        {"2Gun", &CNController::add2Gun},
        {"M4a1", &CNController::addM4A1RedDragon},
        {"ShotGun", &CNController::addShotGun},
        {"M4a12", &CNController::addM4A1DK},
    }};
    // Whole names are compared, case included: "M4a12" passes over the "M4a1" row and reaches its
    // own, while "ak47" matches none and gives false.
    for (const auto& [name, refill] : kRefills)
        if (name == id) {
            (player.*refill)();
            return true;
        }
    return false;
}

} // namespace ps::game
