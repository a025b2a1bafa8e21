#pragma once
// The twin guns: the rifle's rhythm with the two guns taking turns, the first one louder in
// recoil; the second gun's shot, the draw and the reload sound on the holder's audio source.
#include "game/combat/Firearm.h"

namespace ps::game {

class TwoGun : public Firearm {
public:
    static void Describe(TypeBuilder<TwoGun>& b);
    TwoGun() {
        indexBullet = 4;
        shockValue = 3;
    }

    Ref<SceneObject> muzzleFlash2;
    Ref<Light> muzzleLight2;
    bool leftRightGun = false; // true: the second gun fires next

    void fireSemi() override;
    std::string Identifier() const override { return "2Gun"; }
    void updateBullet(int value) override; // the reserve only

protected:
    Routine DrawRoutine() override;
    Routine Reload() override;
    void ShowFlash(bool on) override;

private:
    Routine Shot();
    void PlayOnHolder(const std::shared_ptr<AudioClip>& clip);
};

} // namespace ps::game
