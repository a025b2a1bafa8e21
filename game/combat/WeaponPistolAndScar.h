#pragma once
// The three rifles ("Ak47", "M4a1", "M4a12"): a shot every fireRate seconds while attack is held,
// aim corrected toward what the crosshair covers, recoil added per shot, a reload by itself when
// the magazine runs empty and the reserve does not.
#include "game/combat/Firearm.h"

namespace ps::game {

class WeaponPistolAndScar : public Firearm {
public:
    static void Describe(TypeBuilder<WeaponPistolAndScar>& b);

    void fireSemi() override;

protected:
    Routine DrawRoutine() override;
    Routine Reload() override;

private:
    Routine Shot();
};

} // namespace ps::game
