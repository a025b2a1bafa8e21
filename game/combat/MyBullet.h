#pragma once
// A player projectile from the pool (bullet, rocket, thrown grenade): it lives `LifeTime` seconds
// from each activation and acts on its first contact only. A Normal one splashes blood (or dust on
// terrain) and damages what it hit; a Rocket explodes and damages every collider within `radius`.
#include "engine/anim/TrailRenderer.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps {
struct Collision;
}

namespace ps::game {

enum class BulletType { Normal = 0, Rocket = 1 };

class MyBullet : public Behaviour {
public:
    static void Describe(TypeBuilder<MyBullet>& b);

    int damage = 0;
    float LifeTime = 3;
    float radius = 1;
    BulletType type = BulletType::Normal; // "bulletType" in files ("type" names the component there)
    Transform* mTransform = nullptr;
    Ref<TrailRenderer> trailRender;

    void OnCreate() override;
    void OnActivate() override;
    void Tick() override;
    void OnCollisionEnter(const Collision& c) override;

protected:
    // What the first contact does; the projectile deactivates itself afterwards.
    virtual void Hit(const Collision& c);

private:
    Routine Life();
    bool spent_ = false;       // the first contact has been handled
    bool clearPending_ = false; // the trail starts again where the copy was put
};

} // namespace ps::game
