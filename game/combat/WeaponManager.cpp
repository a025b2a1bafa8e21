/*
 * Keeps one weapon object active and remembers it in session state. changeWeapon moves
 * currentIndexWeapon, and Show then turns that slot into what is seen, tells the weapon it is
 * drawn and saves its name. OnFirstActivate runs Show for the slot carried in the session and then
 * has the HUD refresh.
 */
#include "game/combat/WeaponManager.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/GamePanel.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/UIManager.h"

namespace ps::game {

void WeaponManager::Describe(TypeBuilder<WeaponManager>& b) { b.Field("weaponArr", &WeaponManager::weaponArr); }

bool WeaponManager::Usable(int slot) const {
    // Firearm entries in hasGun sit one below their slot number.
    if (slot >= kSlotPistol && slot <= kSlotShotGun) return Static::hasGun[size_t(slot - 1)];
    if (slot == kSlotGrenade) return Static::numGrenade > 0;
    return true;
}

void WeaponManager::Show() {
    for (const Ref<SceneObject>& w : weaponArr)
        if (SceneObject* o = w.Get()) o->SetActive(false);
    const int count = int(weaponArr.size());
    if (currentIndexWeapon < 0 || currentIndexWeapon >= count || !weaponArr[size_t(currentIndexWeapon)]) {
        Log::Error("WeaponManager: 没有第 " + std::to_string(currentIndexWeapon) + " 号武器, 改用小刀");
        currentIndexWeapon = 0;
    }
    SceneObject* weapon = count > 0 ? weaponArr[0].Get() : nullptr;
    // An empty list skips both lookups and leaves weapon null, so currentWeapon is cleared before
    // the error is logged.
    if (currentIndexWeapon < count) weapon = weaponArr[size_t(currentIndexWeapon)].Get();
    currentWeapon = weapon;
    if (!weapon) {
        Log::Error("WeaponManager: 没有小刀, 手上没有武器");
        return;
    }
    weapon->SetActive(true);
    CombatMessages::DrawWeapon.Send(*weapon);
    SaveStore::Current().SetString(SaveKeys::kWeaponIndex, weapon->name());
}

void WeaponManager::OnFirstActivate() {
    Show();
    // The HUD may have read the key before it was written here.
    if (auto* hud = dynamic_cast<GamePanel*>(UIManager::Instance().GetPanel("GamePanel"))) hud->RefreshGunId();
}

void WeaponManager::changeWeapon() {
    const int count = int(weaponArr.size());
    do {
        ++currentIndexWeapon;
        if (currentIndexWeapon < count && !weaponArr[size_t(currentIndexWeapon)]) {
            Log::Error("WeaponManager: 第 " + std::to_string(currentIndexWeapon) + " 号武器不存在, 跳过");
            // In a do-while, continue jumps to the condition, which is true for a hole, so the
            // search moves on.
            continue;
        }
    } while (currentIndexWeapon < count && !(weaponArr[size_t(currentIndexWeapon)] && Usable(currentIndexWeapon)));
    // No usable slot was found before the end: with eight entries the index reaches 8 and wraps to
    // 0 without asking Usable.
    if (currentIndexWeapon > count - 1) currentIndexWeapon = 0;
    Show();
}

} // namespace ps::game
