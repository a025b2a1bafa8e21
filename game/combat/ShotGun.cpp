/*
 * Fires, reloads and draws the rocket weapon as timed routines over the state inherited from
 * Firearm. Both reloading and draw must be clear before a fire call is acted on. The recovery
 * after a shot sets no flag, so it delays only the idle animation and the automatic reload, not
 * the next fire call.
 */
#include "game/combat/ShotGun.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/combat/CNMouseLook.h"

namespace ps::game {

namespace {
constexpr float kSpread = 0.05f;
constexpr float kRocketForce = 600;
constexpr float kRecoil = 1.8f;
constexpr float kRecovery = 2;
constexpr float kReloadFirst = 0.2f, kReloadRest = 0.8f;
} // namespace

void ShotGun::Describe(TypeBuilder<ShotGun>& b) { DescribeShared(b); }

void ShotGun::fireSemi() {
    if (!isActiveAndEnabled() || !IndexValid() || reloading || draw) return;
    if (bulletsLeft > 0) StartRoutine(Shot());
    else if (numBullet > 0) StartRoutine(Reload());
    else Offer();
}

void ShotGun::updateBullet(int value) {
    numBullet += value;
    WriteCount();
}

Routine ShotGun::Shot() {
    Vec3 dir = Spread(kSpread, &transform());
    Vec3 origin = MuzzlePosition(muzzleFlash);
    PlayManagerSound("Sounds/shotGunFire");
    m_LastFrameShot = int(Time::FrameCount());
    Play("shoot2", false, true);
    if (Launch("BulletRocket", origin, dir * kRocketForce)) {
        --bulletsLeft;
        --Total();
        // Added to the current value, so shots in quick succession build up recoil.
        CNMouseLook::fireRateValue += kRecoil;
    }
    WriteCount();
    co_await WaitSeconds{kRecovery};
    CrossFade("idle");
    // If a fire call on the empty magazine already began a reload, either the magazine is full
    // again by now or the guard in Reload stops this one.
    if (bulletsLeft == 0 && numBullet > 0) StartRoutine(Reload());
}

Routine ShotGun::Reload() {
    if (reloading) co_return;
    reloading = true;
    Play("reload_4", true);
    // The waits total 1 s before the magazine is filled.
    co_await WaitSeconds{kReloadFirst};
    co_await WaitSeconds{kReloadRest};
    Refill();
    reloading = false;
    CrossFade("idle");
}

Routine ShotGun::DrawRoutine() {
    draw = true;
    Play("draw1");
    co_await WaitSeconds{drawTime};
    CrossFade("idle1");
    reloading = false;
    draw = false;
}

} // namespace ps::game
