/*
 * Activation raises a flag and starts the hide timer; the next Tick restarts the particles.
 */
#include "game/combat/BloodEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

void BloodEffect::OnActivate() {
    restartPending_ = true;
    StartRoutine(HideLater());
}

void BloodEffect::Tick() {
    // Cleared before the loop, so each activation restarts them once.
    if (!restartPending_) return;
    restartPending_ = false;
    for (ParticleSystem* p : owner()->GetComponentsInChildren<ParticleSystem>(true)) {
        p->Simulate(0, true);
        p->Stop(true);
        p->Play();
    }
}

Routine BloodEffect::HideLater() {
    co_await WaitSeconds{kShowSeconds};
    owner()->SetActive(false);
}

} // namespace ps::game
