/*
 * Replaces the rifleman's state work with a melee enemy's, while stuck detection, sight, stepping
 * and the death sequence stay with the base class. The agent carries it on patrol and to
 * remembered positions; in ATTACK the agent is switched off and MoveTowards steps the body by
 * hand. Each return to the agent must therefore enable it again, which RunTo does here with its
 * last argument true. MoveTowards returns true when it has changed the state, and Act then drops
 * the rest of the frame. Shoot deals the damage, and isAttacking keeps a second attack from
 * starting meanwhile.
 */
#include "game/enemies/AIZombie.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"
#include "game/combat/TextEffect.h"
#include "game/enemies/EnemyCommon.h"
#include "game/state/Static.h"

namespace ps::game {

using namespace enemy;

namespace {
// Squared, so about 1.41 units on the ground.
constexpr float kArrivedSq = 2;
} // namespace

void AIZombie::Describe(TypeBuilder<AIZombie>& b) { b.Inherit<AITerroist>(); }

const char* AIZombie::RandomAttack() const { return Random::Range(0, 2) == 0 ? "attack1" : "attack2"; }

// Does not call the base version, so each component the inherited methods use has to be looked up
// here as well.
void AIZombie::Created() {
    agent = owner()->GetComponent<NavAgent>();
    audioSource = owner()->GetComponent<AudioSource>();
    nodeArrayPoints = world().Find(kWaypoints);
    target = world().FindWithTag("Player");
    if (Animation* a = anim.Get()) {
        for (const char* n : {"attack1", "attack2"})
            if (AnimationState* s = a->State(n)) {
                // Raised above the base layer and mixed in from the bone, so an attack can play
                // over the run.
                s->layer = 5;
                if (bone) s->AddMixingTransform(bone->transform());
            }
        a->Stop();
    }
    lastPos = PlayerPos();
    state = State::GOTOLASTPOSTARGET;
    timeGoHide = Random::Range(5.f, 12.f);
    // Added once per object, on top of what Activated adds each time: 200 at level 1 becomes 210
    // here, 230 at the first activation and 250 at the second.
    hp += 10 * Static::level;
    hhp = hp;
    sphereCollider = owner()->GetComponent<SphereCollider>();
    capsule_ = owner()->GetComponent<CapsuleCollider>();
    body_ = owner()->GetComponent<RigidBody>();
}

void AIZombie::Activated() {
    state = State::GOTOLASTPOSTARGET;
    RandomWaypoint(targetRandom);
    hp += 20 * Static::level;
    hhp = hp;
    isAttacking = false;
    SetAgent(true, true, kPatrolSpeed, nullptr);
    if (Animation* a = anim.Get()) a->Play(AnimaStr(a, "walk"));
    // The speed of 0 keeps the kPatrolSpeed set just above; this call gives the route alone.
    SetAgent(false, false, 0, &targetRandom);
    if (RigidBody* b = body_.Get()) b->useGravity = true;
    SetSphere(false);
    if (CapsuleCollider* c = capsule_.Get()) c->SetEnabled(true);
}

bool AIZombie::MoveTowards(const Vec3& p) {
    FaceFlat(transform(), p);
    StepForward();
    CrossFade("run");
    if (!StoodStill()) return false;
    // Stuck for more than two seconds of stepping by hand: the agent, disabled in ATTACK, is
    // enabled to find a way round to the player's present position.
    RunTo(State::GOTOTARGET, PlayerPos(), speed, true);
    return true;
}

void AIZombie::RotateTowards(const Vec3& p) {
    CrossFade("run");
    FaceFlat(transform(), p);
}

// Keeps the smallest squared distance, height included: points 3 and 5 units away compare as 9 and
// 25. The starting value of 200000 leaves out points beyond about 447 units, and if none is nearer
// the present route stays.
void AIZombie::NearestWaypoint() {
    const Transform* set = nodeArrayPoints ? &nodeArrayPoints->transform() : nullptr;
    if (!set || set->childCount() == 0) {
        LogOnce("enemies: no way-points (WaypointPathfinder) to pick from; skipped");
        return;
    }
    const Vec3 me = transform().position();
    float best = 200000;
    const Transform* pick = nullptr;
    for (const Transform* c : set->children()) {
        Vec3 d = c->position() - me;
        float sq = glm::dot(d, d);
        if (sq < best) {
            best = sq;
            pick = c;
        }
    }
    if (!pick) return;
    targetRandom = pick->position();
    SetAgent(false, false, 0, &targetRandom);
}

void AIZombie::Act() {
    Transform& me = transform();
    switch (state) {
    case State::GOTOTARGET: {
        // Sight is not tested on the way. Arrival switches to the patrol state, which looks for
        // the player on the next frame.
        if (FlatDistanceSq(me.position(), targetRandom) < kArrivedSq) {
            state = State::GOTOLASTPOSTARGET;
            break;
        }
        if (StoodStill()) NearestWaypoint();
        break;
    }
    case State::ATTACK:
        if (CanSeeTarget()) {
            SetSphere(true);
            if (NavAgent* ag = agent.Get(); ag && ag->enabled()) {
                ag->Stop();
                // Switched off so that it does not steer the body against the steps made by hand.
                ag->SetEnabled(false);
            }
            lastVisiblePlayerPosition = PlayerPos();
            const float d = FlatDistance(me.position(), lastVisiblePlayerPosition);
            if (d <= dontComeCloserRange) RotateTowards(PlayerPos());
            else if (MoveTowards(PlayerPos())) break;
            const float a = FacingAngle(me, lastVisiblePlayerPosition);
            if (isAttacking) break;
            if (d < shootRange) {
                // Near but not yet facing him, it stays in ATTACK and goes on turning on the
                // following frames.
                if (a < shootAngle) state = State::ATTACKSHOOT;
            } else if (a < shootAngle) {
                StartRoutine(ShootWhenRun());
            }
        } else {
            CrossFade("run");
            RunTo(State::GOTOLASTPOSTARGET, lastVisiblePlayerPosition, 7, true);
        }
        break;
    case State::GOTOLASTPOSTARGET:
        checkAttackPlayer();
        // The state is read again because checkAttackPlayer may have just changed it to ATTACK.
        if (state == State::GOTOLASTPOSTARGET && FlatDistanceSq(me.position(), targetRandom) < kArrivedSq) {
            RandomWaypoint(targetRandom);
            SetAgent(false, false, kPatrolSpeed, &targetRandom);
            CrossFade("walk");
            SetSphere(false);
        }
        break;
    case State::ATTACKSHOOT:
        if (CanSeeTarget()) {
            lastVisiblePlayerPosition = PlayerPos();
            const Vec3 v = lastVisiblePlayerPosition - me.position();
            // The chase goes on inside this state, with the distance measured in height too.
            // ATTACK is not entered again from here; a stuck approach or lost sight ends the
            // state.
            if (glm::length(v) > dontComeCloserRange && MoveTowards(PlayerPos())) break;
            const float a = FacingAngle(me, lastVisiblePlayerPosition);
            if (isAttacking) break;
            RotateTowards(lastVisiblePlayerPosition);
            if (a < shootAngle) {
                if (Animation* an = anim.Get()) an->Play(AnimaStr(an, "idle"));
                // Distance is not tested here; the reach of the ray in Shoot decides whether the
                // bite lands.
                StartRoutine(Shoot());
            }
        } else {
            CrossFade("run");
            RunTo(State::GOTOLASTPOSTARGET, lastVisiblePlayerPosition, 5, true);
        }
        break;
    case State::GOHIDE:
    case State::DEAD:
    case State::IDLE:
        break;
    }
}

Routine AIZombie::Shoot() {
    isAttacking = true;
    if (AudioSource* src = audioSource.Get(); src && fireSound) src->PlayOneShot(fireSound);
    // A pointer to a string literal, so it stays valid across the wait, and the length waited for
    // is that of the clip played.
    const char* clip = RandomAttack();
    if (Animation* a = anim.Get()) a->Blend(clip, 5, 0.3f);
    // From the chest along the facing: the ray crosses the body of a player standing in front.
    Transform& me = transform();
    Vec3 f = me.forward();
    f.y = 0;
    RaycastHit hit;
    // The length test comes first because normalize needs a usable vector. With biteHeight 1.5 the
    // ray runs level, 1.5 above the position, for up to 5 units.
    if (glm::dot(f, f) > 1e-8f &&
        Physics::Raycast(me.position() + Vec3(0, biteHeight, 0), glm::normalize(f), kBiteReach, hit, uint32_t(layerMask), false)) {
        // An effect that cannot be had from the pool is skipped, and the damage is still sent.
        if (SceneObject* blood = ObjectPooler::Take("Blood")) {
            blood->transform().SetPositionAndRotation(hit.point, Quat(1, 0, 0, 0));
            blood->SetActive(true);
        }
        if (SceneObject* t = target.Get()) CombatMessages::damage.Send(*t, kBiteDamage);
    }
    Animation* a = anim.Get();
    // The damage falls at the start of the clip; the rest of its length is the pause before the
    // next bite.
    co_await WaitSeconds{a ? a->ClipLength(clip) : 0.f};
    isAttacking = false;
}

// Sound and clip alone: a swipe on the run casts no ray and sends no damage. The sound is skipped
// while the source is still playing.
Routine AIZombie::ShootWhenRun() {
    isAttacking = true;
    if (AudioSource* src = audioSource.Get(); src && fireSound && !src->isPlaying()) src->PlayOneShot(fireSound);
    CrossFade("run");
    const char* clip = RandomAttack();
    if (Animation* a = anim.Get()) a->Blend(clip, 5, 0.3f);
    Animation* a = anim.Get();
    co_await WaitSeconds{a ? a->ClipLength(clip) : 0.f};
    isAttacking = false;
}

void AIZombie::damage(int dam) {
    if (hhp <= 0) return;
    hhp -= dam;
    if (hhp > 0) return;
    Fall("death" + std::to_string(Random::Range(1, 4)));
    // Fall is not given the sphere, which an attack may have left on.
    SetSphere(false);
    Static::score += scoreAdward;
    ShowScore(Static::score);
    if (SceneObject* fx = ObjectPooler::Take("TextEffect")) {
        // Position and text are set before the object is activated, so it does not show those of
        // its last use. An award of 50 reads "+50 point".
        if (TextEffect* te = fx->GetComponent<TextEffect>()) {
            te->pos3D = transform().position();
            te->SetText("+" + std::to_string(scoreAdward) + (Chinese() ? " 分数" : " point"));
            te->timeShowText = 2.2f;
        }
        fx->SetActive(true);
    }
    CountKill();
}

} // namespace ps::game
