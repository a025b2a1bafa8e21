#include "game/combat/MyBullet.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"
#include "game/ui/BKMusic.h"

namespace ps::game {

void MyBullet::Describe(TypeBuilder<MyBullet>& b) {
    b.Field("damage", &MyBullet::damage)
        .Field("LifeTime", &MyBullet::LifeTime)
        .Field("radius", &MyBullet::radius)
        .EnumField("bulletType", &MyBullet::type, {"Normal", "Rocket"});
}

void MyBullet::OnCreate() {
    mTransform = &transform();
    trailRender = owner()->GetComponentInChildren<TrailRenderer>(true);
}

void MyBullet::OnActivate() {
    spent_ = false;
    if (TrailRenderer* trail = trailRender.Get()) trail->Clear();
    // Callers activate before they place: the trail is cleared again on the first tick.
    clearPending_ = true;
    // A routine, not a delayed call: it ends with the flight when the copy is deactivated, so it
    // cannot cut short a later flight of the same copy.
    StartRoutine(Life());
}

void MyBullet::Tick() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (TrailRenderer* trail = trailRender.Get()) trail->Clear();
}

Routine MyBullet::Life() {
    co_await WaitSeconds{LifeTime};
    owner()->SetActive(false);
}

void MyBullet::OnCollisionEnter(const Collision& c) {
    if (spent_ || !c.gameObject) return;
    spent_ = true;
    Hit(c);
    owner()->SetActive(false);
}

void MyBullet::Hit(const Collision& c) {
    const Vec3 at = transform().position();
    if (type == BulletType::Rocket) {
        if (SceneObject* blast = ObjectPooler::Take("Explosion")) {
            blast->SetActive(true);
            blast->transform().SetPositionAndRotation(at, Quat(1, 0, 0, 0));
            if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Mp5Fire");
        }
        // Once per collider: two colliders of one enemy take the damage twice.
        for (Collider* col : Physics::OverlapSphere(at, radius)) {
            SceneObject* o = col ? col->gameObject() : nullptr;
            if (!o || o == owner() || o->isDestroyed() || o->CompareTag("Terrain")) continue;
            CombatMessages::damage.Send(*o, damage);
        }
        return;
    }
    SceneObject* target = c.gameObject;
    const bool terrain = target->CompareTag("Terrain");
    if (SceneObject* effect = ObjectPooler::Take(terrain ? "Smoke" : "Blood")) {
        if (terrain)
            if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/Mp5Fire");
        effect->SetActive(true);
        effect->transform().SetPositionAndRotation(at, Quat(1, 0, 0, 0));
    }
    CombatMessages::damage.Send(*target, damage);
}

} // namespace ps::game
