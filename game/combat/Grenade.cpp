/*
 * Runs the grenade's draw, throw and count. ThrowGrenadeStart checks the stock and starts
 * ThrowRoutine, which plays the clips in turn, starts Launch for the projectile and then takes one
 * grenade off. The stock is Static::numGrenade, shared state outside this object, so code that
 * changes it here also rewrites the label.
 */
#include "game/combat/Grenade.h"

#include <algorithm>

#include "engine/content/TypeRegistry.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/AmmoOffer.h"
#include "game/combat/CNController.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/HudFind.h"
#include "game/combat/ObjectPooler.h"
#include "game/state/Static.h"
#include "game/ui/LanguageManager.h"

namespace ps::game {

namespace {
constexpr float kDeploy = 0.8f;
constexpr float kPullIn = 1.4f;
constexpr float kThrowClip = 0.1f;
constexpr float kAfterLaunch = 0.5f;
constexpr float kForward = 220, kUpward = 150;
} // namespace

void Grenade::Describe(TypeBuilder<Grenade>& b) { b.Field("weaponAnim", &Grenade::weaponAnim).Field("Throw", &Grenade::Throw); }

void Grenade::DeclareMessages(MessageTable& t) {
    t.On(CombatMessages::DrawWeapon, &Grenade::DrawWeapon);
    t.On(CombatMessages::updateBullet, &Grenade::updateBullet);
}

void Grenade::OnFirstActivate() {
    inAttack = false;
    posThrow = owner()->Find("posThrow");
}

void Grenade::Tick() {
    if (Static::numGrenade <= 0) Static::numGrenade = 0;
}

void Grenade::WriteCount() const {
    bool chinese = LanguageManager::mLanguage == Language::Chinese;
    SetLabel(CNController::textAmmo, (chinese ? "手雷 x " : "Grenade x ") + std::to_string(Static::numGrenade));
}

void Grenade::Play(const std::string& clip) {
    if (Animation* a = weaponAnim.Get()) a->Play(clip, PlayMode::StopAll);
}

void Grenade::DrawWeapon() {
    // The label is written even when the grenade is inactive; only the deploy routine needs an
    // active object.
    WriteCount();
    if (isActiveAndEnabled()) StartRoutine(Deploy());
}

Routine Grenade::Deploy() {
    Play("deploy");
    co_await WaitSeconds{kDeploy};
}

void Grenade::updateBullet(int value) {
    Static::numGrenade += value;
    WriteCount();
}

void Grenade::ThrowGrenadeStart() {
    if (!isActiveAndEnabled()) return;
    // The stock is only read here and goes down at the end of ThrowRoutine, so the label keeps the
    // old number during the throw.
    if (Static::numGrenade > 0) {
        StartRoutine(ThrowRoutine());
        inAttack = true;
    } else {
        OfferAmmo("Grenade", "手雷不足,请补充手雷个数", "Insufficient grenades. Please replenish the number of grenades");
    }
}

Routine Grenade::ThrowRoutine() {
    Play("pullin");
    co_await WaitSeconds{kPullIn};
    Play(Throw);
    co_await WaitSeconds{kThrowClip};
    // Started without being awaited, so Launch's closing 0.5 s wait runs beside the one below. The
    // throw therefore ends after 1.4 + 0.1 + 0.5 = 2.0 s, not 2.5 s.
    StartRoutine(Launch());
    co_await WaitSeconds{kAfterLaunch};
    Play("idle");
    inAttack = false;
    // Overlapping throws outnumber the grenades held: the count stops at 0, and so does the label.
    Static::numGrenade = std::max(0, Static::numGrenade - 1);
    WriteCount();
}

Routine Grenade::Launch() {
    if (SceneObject* p = ObjectPooler::Take("Pumpkin")) {
        p->SetActive(true);
        p->transform().SetPositionAndRotation(transform().position(), Quat(1, 0, 0, 0));
        if (RigidBody* body = p->GetComponent<RigidBody>()) {
            // The pooled body is stopped first so that speed from an earlier throw does not add to
            // this one.
            body->SetVelocity(Vec3(0));
            // The upward part follows the world's y axis whatever the aim. On a level throw, 220
            // forward and 150 up give a launch angle of about 34 degrees.
            body->AddForce(transform().forward() * kForward + Vec3(0, kUpward, 0));
        }
    }
    co_await WaitSeconds{kAfterLaunch};
}

} // namespace ps::game
