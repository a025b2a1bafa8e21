/*
 * Restarts a pooled effect at each activation and switches its object off again by a timed
 * routine. OnActivate lights the flash and starts the routine, while the particles wait for the
 * next Tick. The two waits in the routine add up, so with the default LifeTime of 3 the object
 * deactivates after 3.2 seconds.
 */
#include "game/combat/DeActive.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

void DeActive::Describe(TypeBuilder<DeActive>& b) { b.Field("LifeTime", &DeActive::LifeTime); }

void DeActive::OnCreate() { l = owner()->GetComponent<Light>(); }

void DeActive::OnActivate() {
    // Callers activate before they place: fast-forwarding here would leave the particles where the
    // copy last was.
    startPending_ = true;
    if (Light* light = l.Get()) light->SetEnabled(true);
    StartRoutine(Run());
}

void DeActive::Tick() {
    if (!startPending_) return;
    startPending_ = false;
    for (ParticleSystem* p : owner()->GetComponentsInChildren<ParticleSystem>(true)) {
        p->Clear();
        p->Simulate(p->duration, true);
        p->Play();
    }
}

Routine DeActive::Run() {
    co_await WaitSeconds{kFlashSeconds};
    if (Light* light = l.Get()) light->SetEnabled(false);
    co_await WaitSeconds{LifeTime};
    owner()->SetActive(false);
}

} // namespace ps::game
