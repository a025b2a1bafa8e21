/*
 * Runs the boss as a state machine in Tick: IDLE and WALK turn to ATTACK on sight of the player,
 * ATTACK charges, jumps and throws, and GOTOLASTPOSTARGET leads it out of places where it got
 * stuck. The nav agent moves it except in ATTACK, where it is disabled and MoveTowards sets the
 * position, so AgentOn must come before a new destination after a charge. OnActivate resets the
 * boss for each appearance, and the states share lastPos, time and timeCount. damage leads to Die,
 * which deactivates the boss, pays the reward and tells the spawner.
 */
#include "game/enemies/AIBigBoss.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/combat/CNController.h"
#include "game/combat/CombatMessages.h"
#include "game/combat/ObjectPooler.h"
#include "game/combat/TextEffect.h"
#include "game/enemies/EnemyCommon.h"
#include "game/enemies/SpawEnemy.h"
#include "game/state/BrawnManager.h"
#include "engine/platform/SaveStore.h"
#include "game/state/Static.h"

namespace ps::game {

using namespace enemy;

namespace {
constexpr float kStuckStep = 0.04f;
constexpr float kStuckSeconds = 2;
constexpr float kWalkSpeed = 4;
constexpr float kChargeSpeed = 3;
constexpr float kBodyRadius = 0.9f;
constexpr float kBodyHeight = 2.0f;
constexpr float kBarAbove = 8;
constexpr float kBarFarthest = 40;
// Up close the bar would grow past any use (10 / depth): it stays at its authored size from 10
// units in, and its top (caption included) keeps this many canvas units below the screen's top.
constexpr float kBarLargest = 1;
constexpr float kBarTopMargin = 6;
constexpr float kLevelCheckSeconds = 3.8f;
} // namespace

void AIBigBoss::Describe(TypeBuilder<AIBigBoss>& b) {
    b.Field("hp", &AIBigBoss::hp)
        .Field("anim", &AIBigBoss::anim)
        .Field("deadBody", &AIBigBoss::deadBody)
        .Field("patrolPos", &AIBigBoss::patrolPos)
        .Field("healthBar", &AIBigBoss::healthBar)
        .Field("layerMask", &AIBigBoss::layerMask)
        .Field("bone", &AIBigBoss::bone)
        .Field("hahaSound", &AIBigBoss::hahaSound);
}

void AIBigBoss::DeclareMessages(MessageTable& t) { t.On(CombatMessages::damage, &AIBigBoss::damage); }

// With hp 200, level 3 gives 800. Worked out afresh at each call, for the bar as well as for
// activation.
int AIBigBoss::FullHP() const { return hp + 200 * Static::level; }

Vec3 AIBigBoss::PlayerPos() const {
    SceneObject* t = target.Get();
    // Without a player the boss's own place stands in, so distance is 0; CanSeeTarget is false
    // then, which keeps it from charging.
    return t ? t->transform().position() : transform().position();
}

void AIBigBoss::Created() {
    target = world().FindWithTag("Player");
    agent = owner()->GetComponent<NavAgent>();
    rig = owner()->GetComponent<RigidBody>();
    hpp = hp;
    SceneObject* canvas = world().Find("Canvas");
    Transform* under = canvas && canvas->transform().childCount() > 0 ? canvas->transform().GetChild(0) : nullptr;
    if (!under) LogOnce("AIBigBoss: no Canvas with a panel for the health bar; the boss has none");
    else if (healthBar) {
        if (SceneObject* bar = Resources::Instantiate(*healthBar, under->gameObject())) {
            bar->transform().SetLocalPosition({0, 0, 0});
            bar->transform().SetLocalScale({1, 1, 1});
            bar->SetActive(false);
            hBar = bar;
        }
    }
    // The second child serves as eyes and as the place pumpkins leave from; without it a point 4
    // above the boss's position is used.
    if (transform().childCount() > 1) lookPos = transform().GetChild(1)->gameObject();
    sphereCollider = owner()->GetComponent<SphereCollider>();
    if (Animation* a = anim.Get())
        if (AnimationState* s = a->State("attack")) {
            s->layer = 5;
            if (bone) s->AddMixingTransform(bone->transform());
        }
    audioSource = owner()->GetComponent<AudioSource>();
    if (patrolPos.empty())
        if (SceneObject* set = world().Find("PatrolPoints"))
            for (Transform* c : set->transform().children()) patrolPos.emplace_back(c->gameObject());
}

void AIBigBoss::AgentOn(bool resume) {
    if (NavAgent* ag = agent.Get()) {
        ag->SetEnabled(true);
        if (resume) ag->Resume();
    }
}

void AIBigBoss::OnActivate() {
    // Setup runs once, before the rest, because the lines below use the references it fills; the
    // hp it puts in hpp is then replaced by FullHP.
    if (!created_) {
        created_ = true;
        Created();
    }
    hpp = FullHP();
    if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(false);
    AgentOn(true);
    state = STATEBOSS::IDLE;
    if (Animation* a = anim.Get()) a->CrossFade("idle");
    time = 0;
    timeCount = 0;
    attacking = false;
    lastPos = transform().position();
    SetRadarMarker(*owner(), true);
    const CapsuleCollider* c = owner()->GetComponent<CapsuleCollider>();
    room_.Join(world(), transform(), c ? c->radius : kBodyRadius, false);
}

void AIBigBoss::OnDeactivate() {
    room_.Leave();
    // The bar hangs under the canvas, not under the boss, so it would stay on screen when the boss
    // goes.
    if (SceneObject* bar = hBar.Get()) bar->SetActive(false);
}

// Sight has no range of its own; Tick adds one, 30 when idle and 25 when walking, and none while
// charging.
bool AIBigBoss::CanSeeTarget() const {
    SceneObject* t = target.Get();
    if (!t) return false;
    Vec3 from = lookPos ? lookPos->transform().position() : transform().position() + Vec3(0, 4, 0);
    return LineReaches(from, t->transform(), uint32_t(layerMask));
}

bool AIBigBoss::RandomPatrolPoint(Vec3& out) const {
    // Empty refs are dropped before picking. With no point left, out keeps its old value, and
    // Stuck then goes on with the old target.
    std::vector<const SceneObject*> live;
    for (const auto& p : patrolPos)
        if (p) live.push_back(p.Get());
    if (live.empty()) {
        LogOnce("AIBigBoss: no patrol points to pick from; skipped");
        return false;
    }
    out = live[size_t(Random::Range(0, int(live.size())))]->transform().position();
    return true;
}

void AIBigBoss::gotoRandomOrIdle() {
    if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(false);
    AgentOn(true);
    Animation* a = anim.Get();
    // Draws of 0 to 50 out of 0 to 99 walk, so 51 in 100, if a point exists; otherwise the boss
    // stands for a while.
    if (Random::Range(0, 100) <= 50 && RandomPatrolPoint(targetRandom)) {
        state = STATEBOSS::WALK;
        if (a) a->Play("walk");
        if (NavAgent* ag = agent.Get()) {
            ag->SetDestination(targetRandom);
            ag->speed = kWalkSpeed;
        }
    } else {
        state = STATEBOSS::IDLE;
        if (a) a->Play("idle");
        if (NavAgent* ag = agent.Get()) ag->Stop();
    }
}

// The charge moves the transform itself, and an active agent would compete for it, so the agent
// goes off. time restarts because ATTACK uses it for its own waits.
void AIBigBoss::EnterCharge() {
    state = STATEBOSS::ATTACK;
    if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(true);
    time = 0;
    if (NavAgent* ag = agent.Get(); ag && ag->enabled()) {
        ag->Stop();
        ag->SetEnabled(false);
    }
    if (Animation* a = anim.Get()) a->Play("run");
}

// Called each tick while walking or getting free. After more than two seconds of hardly moving, a
// walker picks a new point and switches to GOTOLASTPOSTARGET; in that state it picks another and
// throws as well.
void AIBigBoss::Stuck(bool fromWalk) {
    const Vec3 p = transform().position();
    if (FlatDistance(p, lastPos) < kStuckStep) {
        timeCount += Time::DeltaTime();
        if (timeCount > kStuckSeconds) {
            timeCount = 0;
            if (fromWalk) {
                if (Animation* a = anim.Get()) a->CrossFade("run");
                state = STATEBOSS::GOTOLASTPOSTARGET;
                if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(false);
                RandomPatrolPoint(targetRandom);
                AgentOn(true);
                if (NavAgent* ag = agent.Get()) ag->SetDestination(targetRandom);
            } else {
                RandomPatrolPoint(targetRandom);
                if (NavAgent* ag = agent.Get()) ag->SetDestination(targetRandom);
                StartRoutine(throwPumpkin());
            }
        }
    }
    lastPos = p;
}

void AIBigBoss::MoveTowards(const Vec3& p) {
    Transform& me = transform();
    // Must turn first, as the step follows the new forward; dropping y keeps the step level, and a
    // forward pointing straight up gives no step.
    FaceFlat(me, p);
    Vec3 f = me.forward();
    f.y = 0;
    if (glm::dot(f, f) > 1e-8f) {
        f = glm::normalize(f);
        const float step = kChargeSpeed * Time::DeltaTime();
        if (!step_.Blocked(me.position(), f, step + kBodyRadius, kBodyRadius, kBodyHeight)) me.SetPosition(me.position() + f * step);
    }
    if (Animation* a = anim.Get()) a->CrossFade("run");
    const Vec3 pos = me.position();
    if (FlatDistance(pos, lastPos) < kStuckStep) {
        timeCount += Time::DeltaTime();
        if (timeCount > kStuckSeconds) {
            timeCount = 0;
            if (Animation* a = anim.Get()) a->CrossFade("run");
            // The charge can't get through, so the agent takes over and heads for where the player
            // stands at this moment, and a volley is thrown.
            state = STATEBOSS::GOTOLASTPOSTARGET;
            if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(false);
            targetRandom = PlayerPos();
            AgentOn(true);
            if (NavAgent* ag = agent.Get()) ag->SetDestination(targetRandom);
            StartRoutine(throwPumpkin());
        }
    }
    lastPos = pos;
}

void AIBigBoss::Tick() {
    const float dt = Time::DeltaTime();
    const Vec3 me = transform().position();
    distance = FlatDistance(me, PlayerPos());
    // Separate ifs rather than a switch: a state set in one block is acted on by a later one in
    // the same tick, so a boss that spots the player while idle charges at once.
    if (state == STATEBOSS::IDLE) {
        if (distance < 30 && CanSeeTarget()) {
            if (AudioSource* src = audioSource.Get(); src && hahaSound) src->PlayOneShot(hahaSound);
            EnterCharge();
        } else {
            time += dt;
            if (time > 5) {
                time = 0;
                gotoRandomOrIdle();
            }
        }
    }
    if (state == STATEBOSS::WALK) {
        if (distance < 25 && CanSeeTarget()) EnterCharge();
        else {
            if (FlatDistance(me, targetRandom) < 1) gotoRandomOrIdle();
            Stuck(true);
        }
    }
    if (state == STATEBOSS::ATTACK) {
        if (distance < 3.8f && !attacking) StartRoutine(attackJumpGround());
        if (!CanSeeTarget()) {
            if (Animation* a = anim.Get()) a->CrossFade("idle");
            time += dt;
            if (time > 2) {
                time = 0;
                StartRoutine(throwPumpkin());
                gotoRandomOrIdle();
            }
        } else if (distance > 2.5f) {
            MoveTowards(PlayerPos());
            time += dt;
            // One roll per 5 seconds or more of chase, if he is more than 10 away; 51 to 99
            // throws, 49 in 100.
            if (time > 5 && distance > 10) {
                time = 0;
                if (Random::Range(0, 100) >= 51) StartRoutine(throwPumpkin());
            }
        }
    }
    if (state == STATEBOSS::GOTOLASTPOSTARGET) {
        if (FlatDistance(me, targetRandom) < 1) gotoRandomOrIdle();
        Stuck(false);
    }
    PlaceHealthBar();
}

namespace {
// How far the bar reaches above its pivot, in its own canvas units: its rectangle or a child's
// (the caption sits on top of it), whichever is higher.
float BarReach(SceneObject& bar) {
    const LayoutRect* r = bar.GetComponent<LayoutRect>();
    if (!r) return 0;
    const UiRect own = r->rect();
    float reach = own.bottom();
    for (int i = 0; i < bar.transform().childCount(); ++i) {
        const LayoutRect* c = bar.transform().GetChild(i)->gameObject()->GetComponent<LayoutRect>();
        // The child's top edge is its anchor on the bar plus its offset: with own.y -10, height
        // 20, anchor 1 and offset 15 it is 25.
        if (c) reach = std::max(reach, own.y + own.h * c->anchorMax.y + c->offsetMax().y);
    }
    return reach;
}
} // namespace

void AIBigBoss::PlaceHealthBar() {
    SceneObject* bar = hBar.Get();
    if (!bar) return;
    Camera* cam = Camera::main();
    Vec3 s = cam ? cam->WorldToScreen(transform().position() + Vec3(0, kBarAbove, 0)) : Vec3(0, 0, -1);
    if (s.z > 0 && s.z < kBarFarthest) {
        bar->SetActive(true);
        // Depth 20 gives 0.5; depth 5 would give 2 and is held at 1.
        const float k = std::min(10 / s.z, kBarLargest);
        bar->transform().SetPosition({s.x, s.y, 0});
        bar->transform().SetLocalScale({k, k, 1});
        // World positions under the canvas are screen pixels, y down: push the bar down when its
        // top would leave the screen.
        const float top = bar->transform().TransformPoint({0, BarReach(*bar) + kBarTopMargin, 0}).y;
        // A top at -12 moves the bar down by 12. Position and scale had to be set first, since
        // TransformPoint uses them.
        if (top < 0) bar->transform().SetPosition({s.x, s.y - top, 0});
    } else {
        bar->SetActive(false);
    }
    if (bar->transform().childCount() > 0) {
        // At level 1 with hp 200 the full value is 400, so 100 left gives 0.25 of the width.
        const float f = FullHP() > 0 ? float(hpp) / float(FullHP()) : 0.f;
        bar->transform().GetChild(0)->SetLocalScale({f, 1, 1});
    }
}

// attacking holds for 2.2 seconds, 1.6 up to the blow and 0.6 after, and keeps Tick from starting
// a second jump.
Routine AIBigBoss::attackJumpGround() {
    attacking = true;
    if (SphereCollider* s = sphereCollider.Get()) s->SetEnabled(true);
    if (RigidBody* b = rig.Get()) b->AddForce(Vec3(0, b->mass * 500, 0));
    if (Animation* a = anim.Get()) a->Play("jump");
    co_await WaitSeconds{1.6f};
    if (SceneObject* fx = ObjectPooler::Take("Explosion")) {
        fx->transform().SetPositionAndRotation(transform().position(), Quat(1, 0, 0, 0));
        fx->SetActive(true);
    }
    // distance is Tick's latest value, not the one at take-off: the jump starts inside 3.8, and a
    // player who gets 5 or more away within 1.6 seconds is spared.
    if (distance < kJumpReach)
        if (CNController* p = CNController::ins.Get()) p->PlayerDamage(kJumpDamage);
    if (Animation* a = anim.Get()) a->CrossFade("idle");
    co_await WaitSeconds{0.6f};
    attacking = false;
}

Routine AIBigBoss::throwPumpkin() {
    if (Animation* a = anim.Get()) a->Blend("attack");
    co_await WaitSeconds{0.5f};
    const Vec3 from = lookPos ? lookPos->transform().position() : transform().position() + Vec3(0, 4, 0);
    for (int i = 0; i < 3; ++i) {
        SceneObject* p = ObjectPooler::Take("BossPumpkin");
        // An empty pool costs one pumpkin, not the volley.
        if (!p) continue;
        p->SetActive(true);
        Vec3 at = from + transform().right() * float(Random::Range(-2, 2));
        p->transform().SetPositionAndRotation(at, Quat(1, 0, 0, 0));
        // The integer ranges spread the aim by -2 to 2 in x and z and by 0 to 3 in y, so one
        // volley fans out around the player.
        Vec3 aim = PlayerPos() + Vec3(float(Random::Range(-2, 3)), float(Random::Range(0, 4)), float(Random::Range(-2, 3)));
        Vec3 d = aim - at;
        Vec3 dir = glm::dot(d, d) > 1e-8f ? glm::normalize(d) : kForward;
        if (RigidBody* b = p->GetComponent<RigidBody>()) {
            // A pooled pumpkin may keep the speed of its last flight, which would add to the new
            // push.
            b->SetVelocity(Vec3(0));
            b->AddForce(dir * 320.f + Vec3(0, 150, 0));
        }
    }
}

namespace {
// Text, place and duration are set before activation, so the label doesn't come up with those of
// its previous use.
void FloatText(const Vec3& at, const std::string& text, float seconds) {
    SceneObject* fx = ObjectPooler::Take("TextEffect");
    if (!fx) return;
    if (TextEffect* te = fx->GetComponent<TextEffect>()) {
        te->pos3D = at;
        te->SetText(text);
        te->timeShowText = seconds;
    }
    fx->SetActive(true);
}
} // namespace

void AIBigBoss::damage(int dam) {
    if (hpp <= 0 || state != STATEBOSS::ATTACK) return;
    // A killing hit skips the 5 points and goes to Die: 30 left and a hit of 50 gives -20.
    hpp -= dam;
    if (hpp > 0) {
        Static::score += 5;
        ShowScore(Static::score);
        FloatText(transform().position(), Chinese() ? "+5 分数" : "+5 point", 1.2f);
        return;
    }
    Die();
}

void AIBigBoss::Die() {
    const Vec3 at = transform().position();
    const Quat rot = transform().rotation();
    SetRadarMarker(*owner(), false);
    // Switched off, not destroyed, so OnActivate can bring it back with full hit points.
    owner()->SetActive(false);
    if (SceneObject* bar = hBar.Get()) bar->SetActive(false);
    // The corpse's removal belongs to the world, not to the boss that is now inactive.
    if (deadBody)
        if (SceneObject* corpse = Resources::Instantiate(*deadBody, at, rot)) world().Destroy(corpse, kCorpseSeconds);
    Static::score += 200;
    ShowScore(Static::score);
    // Level 3 pays 480.
    const int c = 60 * Static::level + 300;
    BrawnManager::Instance().AddCoins(c);
    // Saved right after the coins are added, so the reward outlasts the session.
    SaveStore::Current().Save();
    const std::string cs = std::to_string(c);
    FloatText(at, Chinese() ? "击败恐怖分子头目 !!!\n+200 分数\n 获得 " + cs + " 积分"
                            : "Big Monster killed !!!\n+200 point\n Reward " + cs + " coins",
              3.6f);
    // Yellow through markup: the pooled label keeps its own colour for its next use.
    FloatText(at - Vec3(0, 1, 0),
              std::string("<color=#ffeb04>") + (Chinese() ? "获得 " + cs + " 积分" : "Reward " + cs + " coins") + "</color>",
              5.6f);
    // Raised before the spawner is asked to check, so this kill is in the total.
    Static::numKilledEnemy += 1;
    ShowKills(Static::numKilledEnemy, SpawEnemy::totalEnemy);
    SceneObject* s = world().Find(SpawEnemy::kObjectName);
    if (SpawEnemy* spawner = s ? s->GetComponent<SpawEnemy>() : nullptr) spawner->checkTotalKilledEnemy(kLevelCheckSeconds);
    else LogOnce("AIBigBoss: no SpawEnemy in the scene; the level is not checked");
}

} // namespace ps::game
