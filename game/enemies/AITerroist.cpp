/*
 * Runs a rifle enemy as a state machine whose Tick does one frame of the current state in Act and
 * then lets KeepApart settle overlaps. Two ways of moving alternate: the navigation agent carries
 * the body on patrol, in retreat and towards a last known position, while StepForward moves it by
 * hand during an attack. Shoot and ShootWhenRun last several frames and hold isAttacking
 * meanwhile, which Act tests before starting another. targetRandom, timeCount and lastPos are
 * shared between states. OnActivate has to run Created before Activated, and a fatal damage call
 * leads through Fall and CountKill to a delayed disableObject.
 */
#include "game/enemies/AITerroist.h"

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
#include "game/combat/CombatLayers.h"
#include "game/combat/CombatMessages.h"
#include "game/enemies/EnemyCommon.h"
#include "game/enemies/SpawEnemy.h"
#include "game/state/Static.h"

namespace ps::game {

using namespace enemy;

namespace {
constexpr float kSightRaise = 2.5f;
constexpr float kStuckStep = 0.04f;   // less than this between two tests counts as standing still
constexpr float kStuckSeconds = 2;
constexpr float kTooHigh = 12;        // no attack on a player this far above or below
// A squared distance: a target counts as reached within about 1.41 units on the ground.
constexpr float kArrivedSq = 2;
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 1.0f;
constexpr float kMostPush = 0.1f;   // a frame's move out of another body
constexpr float kLeastPush = 0.01f; // bodies this little inside each other are let be
} // namespace

void AITerroist::Describe(TypeBuilder<AITerroist>& b) {
    // Runtime values such as hhp, state and target are not registered. scoreAdward and biteHeight
    // are here for AIZombie, which inherits this list and reads them.
    b.Field("bone", &AITerroist::bone)
        .Field("layerMask", &AITerroist::layerMask)
        .Field("nodeArrayPoints", &AITerroist::nodeArrayPoints)
        .Field("shootRange", &AITerroist::shootRange)
        .Field("shootAngle", &AITerroist::shootAngle)
        .Field("dontComeCloserRange", &AITerroist::dontComeCloserRange)
        .Field("attackRange", &AITerroist::attackRange)
        .Field("delayShootTime", &AITerroist::delayShootTime)
        .Field("anim", &AITerroist::anim)
        .Field("speed", &AITerroist::speed)
        .Field("runSpeed", &AITerroist::runSpeed)
        .Field("fireSound", &AITerroist::fireSound)
        .Field("soundDie", &AITerroist::soundDie)
        .Field("hp", &AITerroist::hp)
        .Field("muzzleFlash", &AITerroist::muzzleFlash)
        .Field("TIMEATTACK", &AITerroist::TIMEATTACK)
        .Field("scoreAdward", &AITerroist::scoreAdward)
        .Field("biteHeight", &AITerroist::biteHeight);
}

// damage is virtual, so its member pointer reaches the zombie's override too. The string
// "disableObject" must match the one CountKill passes to CallLater.
void AITerroist::DeclareMessages(MessageTable& t) {
    t.On(CombatMessages::damage, &AITerroist::damage);
    t.On(CombatMessages::stopAttack, &AITerroist::stopAttack);
    t.On("disableObject", &AITerroist::disableObject);
    t.On("jump", &AITerroist::jump);
}

// Without a player this gives the enemy's own position, so callers still get a valid point and
// measure a distance of zero.
Vec3 AITerroist::PlayerPos() const {
    SceneObject* t = target.Get();
    return t ? t->transform().position() : transform().position();
}

bool AITerroist::RandomWaypoint(Vec3& out) const {
    return RandomChildPosition(nodeArrayPoints ? &nodeArrayPoints->transform() : nullptr, "way-points (WaypointPathfinder)",
                               out);
}

void AITerroist::CrossFade(const char* clip) {
    if (Animation* a = anim.Get()) a->CrossFade(AnimaStr(a, clip));
}
void AITerroist::BlendIn(const char* clip, float weight, float fade) {
    if (Animation* a = anim.Get()) a->Blend(AnimaStr(a, clip), weight, fade);
}
void AITerroist::SetSphere(bool on) {
    if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(on);
}

// Each argument can be left neutral: false skips that call, a speed of 0 keeps the present speed
// and a null destination keeps the present route. Enabling comes first so that the resume and the
// new route reach an agent that is switched on.
void AITerroist::SetAgent(bool enabled, bool resume, float agentSpeed, const Vec3* destination) {
    NavAgent* ag = agent.Get();
    if (!ag) return;
    if (enabled) ag->SetEnabled(true);
    if (resume) ag->Resume();
    if (agentSpeed > 0) ag->speed = agentSpeed;
    if (destination) ag->SetDestination(*destination);
}

void AITerroist::Created() {
    agent = owner()->GetComponent<NavAgent>();
    audioSource = owner()->GetComponent<AudioSource>();
    // Way-points already set on the object are kept; the scene is searched just when there are
    // none.
    if (!nodeArrayPoints) nodeArrayPoints = world().Find(kWaypoints);
    target = world().FindWithTag("Player");
    if (Animation* a = anim.Get()) {
        for (const char* n : {"run", "walk"})
            if (AnimationState* s = a->State(AnimaStr(a, n))) s->speed = 1.8f;
        Transform* spine = bone ? &bone->transform() : nullptr;
        // Both clips sit on raised layers and mix in from the spine bone, so they can play over a
        // walk or run. Without a bone they get the layer alone.
        for (auto [n, layer] : {std::pair{"shoot_ak48", 6}, std::pair{"idle", 5}})
            if (AnimationState* s = a->State(AnimaStr(a, n))) {
                s->layer = layer;
                if (spine) s->AddMixingTransform(*spine);
            }
        a->Play(AnimaStr(a, "idleall"));
    }
    lastPos = PlayerPos();
    state = State::GOTOLASTPOSTARGET;
    timeGoHide = Random::Range(5.f, 12.f);
    if (SceneObject* m = muzzleFlash.Get()) m->SetActive(false);
    sphereCollider = owner()->GetComponent<SphereCollider>();
    capsule_ = owner()->GetComponent<CapsuleCollider>();
    body_ = owner()->GetComponent<RigidBody>();
}

void AITerroist::OnActivate() {
    // Activated uses the agent, body and capsule that Created looks up, so the first activation
    // runs both, in this order. Later ones run Activated alone.
    if (!created_) {
        created_ = true;
        Created();
    }
    Activated();
    SetRadarMarker(*owner(), true);
    const CapsuleCollider* c = capsule_.Get();
    // Joined at each activation because both death and deactivation leave. An object without a
    // capsule takes up a radius of 0.4.
    room_.Join(world(), transform(), c ? c->radius : kBodyRadius, true);
}

// An inactive pooled object must not block the others. After a death the room is already given up,
// and this second Leave does nothing.
void AITerroist::OnDeactivate() { room_.Leave(); }

void AITerroist::Activated() {
    state = State::GOTOLASTPOSTARGET;
    RandomWaypoint(targetRandom);
    // hp itself grows, so the gain carries over from one activation to the next: 200 at level 1
    // becomes 220, and a further activation at level 2 makes it 260. hhp is what damage wears
    // down.
    hp += 20 * Static::level;
    hhp = hp;
    // Cleared for the new life, since a shot still under way at the last one's end would otherwise
    // keep Act from firing.
    isAttacking = false;
    SetAgent(true, true, speed, &targetRandom);
    if (Animation* a = anim.Get()) {
        a->Play(AnimaStr(a, "walk"));
        a->Blend(AnimaStr(a, "idle"));
    }
    if (RigidBody* b = body_.Get()) {
        b->drag = 0.9f;
        b->angularDrag = 0.9f;
        b->useGravity = true;
    }
    if (CapsuleCollider* c = capsule_.Get()) c->SetEnabled(true);
    SetSphere(false);
}

bool AITerroist::CanSeeTarget() const {
    SceneObject* t = target.Get();
    if (!t) return false;
    // The default mask of -1 turns into all 32 bits set, so every layer is tested. The line starts
    // 2.5 units above the object's position.
    return LineReaches(transform().position() + Vec3(0, kSightRaise, 0), t->transform(), uint32_t(layerMask));
}

bool AITerroist::StoodStill() {
    const Vec3 p = transform().position();
    bool still = false;
    if (FlatDistance(p, lastPos) < kStuckStep) {
        // Movement does not clear the sum; it just adds nothing. At speed 5 and 60 frames a second
        // a step is about 0.083 units, which counts as moving.
        timeCount += Time::DeltaTime();
        if (timeCount > kStuckSeconds) {
            timeCount = 0;
            still = true;
        }
    }
    lastPos = p;
    return still;
}

// The point is taken by value, so a caller may pass targetRandom itself, as isMoving does.
void AITerroist::RunTo(State s, Vec3 where, float agentSpeed, bool enableAgent) {
    state = s;
    targetRandom = where;
    SetSphere(false);
    SetAgent(enableAgent, true, agentSpeed, &targetRandom);
}

// False means the body was stuck and has just been sent to another way-point in the patrol state,
// so the caller should drop the rest of its frame's work. This also ends a retreat that got stuck.
bool AITerroist::isMoving() {
    if (!StoodStill()) return true;
    RandomWaypoint(targetRandom);
    RunTo(State::GOTOLASTPOSTARGET, targetRandom, speed, false);
    return false;
}

void AITerroist::StepForward() {
    Transform& me = transform();
    Vec3 f = me.forward();
    f.y = 0;
    // Facing straight up or down leaves no direction on the ground, and normalizing a vector of
    // almost no length would give no usable one.
    if (glm::dot(f, f) < 1e-8f) return;
    f = glm::normalize(f);
    const float step = speed * Time::DeltaTime();
    // Steer may turn f aside, so the wall test has to come after it and check the direction really
    // taken.
    if (!room_.Steer(f, step)) return;
    // The probe reaches a body's radius past the step, so the edge stops at the wall and not the
    // centre: a step of 0.083 is tested over 0.483.
    if (step_.Blocked(me.position(), f, step + kBodyRadius, kBodyRadius, kBodyHeight)) return;
    me.SetPosition(me.position() + f * step);
}

void AITerroist::KeepApart() {
    const Vec3 out = room_.Clearance(kMostPush);
    const float l = glm::length(out);
    // Also keeps the division by l below away from zero. Two bodies of radius 0.4 standing 0.79
    // apart get 0.005 each and stay put; at 0.7 apart each moves 0.05.
    if (l < kLeastPush) return;
    // A wall within a body's radius of where the push leads keeps it where it is.
    Transform& me = transform();
    RaycastHit hit;
    if (!Physics::Raycast(me.position() + Vec3(0, kBodyHeight, 0), out / l, l + kBodyRadius, hit, 1u << kTerrainLayer, false))
        me.SetPosition(me.position() + out);
}

bool AITerroist::MoveTowards(const Vec3& p) {
    FaceFlat(transform(), p);
    StepForward();
    if (!StoodStill()) return false;
    // Off after the player; the standing sphere is left as it is.
    targetRandom = PlayerPos();
    state = State::GOTOLASTPOSTARGET;
    // The attack state stops the agent without disabling it, so resuming is enough here.
    SetAgent(false, true, speed, &targetRandom);
    return true;
}

void AITerroist::RotateTowards(const Vec3& p) { FaceFlat(transform(), p); }

void AITerroist::checkAttackPlayer() {
    SceneObject* t = target.Get();
    if (!t) return;
    const Vec3 me = transform().position(), pp = t->transform().position();
    // The range is measured on the ground and the height apart from it: with attackRange 30, a
    // player 25 away but 13 higher is ignored.
    if (FlatDistance(me, pp) <= attackRange && CanSeeTarget() && std::abs(pp.y - me.y) < kTooHigh) {
        state = State::ATTACK;
        timeGoHide = 0;
    }
}

void AITerroist::Tick() {
    // Overlaps are settled after the state's move, so they are measured from where this frame's
    // step has left the body.
    Act();
    KeepApart();
}

void AITerroist::Act() {
    Transform& me = transform();
    const float dt = Time::DeltaTime();
    switch (state) {
    case State::ATTACK:
        if (CanSeeTarget()) {
            if (NavAgent* ag = agent.Get(); ag && ag->enabled()) {
                ag->Stop();
                SetSphere(true);
                RaycastHit hit;
                // StepForward keeps the height unchanged, so this puts the body back on the
                // terrain. The ray starts 1 unit up and is 1.2 long, so it finds ground up to 1
                // above or 0.2 below the position.
                if (Physics::Raycast(me.position() + Vec3(0, 1, 0), -kUp, 1.2f, hit, 1u << kTerrainLayer, false))
                    me.SetPosition(hit.point);
            }
            lastVisiblePlayerPosition = PlayerPos();
            const float d = FlatDistance(me.position(), lastVisiblePlayerPosition);
            CrossFade("run");
            BlendIn("idle");
            if (d > dontComeCloserRange) MoveTowards(lastVisiblePlayerPosition);
            else RotateTowards(lastVisiblePlayerPosition);
            if (state != State::ATTACK) break; // a stuck approach went elsewhere
            const float a = FacingAngle(me, lastVisiblePlayerPosition);
            // With shootRange 15, a player 20 away is shot at on the run, while one 12 away
            // switches to aimed fire, whose clock starts at zero.
            if (!isAttacking && a < shootAngle) {
                if (d < shootRange) {
                    state = State::ATTACKSHOOT;
                    timeGoHide = 0;
                } else {
                    StartRoutine(ShootWhenRun());
                }
            }
        } else {
            CrossFade("run");
            BlendIn("idle");
            // Sight is lost, so it runs to where the player was last seen, not to where he is now.
            RunTo(State::GOTOLASTPOSTARGET, lastVisiblePlayerPosition, speed, false);
        }
        break;
    case State::GOTOLASTPOSTARGET:
        if (!isMoving()) break;
        checkAttackPlayer();
        // checkAttackPlayer may just have switched to ATTACK; the state is tested again so that a
        // patrol route does not overwrite the attack.
        if (state == State::GOTOLASTPOSTARGET && FlatDistanceSq(me.position(), targetRandom) < kArrivedSq) {
            RandomWaypoint(targetRandom);
            SetAgent(false, false, speed, &targetRandom);
            CrossFade("walk");
            BlendIn("idle");
            SetSphere(false);
        }
        break;
    case State::GOHIDE:
        if (isMoving()) {
            if (Animation* a = anim.Get()) a->Play(AnimaStr(a, "idle"));
            if (FlatDistanceSq(me.position(), targetRandom) < kArrivedSq) {
                state = State::GOTOLASTPOSTARGET;
                // ATTACKSHOOT stored the enemy's own firing position here, so it returns to where
                // it stood. The speed of 0 keeps the retreat's runSpeed. Sight of the player is
                // not tested until this point is passed.
                targetRandom = lastVisiblePlayerPosition;
                SetAgent(false, false, 0, &targetRandom);
            }
        }
        break;
    case State::ATTACKSHOOT:
        // Counts the whole stay in this state, seen or unseen: with TIMEATTACK at 6 the retreat
        // starts after six seconds.
        timeGoHide += dt;
        if (timeGoHide > TIMEATTACK) {
            timeGoHide = 0;
            state = State::GOHIDE;
            SetSphere(false);
            CrossFade("run");
            RandomWaypoint(targetRandom);
            lastVisiblePlayerPosition = me.position();
            SetAgent(false, true, runSpeed, &targetRandom);
        } else if (CanSeeTarget()) {
            const Vec3 pp = PlayerPos();
            const float a = FacingAngle(me, pp);
            if (!isAttacking) {
                RotateTowards(pp);
                if (a < shootAngle) StartRoutine(Shoot());
            }
        } else {
            // Uses the same timeCount as StoodStill, so time already summed there counts towards
            // these two seconds. After that it knows the player's present position and runs there.
            timeCount += dt;
            if (timeCount > kStuckSeconds) {
                timeCount = 0;
                CrossFade("run");
                BlendIn("idle");
                RunTo(State::GOTOLASTPOSTARGET, PlayerPos(), runSpeed, false);
            }
        }
        break;
    // GOTOTARGET is entered by the zombie, which has its own Act. IDLE and DEAD have no way out
    // here.
    case State::GOTOTARGET:
    case State::DEAD:
    case State::IDLE:
        break;
    }
}

void AITerroist::LateTick() {
    // Outside the two attack states the spine keeps the pose of its clip.
    if (state != State::ATTACK && state != State::ATTACKSHOOT) return;
    if (bone && target) AimSpine(bone->transform(), transform(), PlayerPos());
}

Routine AITerroist::Shoot() {
    isAttacking = true;
    if (SceneObject* m = muzzleFlash.Get()) m->SetActive(true);
    if (AudioSource* src = audioSource.Get(); src && fireSound) src->PlayOneShot(fireSound);
    if (Animation* a = anim.Get()) a->Play(AnimaStr(a, "shoot_ak47"), PlayMode::StopAll);
    Vec3 from = muzzleFlash ? muzzleFlash->transform().position() : transform().position() + Vec3(0, 1.5f, 0);
    FireBullet(from, PlayerPos(), 0, 0);
    co_await WaitSeconds{0.05f};
    if (SceneObject* m = muzzleFlash.Get()) m->SetActive(false);
    Animation* a = anim.Get();
    // The next shot waits for the flash, the clip and the delay: a clip of 1 second gives 0.05 + 1
    // + 0.35 = 1.4 seconds. The animation is fetched again because it may have gone during the
    // first wait.
    co_await WaitSeconds{(a ? a->ClipLength(AnimaStr(a, "shoot_ak47")) : 0.f) + delayShootTime};
    isAttacking = false;
}

Routine AITerroist::ShootWhenRun() {
    isAttacking = true;
    if (AudioSource* src = audioSource.Get(); src && fireSound) src->PlayOneShot(fireSound);
    // Blended over the run instead of replacing it, and the wait below is fixed at delayShootTime
    // + 0.3, so 0.65 seconds by default.
    BlendIn("shoot_ak48", 1, 0.1f);
    Vec3 from = muzzleFlash ? muzzleFlash->transform().position() : transform().position() + Vec3(0, 1.5f, 0);
    FireBullet(from, PlayerPos(), 0, 0);
    co_await WaitSeconds{delayShootTime + 0.3f};
    isAttacking = false;
}

void AITerroist::Fall(const std::string& clip) {
    // A last hit may have taken hhp below zero. At zero, damage ignores further hits, so a kill is
    // counted once.
    hhp = 0;
    state = State::DEAD;
    FallDown(audioSource.Get(), soundDie, agent.Get(), body_.Get(), capsule_.Get(), anim.Get(), clip);
    SetRadarMarker(*owner(), false);
    room_.Leave(); // a body on the ground is walked over
}

void AITerroist::CountKill() {
    Static::numKilledEnemy += 1;
    ShowKills(Static::numKilledEnemy, SpawEnemy::totalEnemy);
    CallLater("disableObject", kDisableSeconds);
}

void AITerroist::damage(int dam) {
    if (hhp <= 0) return;
    hhp -= dam;
    if (hhp > 0) return;
    Fall("dead" + std::to_string(Random::Range(1, 4)));
    CountKill();
}

void AITerroist::disableObject() {
    owner()->SetActive(false);
    // Tested when the body is removed, not at the kill, so the next level waits for the last
    // corpse to go.
    if (SpawEnemy::totalEnemy == Static::numKilledEnemy) {
        SceneObject* s = world().Find(SpawEnemy::kObjectName);
        if (SpawEnemy* spawner = s ? s->GetComponent<SpawEnemy>() : nullptr) spawner->levelUp();
        else LogOnce("AITerroist: no SpawEnemy in the scene; no level-up");
    }
    if (SpawEnemy::numEnemyActived > 0) --SpawEnemy::numEnemyActived;
}

void AITerroist::jump() {
    if (jumping) return;
    CrossFade("run");
    // Scaling the force by mass gives light and heavy bodies the same acceleration.
    if (RigidBody* b = body_.Get()) b->AddForce(Vec3(0, b->mass * 320, 0));
    jumping = true;
}

void AITerroist::stopAttack() {
    // A corpse stays down until its object is taken away.
    if (state == State::DEAD) return;
    // Act does nothing in IDLE; the next activation or a death ends it.
    state = State::IDLE;
    if (Animation* a = anim.Get()) a->Play(AnimaStr(a, "idle"));
}

} // namespace ps::game
