#pragma once
// The rocket shotgun: one rocket per fire call while neither drawing nor reloading, launched along
// the gun's own aim with a wide spread; each shot's recovery takes 2 s.
#include "game/combat/Firearm.h"

namespace ps::game {

class ShotGun : public Firearm {
public:
    static void Describe(TypeBuilder<ShotGun>& b);
    ShotGun() {
        bulletsPerMag = 5;
        indexBullet = 5;
    }

    void fireSemi() override;
    std::string Identifier() const override { return "ShotGun"; }
    void updateBullet(int value) override; // the reserve only

protected:
    Routine DrawRoutine() override;
    Routine Reload() override;

private:
    Routine Shot();
};

} // namespace ps::game
