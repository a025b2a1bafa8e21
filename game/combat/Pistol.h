#pragma once
// The pistol: a shot on every fire call (the dispatcher calls it every 0.3 s), a steady recoil,
// a reload 0.3 s after the magazine runs empty.
#include "game/combat/Firearm.h"

namespace ps::game {

class Pistol : public Firearm {
public:
    static void Describe(TypeBuilder<Pistol>& b);
    Pistol() {
        bulletsPerMag = 20;
        indexBullet = 0;
    }

    float triggerTime = 0.86f; // spread multiplier

    void fireSemi() override;
    std::string Identifier() const override { return "Pistol"; }

protected:
    Routine DrawRoutine() override;
    Routine Reload() override;
    float RecoilDecay() const override { return 10.1f; }
    bool WritesCountWithoutLabel() const override { return true; }

private:
    Routine Shot();
};

} // namespace ps::game
