/*
 * Fires a single gun and reloads it with a clip chosen by the object's name. fireSemi hands Shot
 * to the inherited trigger code; Shot spends a round only after Launch succeeds, adds recoil and
 * ends by starting Reload or returning to the idle clip. Reload and DrawRoutine share the
 * reloading flag, and draw keeps Shot from firing until the draw time is over.
 */
#include "game/combat/WeaponPistolAndScar.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/combat/CNMouseLook.h"
#include "game/state/Static.h"

namespace ps::game {

namespace {
constexpr float kSpread = 0.02f;
constexpr float kBulletForce = 6000;

// The clip follows the scene object's name, so renaming a weapon object changes its reload:
// "M4a12" plays "reload_0", and a name not listed falls to "reload".
const char* ReloadClip(const std::string& name) {
    if (name == "M4a1") return "reload_3";
    if (name == "M4a12") return "reload_0";
    return "reload";
}
} // namespace

void WeaponPistolAndScar::Describe(TypeBuilder<WeaponPistolAndScar>& b) { DescribeShared(b); }

void WeaponPistolAndScar::fireSemi() {
    // Calls keep going to the weapon named at the press after a switch: an inactive one is quiet.
    if (!isActiveAndEnabled() || !IndexValid()) return;
    PullAutomatic([this] { return Shot(); });
}

Routine WeaponPistolAndScar::Shot() {
    if (ShotTooEarly() || draw) co_return;
    Vec3 dir = Spread(kSpread);
    Vec3 origin = MuzzlePosition(muzzleFlash);
    PlayManagerSound("Sounds/Mp5Fire");
    m_LastFrameShot = int(Time::FrameCount());
    Play("shoot1_2", false, true);
    dir = AimCorrected(origin, dir);
    if (!Launch("Bullet", origin, dir * kBulletForce)) co_return;
    --bulletsLeft;
    --Total();
    WriteCount();
    CNMouseLook::fireRateValue += shockValue;
    if (bulletsLeft == 0 && numBullet > 0) StartRoutine(Reload());
    else CrossFade("idle1");
}

Routine WeaponPistolAndScar::Reload() {
    // A second call during the wait returns here, so one reload fills the magazine once.
    if (reloading) co_return;
    reloading = true;
    const char* clip = ReloadClip(owner()->name());
    if (Animation* a = weaponAnim.Get()) {
        if (AnimationState* s = a->State(clip)) s->speed = reloadAnimSpeed;
        a->CrossFade(clip);
    }
    co_await WaitSeconds{reloadTime};
    Refill();
    reloading = false;
    CrossFade("idle1");
}

Routine WeaponPistolAndScar::DrawRoutine() {
    draw = true;
    if (Animation* a = weaponAnim.Get()) {
        a->Stop();
        a->Play("draw");
    }
    co_await WaitSeconds{drawTime};
    reloading = false;
    draw = false;
}

} // namespace ps::game
