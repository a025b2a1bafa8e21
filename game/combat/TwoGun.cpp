/*
 * Fires two guns in turn from one magazine. fireSemi passes Shot to the inherited trigger code;
 * Shot flips leftRightGun, picks muzzle, sound, clip and recoil by it, then spends a round and
 * starts Reload once the magazine is empty and a reserve remains. The draw and reloading flags
 * link the routines: Shot does not fire while draw is set, and DrawRoutine clears both at its end.
 */
#include "game/combat/TwoGun.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "game/combat/CNMouseLook.h"

namespace ps::game {

namespace {
constexpr float kSpread = 0.02f;
constexpr float kBulletForce = 6000;
constexpr float kSecondRecoil = 1.2f;
} // namespace

void TwoGun::Describe(TypeBuilder<TwoGun>& b) {
    DescribeShared(b);
    b.Field("muzzleFlash2", &TwoGun::muzzleFlash2).Field("muzzleLight2", &TwoGun::muzzleLight2);
}

void TwoGun::fireSemi() {
    if (!isActiveAndEnabled() || !IndexValid()) return;
    PullAutomatic([this] { return Shot(); });
}

void TwoGun::updateBullet(int value) {
    numBullet += value;
    WriteCount();
}

void TwoGun::PlayOnHolder(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return;
    Transform* parent = transform().parent();
    if (AudioSource* source = parent ? parent->gameObject()->GetComponent<AudioSource>() : nullptr)
        source->PlayOneShot(clip);
}

void TwoGun::ShowFlash(bool on) {
    Firearm::ShowFlash(on);
    if (SceneObject* f = muzzleFlash2.Get()) f->SetActive(on);
    if (Light* l = muzzleLight2.Get()) l->SetEnabled(on);
}

Routine TwoGun::Shot() {
    if (ShotTooEarly() || draw) {
        co_await NextFrame{};
        co_return;
    }
    // The turn passes before Launch is tried, so a failed launch still hands the next shot to the
    // other gun but costs no round.
    const bool second = leftRightGun;
    leftRightGun = !leftRightGun;
    Vec3 dir = Spread(kSpread);
    Vec3 origin = MuzzlePosition(second ? muzzleFlash2 : muzzleFlash);
    if (second) {
        PlayOnHolder(soundFire);
        Play("shoot_left", false, true);
    } else {
        PlayManagerSound("Sounds/Mp5Fire");
        Play("shoot_right", false, true);
    }
    m_LastFrameShot = int(Time::FrameCount());
    dir = AimCorrected(origin, dir);
    if (!Launch("Bullet", origin, dir * kBulletForce)) co_return;
    --bulletsLeft;
    --Total();
    WriteCount();
    // With the constructor's shockValue the first gun adds 3 per shot and the second 1.2.
    CNMouseLook::fireRateValue += second ? kSecondRecoil : shockValue;
    co_await NextFrame{};
    if (bulletsLeft == 0 && numBullet > 0) StartRoutine(Reload());
    else CrossFade("idle1");
}

Routine TwoGun::Reload() {
    if (reloading) co_return;
    reloading = true;
    if (Animation* a = weaponAnim.Get()) {
        if (AnimationState* s = a->State("reload_1")) s->speed = reloadAnimSpeed;
        a->CrossFade("reload_1");
    }
    PlayOnHolder(soundReload);
    co_await WaitSeconds{reloadTime};
    Refill();
    reloading = false;
    CrossFade("idle1");
}

Routine TwoGun::DrawRoutine() {
    draw = true;
    PlayOnHolder(soundDraw);
    if (Animation* a = weaponAnim.Get()) {
        a->Stop();
        a->Play("draw");
    }
    co_await WaitSeconds{drawTime};
    CrossFade("idle1");
    // Reload returns at once while this flag is set, so a reload that never reached its end would
    // otherwise block later ones after the gun is drawn again.
    reloading = false;
    draw = false;
}

} // namespace ps::game
