#pragma once
// The weapon switcher's shared state that the player's ammunition refills read: the current
// weapon slot (kept across levels) and the current weapon object. The switching itself comes
// with the weapons.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameSession.h"

namespace ps::game {

class WeaponManager : public Behaviour {
public:
    // Both live in the game session.
    static inline int& currentIndexWeapon = GameSession::current.currentIndexWeapon; // slot of the weapon in hand
    static inline Ref<SceneObject>& currentWeapon = GameSession::current.currentWeapon; // the weapon object in hand, if any
};

} // namespace ps::game
