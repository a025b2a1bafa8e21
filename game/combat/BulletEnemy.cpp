#include "game/combat/BulletEnemy.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"

namespace ps::game {

namespace {

constexpr float kBlastReach = 1;
// How far past the first-person camera, along the shot, a splash on the player is put: farther
// than the splash spreads in its life, so none of it bursts in front of the lens.
constexpr float kSplashPastCamera = 3;

// Where the blood of a shot that hit the player goes: on along the shot's flight, out of the
// player's back and behind the camera. At the hit point itself the cloud would fill the view,
// and the player sees a hit on the HUD already.
Vec3 PlayerSplashPoint(const World& world, const Vec3& at, const Collision& c, const SceneObject& player) {
    Vec3 flight = -c.relativeVelocity; // the bullet's velocity against the player's
    if (glm::dot(flight, flight) < 1e-8f) return at;
    flight = glm::normalize(flight);
    const SceneObject* cam = world.FindWithTag("MainCamera");
    const Vec3 eye = cam ? cam->transform().position() : player.transform().position();
    const float past = glm::dot(at - eye, flight);
    return past < kSplashPastCamera ? at + flight * (kSplashPastCamera - past) : at;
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
        effect->transform().SetPositionAndRotation(player ? PlayerSplashPoint(world(), at, c, *target) : at, turn);
    }
    CombatMessages::damage.Send(*target, damage);
}

} // namespace ps::game
