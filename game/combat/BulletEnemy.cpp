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

// The hit on the player's body is a hand's breadth from his eyes, where a splash would hide the
// view: it bursts further out on the side the shot came from, low in the view.
Vec3 OutOfTheEyes(const Vec3& at, const SceneObject& player) {
    const Vec3 centre = player.transform().position();
    Vec3 out(at.x - centre.x, 0, at.z - centre.z);
    if (glm::dot(out, out) < 1e-8f) return at;
    return centre + glm::normalize(out) * 1.3f + Vec3(0, -0.4f, 0);
}
} // namespace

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
    const bool player = target->CompareTag("Player");
    if (SceneObject* effect = ObjectPooler::Take(player ? "Blood" : "Smoke")) {
        effect->SetActive(true);
        effect->transform().SetPositionAndRotation(player ? OutOfTheEyes(at, *target) : at, turn);
    }
    CombatMessages::damage.Send(*target, damage);
}

} // namespace ps::game
