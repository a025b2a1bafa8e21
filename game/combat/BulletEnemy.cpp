#include "game/combat/BulletEnemy.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"

namespace ps::game {

namespace {
constexpr float kBlastReach = 1;
}

void BulletEnemy::Describe(TypeBuilder<BulletEnemy>& b) { b.Inherit<MyBullet>(); }

void BulletEnemy::Hit(const Collision& c) {
    const Vec3 at = transform().position();
    const Quat turn = transform().rotation();
    if (type == BulletType::Rocket) {
        if (SceneObject* blast = ObjectPooler::Take("Explosion")) {
            blast->transform().SetPositionAndRotation(at, turn);
            blast->SetActive(true);
        }
        for (Collider* col : Physics::OverlapSphere(at, kBlastReach)) {
            SceneObject* o = col ? col->gameObject() : nullptr;
            if (o && !o->isDestroyed() && o->CompareTag("Player")) {
                CombatMessages::damage.Send(*o, damage);
                break;
            }
        }
        return;
    }
    SceneObject* target = c.gameObject;
    if (SceneObject* effect = ObjectPooler::Take(target->CompareTag("Player") ? "Blood" : "Smoke")) {
        effect->SetActive(true);
        effect->transform().SetPositionAndRotation(at, turn);
    }
    CombatMessages::damage.Send(*target, damage);
}

} // namespace ps::game
