#pragma once
// The eight weapons of a level in their fixed slot order. The identifier is the weapon object's name,
// the fire-dispatch key and the value saved under "WeaponIndex". Firearms (slots 1-6) keep ownership and
// ammunition by firearm index = slot - 1; the knife needs nothing and the grenade count lives apart.
#include <array>
#include <string_view>

namespace ps::game {

enum WeaponSlot : int {
    kSlotKnife = 0,
    kSlotPistol = 1,
    kSlotAk47 = 2,
    kSlotM4a1 = 3,
    kSlotM4a12 = 4,
    kSlotTwoGun = 5,
    kSlotShotGun = 6,
    kSlotGrenade = 7,
};

inline constexpr int kWeaponSlotCount = 8;
inline constexpr int kFirearmCount = 6;

// Identifiers by slot.
inline constexpr std::array<std::string_view, kWeaponSlotCount> kWeaponIds = {
    "Knife", "Pistol", "Ak47", "M4a1", "M4a12", "2Gun", "ShotGun", "Grenade"};

// Rounds each firearm holds at process start and after a reset, by firearm index.
inline constexpr std::array<int, kFirearmCount> kStartBullets = {100, 50, 50, 60, 50, 5};
inline constexpr int kStartGrenades = 3;

// What one ammunition pack adds, by slot (0 for the knife, which takes none).
inline constexpr std::array<int, kWeaponSlotCount> kAmmoPack = {0, 80, 50, 50, 50, 80, 5, 5};

// Pickup kinds, in the order of the slots they refill (the first-aid kit restores health).
enum class ItemType : int {
    PISTOL = 0,
    AK47 = 1,
    M4A1 = 2,
    MA412 = 3,
    TWOGUN = 4,
    SHOTGUN = 5,
    PUMPKIN = 6,
    FIRSTAIDKIT = 7,
};

// Firearm index of a slot; -1 for the knife, the grenade and anything out of range.
constexpr int FirearmIndexOfSlot(int slot) { return slot >= kSlotPistol && slot <= kSlotShotGun ? slot - 1 : -1; }
// Slot of a firearm index; -1 when out of range.
constexpr int SlotOfFirearmIndex(int index) { return index >= 0 && index < kFirearmCount ? index + 1 : -1; }
// Slot a pickup refills; -1 for the first-aid kit and unknown kinds.
constexpr int SlotOfItemType(ItemType type) {
    const int t = int(type);
    return t >= int(ItemType::PISTOL) && t <= int(ItemType::PUMPKIN) ? t + 1 : -1;
}

// Slot of an identifier (exact, case-sensitive); -1 when none matches.
int SlotOfWeaponId(std::string_view id);
// Identifier of a slot; "" when out of range.
std::string_view WeaponIdOfSlot(int slot);

} // namespace ps::game
