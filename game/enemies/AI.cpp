/*
 * Drives a rifleman through a state machine in Tick: seeing the player leads from IDLE, GOBACK or
 * GOTOLASTESTTARGET to ATTACK, which gives way to MOVING after a while or at close range, and to a
 * run to the last seen place when sight is lost. The nav agent moves it while it runs; strafing
 * sets the position directly, so the agent is stopped on entering the attack. ATTACK and MOVING
 * share time, time2 and timeWait, and isAttacking lets one Fire routine run at a time. damage
 * takes hit points and, at zero, starts the death routine, which ends by destroying the object.
 */
#include "game/enemies/AI.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/CombatMessages.h"
#include "game/enemies/EnemyCommon.h"
#include "game/enemies/SpawEnemyMission.h"
#include "game/state/Static.h"

namespace ps::game {

using namespace enemy;

namespace {
constexpr float kSightRaise = 2.5f;     // the eyes above the feet
constexpr float kStrafeClose = 12;      // strafing walks away from a player nearer than this
constexpr float kCloseSq = 124;         // an attack turns into strafing inside this squared distance
constexpr float kBodyRadius = 0.4f;     // what a manual step must clear of walls
constexpr float kBodyHeight = 1.0f;
} // namespace

void AI::Describe(TypeBuilder<AI>& b) {
    b.Field("layerMask", &AI::layerMask)
        .Field("bone", &AI::bone)
        .Field("anim", &AI::anim)
        .Field("speed", &AI::speed)
        .Field("runSpeed", &AI::runSpeed)
        .Field("muzzleFlash", &AI::muzzleFlash)
        .Field("fireSound", &AI::fireSound)
        .Field("soundDie", &AI::soundDie)
        .Field("levelShot", &AI::levelShot)
        .Field("hp", &AI::hp)
        .Field("rangeAttack", &AI::rangeAttack);
}

void AI::DeclareMessages(MessageTable& t) {
    t.On(CombatMessages::damage, &AI::damage);
    t.On(CombatMessages::stopAttack, &AI::stopAttack);
    t.On(CombatMessages::resetHP, &AI::resetHP);
}

float AI::ClipLen(const char* name) const {
    Animation* a = anim.Get();
    return a ? a->ClipLength(AnimaStr(a, name)) : 0.f;
}

void AI::OnFirstActivate() {
    target = world().FindWithTag("Player");
    agent = owner()->GetComponent<NavAgent>();
    if (Animation* a = anim.Get()) {
        for (const char* n : {"run", "walk"})
            if (AnimationState* s = a->State(AnimaStr(a, n))) s->speed = 1.8f;
        Transform* spine = bone ? &bone->transform() : nullptr;
        // The shot sits on layer 6 over the idle on layer 5, both mixed in at the spine, while the
        // walk is mixed in on two legs, so it can fire as it steps.
        if (AnimationState* s = a->State(AnimaStr(a, "shoot_ak48"))) {
            s->layer = 6;
            if (spine) s->AddMixingTransform(*spine);
        }
        if (AnimationState* s = a->State(AnimaStr(a, "idle"))) {
            s->layer = 5;
            if (spine) s->AddMixingTransform(*spine);
        }
        if (AnimationState* s = a->State(AnimaStr(a, "walk")); s && spine && spine->parent()) {
            // The legs are found by child order under the spine's parent, so a model with another
            // order would get the walk on the wrong bones.
            for (int i : {2, 3})
                if (Transform* leg = spine->parent()->GetChild(i)) s->AddMixingTransform(*leg);
        }
        a->Play(AnimaStr(a, "idleall"));
    }
    audioSource = owner()->GetComponent<AudioSource>();
    sphereCollider = owner()->GetComponent<SphereCollider>();
    capsule_ = owner()->GetComponent<CapsuleCollider>();
    body_ = owner()->GetComponent<RigidBody>();
    if (SceneObject* m = muzzleFlash.Get()) m->SetActive(false);
    pos0 = transform().position();
    state = State::IDLE;
    if (NavAgent* ag = agent.Get()) ag->Stop();
    // Whole seconds from 2 to 6: the integer range leaves out its upper end.
    timeWait = float(Random::Range(0, 5) + 2);
    hhp = hp;
    // Added in place, so this must run once per object: 30 at level 2 becomes 50, and a second run
    // would make it 70.
    rangeAttack += 10.f * float(Static::level);
}

// The distance test comes first and ignores height; the line then starts 2.5 above the feet and
// must reach the player through layerMask. Without a player the answer is no.
bool AI::CanSeeTarget() const {
    SceneObject* t = target.Get();
    if (!t) return false;
    Vec3 p = transform().position();
    if (FlatDistance(p, t->transform().position()) > rangeAttack) return false;
    return LineReaches(p + Vec3(0, kSightRaise, 0), t->transform(), uint32_t(layerMask));
}

void AI::EnterAttack() {
    if (NavAgent* ag = agent.Get()) ag->Stop();
    if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(true);
    countShot = 5;
    state = State::ATTACK;
}

// The sphere collider is off during the run; EnterAttack or arrival at the post turns it on again.
// The agent was stopped earlier, so it is resumed before it gets a goal.
void AI::RunTo(const Vec3& p, State s) {
    if (Animation* a = anim.Get()) {
        a->CrossFade(AnimaStr(a, "run"));
        a->Blend(AnimaStr(a, "idle"));
    }
    state = s;
    if (SphereCollider* sc = sphereCollider.Get()) sc->SetEnabled(false);
    if (NavAgent* ag = agent.Get()) {
        ag->Resume();
        ag->speed = runSpeed;
        ag->SetDestination(p);
    }
}

void AI::Strafe() {
    const float dt = Time::DeltaTime();
    Transform& me = transform();
    time += dt;
    // At most one shot a second; if the previous one is still running, this turn is lost and the
    // next comes a second later.
    if (time > 1) {
        time = 0;
        if (!isAttacking) StartRoutine(Shoot2());
    }
    SceneObject* t = target.Get();
    const Vec3 playerPos = t ? t->transform().position() : me.position();
    const float d = glm::distance(me.position(), playerPos);
    // The step goes through the body's check against walls: a wall turns the enemy round.
    const float step = speed * dt;
    // Looks a body radius beyond the step: at speed 5 and 0.02 s it moves 0.1 but needs 0.5 clear.
    // A blocked frame turns without moving.
    if (step_.Blocked(me.position(), direction, step + kBodyRadius, kBodyRadius, kBodyHeight)) direction = -direction;
    else me.SetPosition(me.position() + direction * step);
    if (Transform* b = bone ? &bone->transform() : nullptr; b && glm::dot(direction, direction) > 0) {
        float a = Angle(direction, b->up());
        Animation* an = anim.Get();
        AnimationState* walk = an ? an->State(AnimaStr(an, "walk")) : nullptr;
        // Turns the body when the new way lies within 60 degrees of the bone's up axis, and past
        // 160 plays the walk backwards instead; between them, as at 90, body and clip stay as they
        // are.
        if (a < 60) {
            if (walk) walk->speed = 1.8f;
            me.SetRotation(LookRotation(direction));
        } else if (a > 160) {
            if (walk) walk->speed = -1.8f;
        }
    }
    if (d < kStrafeClose && t) {
        Vec3 away = FlatDirection(playerPos, me.position());
        if (glm::dot(away, away) > 0) direction = away;
    }
    time2 += dt;
    // Strafing ends in IDLE, whose next tick attacks again or heads for the post. The new
    // timeWait, 3 to 5 seconds, then limits the next attack.
    if (time2 > timeWait) {
        time2 = 0;
        state = State::IDLE;
        timeWait = Random::Range(0.f, 2.f) + 3;
        if (Animation* an = anim.Get()) an->Play(AnimaStr(an, "idleall"));
        if (t) {
            Vec3 look = playerPos - me.position();
            if (glm::dot(look, look) > 1e-8f) me.SetRotation(LookRotation(look));
        }
    }
}

void AI::Tick() {
    SceneObject* t = target.Get();
    Transform& me = transform();
    switch (state) {
    case State::MOVING:
        Strafe();
        break;
    case State::ATTACK: {
        const float dt = Time::DeltaTime();
        if (t) FaceFlat(me, t->transform().position());
        if (countShot > 0) {
            time += dt;
            // With a wait this short isAttacking sets the pace: the next shot starts once the last
            // one's clip has run out.
            if (time > 0.01f) {
                time = 0;
                if (!isAttacking) StartRoutine(Shoot());
            }
        }
        time2 += dt;
        if (time2 > timeWait || (t && FlatDistanceSq(me.position(), t->transform().position()) < kCloseSq)) {
            time2 = 0;
            timeWait = Random::Range(0.f, 4.f) + 3.5f;
            if (Animation* a = anim.Get()) {
                a->Blend(AnimaStr(a, "walk"));
                a->Blend(AnimaStr(a, "shoot_ak48"));
            }
            state = State::MOVING;
            float alpha = glm::radians(float(Random::Range(0, 360)));
            direction = Vec3(std::sin(alpha), 0, std::cos(alpha));
        }
        // Comes last so that lost sight wins over strafing chosen just above: RunTo overwrites the
        // state.
        if (!CanSeeTarget() && t) {
            lastPos = t->transform().position();
            RunTo(lastPos, State::GOTOLASTESTTARGET);
        }
        break;
    }
    case State::GOTOLASTESTTARGET:
        if (CanSeeTarget()) EnterAttack();
        else if (FlatDistance(me.position(), lastPos) < 0.5f) RunTo(pos0, State::GOBACK);
        break;
    case State::GOBACK:
        if (CanSeeTarget()) EnterAttack();
        if (FlatDistance(me.position(), pos0) < 1.1f) {
            if (Animation* a = anim.Get()) a->Play(AnimaStr(a, "idleall"));
            state = State::IDLE;
            if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(true);
            if (NavAgent* ag = agent.Get()) ag->Stop();
        }
        break;
    case State::IDLE:
        if (CanSeeTarget()) EnterAttack();
        else if (FlatDistance(me.position(), pos0) > 1) RunTo(pos0, State::GOBACK);
        break;
    case State::DEAD:
    case State::NOACTION:
        break;
    }
}

void AI::LateTick() {
    if (state != State::MOVING && state != State::ATTACK) return;
    SceneObject* t = target.Get();
    if (t && bone) AimSpine(bone->transform(), transform(), t->transform().position());
}

void AI::OnCollisionEnter(const Collision& c) {
    if (state != State::MOVING) return;
    const float y = transform().position().y;
    // Contacts up to 0.2 above the feet count as floor: at height 1, one at 1.1 is ignored and one
    // at 1.5 turns it. One reversal per collision, since two would cancel out.
    for (const ContactPoint& p : c.contacts)
        if (p.point.y > y + 0.2f) {
            direction = -direction;
            return;
        }
}

Routine AI::Shoot() { return Fire(false); }
Routine AI::Shoot2() { return Fire(true); }

// isAttacking stays set for 0.05 s plus the length of shoot_ak47, which keeps shots from
// overlapping. Only a standing shot uses up countShot, so after five the rifleman holds fire until
// the attack ends.
Routine AI::Fire(bool moving) {
    isAttacking = true;
    if (SceneObject* m = muzzleFlash.Get()) m->SetActive(true);
    if (AudioSource* src = audioSource.Get(); src && fireSound) src->PlayOneShot(fireSound);
    if (Animation* a = anim.Get()) {
        if (moving) a->Blend(AnimaStr(a, "shoot_ak48"), 1, 0.1f);
        else a->Play(AnimaStr(a, "shoot_ak47"), PlayMode::StopAll);
    }
    if (SceneObject* t = target.Get()) {
        Vec3 from = muzzleFlash ? muzzleFlash->transform().position() : transform().position() + Vec3(0, 1.5f, 0);
        FireBullet(from, t->transform().position(), 0.02f, levelShot);
    }
    co_await WaitSeconds{0.05f};
    if (SceneObject* m = muzzleFlash.Get()) m->SetActive(false);
    co_await WaitSeconds{ClipLen("shoot_ak47")};
    isAttacking = false;
    if (!moving) countShot -= 1;
}

void AI::stopAttack() {
    // A corpse stays down.
    if (state == State::DEAD) return;
    state = State::NOACTION;
    if (Animation* a = anim.Get()) a->Play(AnimaStr(a, "idleall"));
}

void AI::damage(int dam) {
    // Further hits at zero stop here, so they don't count the kill again.
    if (hhp <= 0) return;
    hhp -= dam;
    // A hit at the post sends it to where the player stands now, even from beyond rangeAttack.
    if (state == State::IDLE) {
        if (Animation* a = anim.Get()) {
            a->CrossFade(AnimaStr(a, "run"));
            a->Blend(AnimaStr(a, "idle"));
        }
        state = State::GOTOLASTESTTARGET;
        if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(false);
        if (SceneObject* t = target.Get()) lastPos = t->transform().position();
        if (NavAgent* ag = agent.Get()) {
            ag->Resume();
            ag->speed = runSpeed;
            ag->SetDestination(lastPos);
        }
    }
    if (hhp > 0) return;
    hhp = 0;
    state = State::DEAD;
    FallDown(audioSource.Get(), soundDie, agent.Get(), body_.Get(), capsule_.Get(), anim.Get(),
             "dead" + std::to_string(Random::Range(1, 4)));
    Static::numKilledEnemy += 1;
    ShowKills(Static::numKilledEnemy, SpawEnemyMission::totalEnemy);
    StartRoutine(destroyTerror());
}

Routine AI::destroyTerror() {
    co_await WaitSeconds{kDeathSeconds};
    // Looked up after the wait and asked before Destroy, because this routine belongs to the
    // object being removed.
    SceneObject* s = world().Find("SpawEnemyMission");
    SpawEnemyMission* spawner = s ? s->GetComponent<SpawEnemyMission>() : nullptr;
    if (spawner) spawner->checkTotalKilledEnemy();
    else LogOnce("AI: no SpawEnemyMission in the scene; the kill is not checked");
    world().Destroy(owner());
}

} // namespace ps::game
