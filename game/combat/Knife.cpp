/*
 * Runs a knife blow as a chain of timed routines. An accepted attack call starts Strike, which
 * plays a swing, waits, makes the sound and hands over to Hit for the ray, the effect and the
 * damage. inAttack is raised when the swing starts and lowered at the end of Hit, about 1 s later
 * (0.5 + 0.5), while nextFireTime alone decides when the next blow may begin. Drawing the weapon
 * is a separate routine and does not hold back an attack.
 */
#include "game/combat/Knife.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/combat/CNController.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/HudFind.h"
#include "game/combat/ObjectPooler.h"
#include "game/ui/BKMusic.h"

namespace ps::game {

namespace {
constexpr float kRayLength = 1000;
constexpr float kLands = 0.5f;
constexpr float kRecover = 0.5f;
constexpr float kDrawSeconds = 1;
constexpr float kTimeSlack = 1e-4f;

std::string Lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

void Knife::Describe(TypeBuilder<Knife>& b) {
    b.Field("weaponAnim", &Knife::weaponAnim)
        .Field("idleAnim", &Knife::idleAnim)
        .Field("meleeAttackRange", &Knife::meleeAttackRange)
        .Field("meleeDamage", &Knife::meleeDamage)
        .Field("axeHit", &Knife::axeHit)
        .Field("DrawAnimation", &Knife::DrawAnimation)
        .Field("layerMask", &Knife::layerMask)
        .Field("fireRate", &Knife::fireRate);
}

void Knife::DeclareMessages(MessageTable& t) { t.On(CombatMessages::DrawWeapon, &Knife::DrawWeapon); }

void Knife::OnFirstActivate() {
    inAttack = false;
    mTransform = &transform();
    SetLabel(CNController::textAmmo, "00");
}

// Scans all states without stopping, so a later match replaces an earlier one: with "idle_1" then
// "Idle_2", asking for "idle" gives "Idle_2". The clip's own spelling is returned, not the lowered
// one.
std::string Knife::AnimaStr(const Animation* animation, const std::string& name) {
    std::string result = name;
    if (!animation) return result;
    const std::string wanted = Lower(name);
    for (const AnimationState* s : animation->states())
        if (Lower(s->name()).find(wanted) != std::string::npos) result = s->name();
    return result;
}

void Knife::DrawWeapon() {
    SetLabel(CNController::textAmmo, "00");
    // The label is written even for an inactive knife, but the routine starts only on an active
    // one.
    if (isActiveAndEnabled()) StartRoutine(Draw());
}

Routine Knife::Draw() {
    if (Animation* a = weaponAnim.Get()) a->Play(AnimaStr(a, DrawAnimation), PlayMode::StopAll);
    co_await WaitSeconds{kDrawSeconds};
    if (Animation* a = weaponAnim.Get()) a->CrossFade(AnimaStr(a, "idle"));
}

void Knife::MeleeAttackStart() {
    if (!isActiveAndEnabled()) return; // the identifier taken at the press may name a hidden weapon
    float now = float(Time::Now());
    if (nextFireTime < now - fireRate) nextFireTime = now - Time::DeltaTime();
    // Runs at most once per call, since the first pass moves nextFireTime past the limit: at now =
    // 10 it becomes 11.5. The slack lets a call at 11.49995 still count. fireRate must stay above
    // kTimeSlack, or the loop would not end.
    while (nextFireTime < now + kTimeSlack) {
        StartRoutine(Strike());
        inAttack = true;
        nextFireTime = now + fireRate;
    }
}

Routine Knife::Strike() {
    if (Animation* a = weaponAnim.Get(); a && !axeHit.empty())
        a->CrossFade(axeHit[size_t(Random::Range(0, int(axeHit.size())))]);
    co_await WaitSeconds{kLands};
    if (BKMusic* music = BKMusic::Instance()) music->PlaySound("Sounds/knife");
    StartRoutine(Hit());
}

Routine Knife::Hit() {
    // The aim is read here, when the blow lands, so what counts is where the camera points 0.5 s
    // after the press. Without a camera the knife's own position and forward are used.
    SceneObject* cam = world().FindWithTag("MainCamera");
    const Transform& from = cam ? cam->transform() : transform();
    RaycastHit hit;
    if (Physics::Raycast(from.position(), from.forward(), kRayLength, hit, RayMask(layerMask)) && hit.object &&
        hit.distance < meleeAttackRange) {
        // Other tags get no effect but still take the damage below.
        const char* effect = hit.object->CompareTag("Terrain") ? "Smoke" : hit.object->CompareTag("Enemy") ? "Blood" : nullptr;
        if (effect)
            if (SceneObject* e = ObjectPooler::Take(effect)) {
                e->SetActive(true);
                e->transform().SetPositionAndRotation(hit.point, Quat(1, 0, 0, 0));
            }
        // The hit object, then each of its ancestors; a receiver may destroy what it is sent to.
        std::vector<Ref<SceneObject>> chain;
        for (Transform* t = &hit.object->transform(); t; t = t->parent()) chain.emplace_back(t->gameObject());
        for (const Ref<SceneObject>& r : chain)
            if (SceneObject* o = r.Get(); o && !o->isDestroyed()) CombatMessages::damage.Send(*o, int(meleeDamage));
    }
    if (Animation* a = weaponAnim.Get()) a->CrossFade(idleAnim);
    co_await WaitSeconds{kRecover};
    inAttack = false;
}

} // namespace ps::game
