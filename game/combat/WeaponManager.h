#pragma once
// The weapon holder "WeaponAnim": shows exactly one of the eight weapons, cycles to the next usable
// one on request (firearms owned, the grenade while grenades remain, the knife always), and saves
// the identifier of the weapon in hand under "WeaponIndex". A carried slot that the level's list
// does not hold, a hole in the list, falls back to the knife (logged).
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameSession.h"

namespace ps::game {

class WeaponManager : public Behaviour {
public:
    static void Describe(TypeBuilder<WeaponManager>& b);

    std::vector<Ref<SceneObject>> weaponArr; // the eight weapons in slot order

    // Both live in the game session.
    static inline int& currentIndexWeapon = GameSession::current.currentIndexWeapon; // slot of the weapon in hand
    static inline Ref<SceneObject>& currentWeapon = GameSession::current.currentWeapon; // the weapon object in hand, if any

    void OnFirstActivate() override;
    void changeWeapon();

private:
    // Shows the weapon of currentIndexWeapon (the knife when that slot has none).
    void Show();
    bool Usable(int slot) const;
};

} // namespace ps::game
