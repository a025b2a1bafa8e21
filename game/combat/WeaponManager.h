#pragma once
// The weapon switcher's shared state that the player's ammunition refills read: the current
// weapon slot (kept across levels) and the current weapon object. The switching itself comes
// with the weapons.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class WeaponManager : public Behaviour {
public:
    static inline int currentIndexWeapon = 0;      // slot of the weapon in hand
    static inline Ref<SceneObject> currentWeapon;  // the weapon object in hand, if any

    static void ResetForTests() {
        currentIndexWeapon = 0;
        currentWeapon = nullptr;
    }
};

} // namespace ps::game
