/*
 * Fires, reloads and draws the pistol as timed routines over the ammunition state it shares with
 * Firearm. A fire call shoots while the magazine holds rounds, reloads when it is empty and
 * numBullet is positive, and otherwise calls Offer. The reloading flag blocks fire calls until
 * Refill has run.
 */
#include "game/combat/Pistol.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/combat/CNMouseLook.h"

namespace ps::game {

namespace {
constexpr float kSpread = 0.01f;
constexpr float kBulletForce = 6000;
constexpr float kRecoil = 1.2f;
constexpr float kAfterShot = 0.3f;
constexpr float kDrawSeconds = 1;
constexpr float kReloadTail = 1;
} // namespace

void Pistol::Describe(TypeBuilder<Pistol>& b) {
    DescribeShared(b);
    b.Field("triggerTime", &Pistol::triggerTime);
}

void Pistol::fireSemi() {
    if (!isActiveAndEnabled() || !IndexValid() || reloading) return;
    if (bulletsLeft > 0) StartRoutine(Shot());
    else if (bulletsLeft == 0) {
        if (numBullet > 0) StartRoutine(Reload());
        else Offer();
    }
}

Routine Pistol::Shot() {
    Vec3 dir = Spread(kSpread * triggerTime);
    Vec3 origin = MuzzlePosition(muzzleFlash);
    PlayManagerSound("Sounds/Mp5Fire");
    m_LastFrameShot = int(Time::FrameCount());
    Play("shoot", true);
    dir = AimCorrected(origin, dir);
    // Rounds are spent and recoil set only if the launch succeeds; the sound and animation have
    // played either way.
    if (Launch("Bullet", origin, dir * kBulletForce)) {
        --bulletsLeft;
        --Total();
        WriteCount();
        CNMouseLook::fireRateValue = kRecoil;
    }
    co_await WaitSeconds{kAfterShot};
    CrossFade("idle1");
    // A fire call during the wait may have started a reload already; the guard in Reload then ends
    // this second one at once.
    if (bulletsLeft == 0 && numBullet > 0) StartRoutine(Reload());
}

Routine Pistol::Reload() {
    if (reloading || bulletsLeft >= bulletsPerMag) co_return;
    reloading = true;
    if (Animation* a = weaponAnim.Get()) {
        if (AnimationState* s = a->State("reload")) s->speed = reloadAnimSpeed;
        a->CrossFade("reload");
    }
    // The two waits add up to reloadTime, and the magazine is filled only after both.
    co_await WaitSeconds{reloadTime - kReloadTail};
    co_await WaitSeconds{kReloadTail};
    Refill();
    reloading = false;
    CrossFade("idle1");
}

Routine Pistol::DrawRoutine() {
    draw = true;
    co_await WaitSeconds{kDrawSeconds};
    CrossFade("idle1");
    draw = false;
    // Clears a flag left set by a reload that was cut off when the weapon was deactivated, which
    // would otherwise keep blocking fire.
    reloading = false;
}

} // namespace ps::game
