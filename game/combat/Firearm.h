#pragma once
// What the four firearm behaviours share: a magazine and a live reserve filled from the ammunition
// total Static.bullet[indexBullet] on a draw with an empty magazine, the HUD count, the pooled
// projectile launch, aim correction, recoil decay and the muzzle flash on the frame of a shot.
// An indexBullet outside the firearm slots is refused, logged, and the weapon never fires.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"

namespace ps::game {

class Firearm : public Behaviour {
public:
    template <class T>
    static void DescribeShared(TypeBuilder<T>& b);

    Ref<Animation> weaponAnim;
    std::shared_ptr<AudioClip> soundDraw, soundEmpty, soundFire, soundReload;
    int layerMask = -1; // layers the aiming ray may hit (bits)
    Ref<SceneObject> muzzleFlash;
    Ref<Light> muzzleLight;
    int bulletsPerMag = 50;
    int indexBullet = 1;
    float fireRate = 0.1f;
    float shockValue = 1.2f;
    float reloadTime = 3;
    float reloadAnimSpeed = 1.2f;
    float drawTime = 1.5f;
    int bulletsLeft = 0;
    int numBullet = 0;
    int m_LastFrameShot = -10;
    float nextFireTime = 0;
    bool reloading = false;
    bool draw = false;

    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(Firearm)

    void OnFirstActivate() override;
    void Tick() override;
    void LateTick() override;

    void DrawWeapon();
    virtual void fireSemi() = 0;
    virtual void updateBullet(int value);

    // The identifier the ammunition offer names.
    virtual std::string Identifier() const { return owner()->name(); }
    // False (logged once) when indexBullet is not a firearm slot.
    bool IndexValid();

protected:
    virtual Routine DrawRoutine() = 0;
    virtual Routine Reload() = 0;
    virtual float RecoilDecay() const { return 10; }
    virtual bool WritesCountWithoutLabel() const { return false; }
    virtual void ShowFlash(bool on);

    int& Total(); // Static.bullet[indexBullet]; IndexValid first
    void WriteCount() const;
    // The magazine from the reserve, as a reload ends.
    void Refill();
    // The rate gate: true when a shot is due, the last one being at least fireRate old. Times a
    // hair apart count as equal, so that calls exactly fireRate apart are not lost to rounding.
    static constexpr float kTimeSlack = 1e-4f;
    bool RateGate();
    bool ShotTooEarly() const; // the shot routine's own gate
    // The automatic trigger (rifles, twin guns): an empty magazine reloads, or offers ammunition when
    // the reserve is gone; otherwise every shot that is due starts, its first step running at once,
    // before nextFireTime moves on.
    void PullAutomatic(const std::function<Routine()>& shot);
    void Offer();
    // The camera's (or `turn`'s) forward with a random spread of +-`spread` on x and y.
    Vec3 Spread(float spread, const Transform* turn = nullptr) const;
    // Turns `dir` toward what the ray from `origin` hits within 100 units.
    Vec3 AimCorrected(const Vec3& origin, const Vec3& dir) const;
    // Activates, places, stops and pushes a pooled projectile; false when the pool gives none.
    static bool Launch(const char* key, const Vec3& origin, const Vec3& force);
    Vec3 MuzzlePosition(const Ref<SceneObject>& flash) const;
    void Play(const char* clip, bool stopAll = false, bool rewind = false);
    void CrossFade(const char* clip);
    static void PlayManagerSound(const char* path);

private:
    bool indexChecked_ = false;
    bool indexValid_ = false;
};

template <class T>
void Firearm::DescribeShared(TypeBuilder<T>& b) {
    b.Field("weaponAnim", &T::weaponAnim)
        .Field("soundDraw", &T::soundDraw)
        .Field("soundEmpty", &T::soundEmpty)
        .Field("soundFire", &T::soundFire)
        .Field("soundReload", &T::soundReload)
        .Field("layerMask", &T::layerMask)
        .Field("muzzleFlash", &T::muzzleFlash)
        .Field("muzzleLight", &T::muzzleLight)
        .Field("bulletsPerMag", &T::bulletsPerMag)
        .Field("indexBullet", &T::indexBullet)
        .Field("fireRate", &T::fireRate)
        .Field("shockValue", &T::shockValue)
        .Field("reloadTime", &T::reloadTime)
        .Field("reloadAnimSpeed", &T::reloadAnimSpeed)
        .Field("drawTime", &T::drawTime);
}

} // namespace ps::game
