/*
 * Keeps a gun's rounds, fire timing and muzzle effects, leaving the shot, draw and reload routines
 * to the derived weapons. DrawWeapon splits the saved total into magazine and reserve,
 * PullAutomatic turns a held trigger into shots, a reload or an ammunition offer, and Refill loads
 * the next magazine from the reserve. Static::bullet is reached through Total(), which indexes
 * without a check, so IndexValid has to pass first. A shot shows its flash by way of
 * m_LastFrameShot, which LateTick compares with the current frame.
 */
#include "game/combat/Firearm.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/AmmoOffer.h"
#include "game/combat/CNController.h"
#include "game/combat/CNMouseLook.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/HudFind.h"
#include "game/combat/ObjectPooler.h"
#include "game/state/Static.h"
#include "game/ui/BKMusic.h"

namespace ps::game {

namespace {
constexpr float kAimRange = 100;
}

void Firearm::DeclareMessages(MessageTable& t) {
    t.On(CombatMessages::DrawWeapon, &Firearm::DrawWeapon);
    t.On(CombatMessages::updateBullet, &Firearm::updateBullet);
}

bool Firearm::IndexValid() {
    // The check runs once and its answer is kept, so an indexBullet changed afterwards is not
    // checked again.
    if (!indexChecked_) {
        indexChecked_ = true;
        indexValid_ = indexBullet >= 0 && indexBullet < int(kFirearmCount);
        if (!indexValid_)
            Log::Error(owner()->name() + ": indexBullet " + std::to_string(indexBullet) +
                       " 不是枪械编号 (0..5), 这把枪不能开火");
    }
    return indexValid_;
}

int& Firearm::Total() { return Static::bullet[size_t(indexBullet)]; }

void Firearm::OnFirstActivate() {
    IndexValid();
    ShowFlash(false);
}

void Firearm::ShowFlash(bool on) {
    if (SceneObject* f = muzzleFlash.Get()) f->SetActive(on);
    if (Light* l = muzzleLight.Get()) l->SetEnabled(on);
}

void Firearm::WriteCount() const {
    SetLabel(CNController::textAmmo, std::to_string(bulletsLeft) + " | " + std::to_string(numBullet));
}

void Firearm::DrawWeapon() {
    if (!IndexValid() || !isActiveAndEnabled()) return;
    // Only an empty magazine is filled, so switching away and back keeps a partly used one. With
    // 50 per magazine, a total of 120 gives 50 and 70, and a total of 30 gives 30 and 0.
    if (bulletsLeft == 0) {
        int total = Total();
        bulletsLeft = std::min(total, bulletsPerMag);
        numBullet = total < bulletsPerMag ? 0 : total - bulletsPerMag;
    }
    if (CNController::textAmmo || WritesCountWithoutLabel()) WriteCount();
    StartRoutine(DrawRoutine());
}

void Firearm::updateBullet(int value) {
    if (!IndexValid()) return;
    // Total and reserve move by the same amount; the magazine is left alone until the next refill.
    Total() += value;
    numBullet += value;
    WriteCount();
}

void Firearm::Refill() {
    // Replaces the magazine instead of topping it up, so rounds still in it are not carried over.
    // With 50 per magazine, a reserve of 70 loads 50 and leaves 20; the next refill loads 20 and
    // leaves 0.
    bulletsLeft = std::min(numBullet, bulletsPerMag);
    numBullet = numBullet < bulletsPerMag ? 0 : numBullet - bulletsPerMag;
    WriteCount();
}

void Firearm::PullAutomatic(const std::function<Routine()>& shot) {
    if (reloading || bulletsLeft <= 0) {
        if (bulletsLeft == 0) {
            if (numBullet > 0) StartRoutine(Reload());
            else Offer();
        }
        return;
    }
    // The loop ends because each pass moves nextFireTime to now + fireRate, so fireRate must stay
    // clearly above kTimeSlack.
    while (RateGate()) {
        StartRoutine(shot());
        nextFireTime = float(Time::Now()) + fireRate;
    }
}

bool Firearm::RateGate() {
    float now = float(Time::Now());
    // After a pause the old due time is pulled up to just behind now, so idle time does not build
    // up a backlog of shots.
    if (nextFireTime < now - fireRate) nextFireTime = now - Time::DeltaTime();
    return nextFireTime < now + kTimeSlack;
}

bool Firearm::ShotTooEarly() const { return nextFireTime > float(Time::Now()) + kTimeSlack; }

void Firearm::Offer() { OfferAmmo(Identifier(), "子弹不足,请补充子弹", "Insufficient ammunition. Please replenish"); }

void Firearm::Tick() {
    // fireRateValue is shared by the guns and falls at a steady rate: at 10 per second, 1.2 is
    // gone in about 0.12 s.
    if (CNMouseLook::fireRateValue > 0) CNMouseLook::fireRateValue -= RecoilDecay() * Time::DeltaTime();
}

void Firearm::LateTick() {
    if (m_LastFrameShot == int(Time::FrameCount())) {
        // A random roll about the flash's own z axis makes successive shots look different.
        if (SceneObject* f = muzzleFlash.Get())
            f->transform().SetLocalRotation(f->transform().localRotation() *
                                            glm::angleAxis(glm::radians(Random::Range(0.f, 360.f)), Vec3(0, 0, 1)));
        ShowFlash(true);
    } else {
        ShowFlash(false);
    }
}

Vec3 Firearm::Spread(float spread, const Transform* turn) const {
    // The offsets sit beside a forward of 1, so a spread of 0.05 bends the shot by up to about 2.9
    // degrees on each axis. The vector is not normalized.
    Vec3 local{Random::Range(-spread, spread), Random::Range(-spread, spread), 1};
    if (!turn)
        if (SceneObject* cam = world().FindWithTag("MainCamera")) turn = &cam->transform();
    if (!turn) turn = &transform();
    return turn->TransformDirection(local);
}

Vec3 Firearm::AimCorrected(const Vec3& origin, const Vec3& dir) const {
    RaycastHit hit;
    // A hit almost at the origin is ignored, since normalizing a near-zero vector gives no usable
    // direction.
    if (Physics::Raycast(origin, dir, kAimRange, hit, RayMask(layerMask)) && hit.distance > 1e-4f)
        return glm::normalize(hit.point - origin);
    return dir;
}

bool Firearm::Launch(const char* key, const Vec3& origin, const Vec3& force) {
    SceneObject* p = ObjectPooler::Take(key);
    if (!p) return false;
    p->SetActive(true);
    p->transform().SetPositionAndRotation(origin, Quat(1, 0, 0, 0));
    if (RigidBody* body = p->GetComponent<RigidBody>()) {
        // A pooled body may still carry the speed of its last flight, so it is stopped before the
        // new force is added.
        body->SetVelocity(Vec3(0));
        body->AddForce(force);
    }
    return true;
}

Vec3 Firearm::MuzzlePosition(const Ref<SceneObject>& flash) const {
    return flash ? flash->transform().position() : transform().position();
}

void Firearm::Play(const char* clip, bool stopAll, bool rewind) {
    Animation* a = weaponAnim.Get();
    if (!a) return;
    if (rewind) a->Rewind(clip);
    a->Play(clip, stopAll ? PlayMode::StopAll : PlayMode::StopSameLayer);
}

void Firearm::CrossFade(const char* clip) {
    if (Animation* a = weaponAnim.Get()) a->CrossFade(clip);
}

void Firearm::PlayManagerSound(const char* path) {
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound(path);
}

} // namespace ps::game
