/*
 * Translates between weapon identifiers and slots through kWeaponIds: a linear search one way, a
 * bounds-checked index the other.
 */
#include "game/state/WeaponCatalogue.h"

namespace ps::game {

int SlotOfWeaponId(std::string_view id) {
    for (int slot = 0; slot < kWeaponSlotCount; ++slot)
        if (kWeaponIds[size_t(slot)] == id) return slot;
    return -1;
}

std::string_view WeaponIdOfSlot(int slot) {
    return slot >= 0 && slot < kWeaponSlotCount ? kWeaponIds[size_t(slot)] : std::string_view{};
}

} // namespace ps::game
