/*
 * Stateless helpers for enemy aiming, sight, shooting, labels and falling down, together with a
 * whole-second clock and two caching forms of the step test against level geometry. The free
 * functions keep nothing between calls, apart from LogOnce, which remembers its texts.
 * WholeSeconds, StepProbe and StepCorridor do hold state, so each clock or walking body needs its
 * own instance. Both step classes answer from an earlier sphere sweep while a new step stays
 * within what that sweep measured, and sweep again otherwise. Their remembered answers hold only
 * while terrain-layer geometry stands still; Forget drops them.
 */
#include "game/enemies/EnemyCommon.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CNController.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/ObjectPooler.h"
#include "game/extras/MapMarker.h"
#include "game/ui/LanguageManager.h"

namespace ps::game::enemy {

namespace {
constexpr float kBulletForce = 6000;
constexpr float kAimRaise = 0.3f; // bullets fly at the player's chest, above his centre

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, and a plain char holding a
    // non-ASCII byte can be negative, hence the cast.
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

std::string AnimaStr(const Animation* anim, std::string_view name) {
    std::string result(name);
    if (!anim) return result;
    const std::string query = Lower(name);
    // There is no early exit, so a later match replaces an earlier one: with clips Run and RunFast
    // in that order, "run" yields RunFast. An empty query matches every clip and yields the last.
    for (const AnimationState* s : anim->states())
        if (Lower(s->name()).find(query) != std::string::npos) result = s->name();
    return result;
}

bool LineReaches(const Vec3& from, const Transform& target, uint32_t mask) {
    RaycastHit hit;
    if (!Physics::Linecast(from, target.position(), hit, mask, false)) return false;
    // The transforms are compared by address, so a hit on a child object of the target does not
    // count as reaching it.
    return hit.object && &hit.object->transform() == &target;
}

// The aim starts 2 units above self's position. The inverse of self's rotation makes the look
// direction relative to the body, and its yaw and pitch go negated into the bone's x and z. A
// point that coincides with the start gives no direction, so the bone is left as it is.
void AimSpine(Transform& bone, const Transform& self, const Vec3& lookAt) {
    Vec3 v = lookAt - self.position() - Vec3(0, 2, 0);
    if (glm::dot(v, v) < 1e-8f) return;
    Quat q = glm::inverse(self.rotation()) * LookRotation(v);
    Vec3 e = ToEuler(q);
    Vec3 cur = bone.localEulerAngles();
    bone.SetLocalEulerAngles({-e.y, cur.y, -e.x});
}

bool FireBullet(const Vec3& muzzle, const Vec3& aimPoint, float spreadX, float spreadY) {
    SceneObject* b = ObjectPooler::Take("BulletEnemy");
    if (!b) return false;
    b->SetActive(true);
    b->transform().SetPositionAndRotation(muzzle, Quat(1, 0, 0, 0));
    Vec3 to = aimPoint - muzzle + Vec3(0, kAimRaise, 0);
    // An aim point on top of the muzzle has no direction; the shot then goes along kForward.
    if (glm::dot(to, to) < 1e-8f) to = kForward;
    Quat r = LookRotation(to);
    // The offsets lie sideways and upward at one unit ahead in the aim's own frame, so a spreadX
    // of 0.1 swings the shot by at most about 5.7 degrees to either side. Normalizing the sum
    // keeps the push at kBulletForce whatever the spread.
    Vec3 local(spreadX > 0 ? Random::Range(-spreadX, spreadX) : 0.f, spreadY > 0 ? Random::Range(-spreadY, spreadY) : 0.f,
               1.f);
    Vec3 dir = glm::normalize(r * local);
    if (RigidBody* body = b->GetComponent<RigidBody>()) {
        // A pooled body can still carry the velocity of its last flight, which would add to the
        // new push.
        body->SetVelocity(Vec3(0));
        body->AddForce(dir * kBulletForce, ForceMode::Force);
    }
    return true;
}

Vec3 FlatDirection(const Vec3& from, const Vec3& to) {
    Vec3 d(to.x - from.x, 0, to.z - from.z);
    float l = glm::length(d);
    return l > 1e-6f ? d / l : Vec3(0);
}

// A point on the same spot counts as faced (0), and a figure looking straight up or down counts as
// turned away (180), so Angle is not given a zero vector.
float FacingAngle(const Transform& self, const Vec3& to) {
    Vec3 d = FlatDirection(self.position(), to);
    if (glm::dot(d, d) == 0) return 0;
    Vec3 f = self.forward();
    f.y = 0;
    if (glm::dot(f, f) < 1e-8f) return 180;
    return Angle(glm::normalize(f), d);
}

void FaceFlat(Transform& self, const Vec3& to) {
    // Very close points give an unstable direction, or none at all, so the current rotation is
    // kept.
    if (FlatDistance(self.position(), to) < 0.1f) return;
    self.SetRotation(LookRotation(FlatDirection(self.position(), to)));
}

bool Chinese() { return LanguageManager::mLanguage == Language::Chinese; }

std::string KillLabel(int killed, int total, bool atSpawnerStart) {
    const char* head = Chinese() ? (atSpawnerStart ? "击败数 : " : "击败数：") : "Killed : ";
    return head + std::to_string(killed) + "/" + std::to_string(total);
}

void ShowKills(int killed, int total, bool atSpawnerStart) {
    if (Text* t = CNController::textEnemy.Get()) t->text = KillLabel(killed, total, atSpawnerStart);
}

void ShowScore(int score) {
    if (Text* t = CNController::textScore.Get()) t->text = (Chinese() ? "分数：" : "Score : ") + std::to_string(score);
}

void LogOnce(const std::string& text) {
    static std::set<std::string> said;
    // insert reports true only for a text that was not in the set yet, which is what limits each
    // text to one line.
    if (said.insert(text).second) Log::Info(text);
}

// On failure the output is left untouched, so the result has to be checked before the position is
// used.
bool RandomChildPosition(const Transform* set, const char* what, Vec3& out) {
    if (!set || set->childCount() == 0) {
        LogOnce(std::string("enemies: no ") + what + " to pick from; skipped");
        return false;
    }
    out = set->GetChild(Random::Range(0, set->childCount()))->position();
    return true;
}

// Call this before the first Take: last_ starts at 0, and the first reading would otherwise count
// from the clock's own zero.
void WholeSeconds::Reset() {
    last_ = Clock::Current().Now();
    kept_ = 0;
}

int WholeSeconds::Take() {
    const double now = Clock::Current().Now();
    const double passed = now - last_;
    last_ = now;
    if (!(passed > 0)) return 0;
    // The cap keeps the conversion to int below in range after a huge clock jump. With 0.4 kept
    // and 0.8 passed, the sum is 1.2: 1 is handed out and 0.2 stays.
    kept_ += std::min(passed, 1e9);
    const double whole = std::floor(kept_);
    kept_ -= whole;
    return int(whole);
}

// The height runs from the feet to the sphere's centre, not to the top of the body. A step without
// length or direction counts as free.
bool StepBlocked(const Vec3& feet, const Vec3& dir, float distance, float radius, float height) {
    if (distance <= 0 || glm::dot(dir, dir) < 1e-8f) return false;
    RaycastHit hit;
    Vec3 from = feet + Vec3(0, height, 0);
    return Physics::SphereCast(from, radius, glm::normalize(dir), distance, hit, 1u << kTerrainLayer, false);
}

bool StepProbe::Blocked(const Vec3& feet, const Vec3& dir, float distance, float radius, float height) {
    if (distance <= 0 || glm::dot(dir, dir) < 1e-8f) return false;
    const Vec3 d = glm::normalize(dir);
    if (known_ && d == dir_ && radius == radius_ && height == height_) {
        const Vec3 off = feet - origin_;
        // s is how far the body has advanced along the remembered line and side is how far it has
        // strayed from it. The direction must match exactly, and straying more than about 0.00001
        // units forces a new sweep.
        const float s = glm::dot(off, d);
        const Vec3 side = off - d * s;
        if (s >= 0 && glm::dot(side, side) < 1e-10f) {
            // With a hit at 2 and the body at 1.5, half a unit is left: a step of 0.6 is blocked,
            // one of 0.4 is free. A body past the hit falls through to a new sweep.
            if (hit_ >= 0 && s <= hit_) return hit_ - s <= distance;
            if (hit_ < 0 && s + distance <= free_) return false;
        }
    }
    constexpr float kLookAhead = 2.5f;
    const float reach = std::max(distance, kLookAhead);
    RaycastHit hit;
    const bool met = Physics::SphereCast(feet + Vec3(0, height, 0), radius, d, reach, hit, 1u << kTerrainLayer, false);
    origin_ = feet;
    dir_ = d;
    radius_ = radius;
    height_ = height;
    hit_ = met ? hit.distance : -1;
    free_ = met ? hit.distance : reach;
    known_ = !met || !hit.rigidbody; // a body that moves may be elsewhere next frame
    return met && hit.distance <= distance;
}

namespace {
// The distance from p to the segment from a to b.
float SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b) {
    const Vec3 ab = b - a;
    const float len = glm::dot(ab, ab);
    // Clamping t picks the nearer end for points beyond the segment, and a zero-length segment is
    // treated as the point a.
    const float t = len > 0 ? std::clamp(glm::dot(p - a, ab) / len, 0.f, 1.f) : 0.f;
    return glm::length(p - (a + ab * t));
}
} // namespace

// The direction must be a unit vector and radius_ must already hold the body's radius, as Blocked
// sees to. The sweep is exactly one step long, so any hit means blocked.
bool StepCorridor::Sweep(const Vec3& from, const Vec3& dir, float distance) {
    RaycastHit hit;
    const bool met = Physics::SphereCast(from, radius_, dir, distance, hit, 1u << kTerrainLayer, false);
    spotFrom_ = from;
    spotDir_ = dir;
    spotHit_ = met ? hit.distance : -1;
    spotFree_ = distance;
    spot_ = !met || !hit.rigidbody;
    return met;
}

bool StepCorridor::Blocked(const Vec3& feet, const Vec3& dir, float distance, float radius, float height) {
    if (distance <= 0 || glm::dot(dir, dir) < 1e-8f) return false;
    constexpr float kWiden = 0.15f;    // the corridor's sphere is this much wider than the body
    constexpr float kDrift = 0.1f;     // how far a step's line may lie off the corridor's (< kWiden)
    constexpr float kTouch = 0.05f;    // the start is clear when nothing is within this of the wider sphere
    constexpr float kLookAhead = 3;
    constexpr float kNearSpot = 0.5f;  // plain sweeps until the body has moved this far off a near spot
    constexpr float kEdge = 1e-3f;     // a remembered hit this close to the step's end is swept again
    const Vec3 d = glm::normalize(dir);
    const Vec3 a = feet + Vec3(0, height, 0), b = a + d * distance;
    // Everything remembered was measured for one body size, so a change of radius or height
    // discards it.
    if (radius != radius_ || height != height_) known_ = near_ = spot_ = false;
    radius_ = radius;
    height_ = height;
    // A body that stands where it stood, facing the same way (pressed against a wall, say).
    if (spot_ && a == spotFrom_ && d == spotDir_) {
        if (spotHit_ >= 0 && std::abs(spotHit_ - distance) > kEdge) return spotHit_ <= distance;
        if (spotHit_ < 0 && distance <= spotFree_) return false;
    }
    // Both ends within kDrift of the centre line put the whole step within it. A body 0.1 off the
    // line reaches 0.1 past its radius, still inside the 0.15 that was swept clear.
    if (known_ && SegmentDistance(a, from_, to_) <= kDrift && SegmentDistance(b, from_, to_) <= kDrift) return false;
    known_ = false;
    if (near_ && glm::length(a - nearAt_) < kNearSpot) return Sweep(a, d, distance);
    near_ = false;
    const uint32_t mask = 1u << kTerrainLayer;
    const float wide = radius + kWiden;
    // A sweep ignores what it starts in, so the corridor is trusted only after this test finds
    // nothing around the start.
    if (!Physics::OverlapSphere(a, wide + kTouch, mask, false).empty()) {
        near_ = true;
        nearAt_ = a;
        return Sweep(a, d, distance);
    }
    RaycastHit hit;
    const float reach = std::max(distance, kLookAhead);
    const bool met = Physics::SphereCast(a, wide, d, reach, hit, mask, false);
    if (!met || !hit.rigidbody) {
        from_ = a;
        // After a hit the corridor ends where the wider sphere stopped; without one it covers the
        // whole reach.
        to_ = a + d * (met ? hit.distance : reach);
        known_ = true;
    }
    // The wider sphere reaches whatever the body's own would meet, and sooner.
    if (!met || hit.distance > distance) return false;
    near_ = true; // the way ahead is shut or nearly: plain sweeps while the body stands here
    nearAt_ = a;
    return Sweep(a, d, distance);
}

uint32_t SightMask() { return (1u << kTerrainLayer) | (1u << kPlayerLayer); }

void SetRadarMarker(SceneObject& enemy, bool on) {
    if (MapMarker* m = enemy.GetComponent<MapMarker>()) m->isActive = on;
}

void FallDown(AudioSource* voice, const std::shared_ptr<AudioClip>& cry, NavAgent* agent, RigidBody* body,
              CapsuleCollider* capsule, Animation* anim, const std::string& clip) {
    if (voice) {
        // Stopping comes before the cry, so it silences only what was playing until then.
        voice->Stop();
        if (cry) voice->PlayOneShot(cry);
    }
    if (agent && agent->enabled()) agent->Stop();
    if (body) {
        body->drag = 5;
        body->angularDrag = 5;
        // The capsule is switched off below and no longer holds the body up, so gravity must not
        // pull it down.
        body->useGravity = false;
    }
    if (capsule) capsule->SetEnabled(false);
    if (anim) anim->Play(clip, PlayMode::StopAll);
}

} // namespace ps::game::enemy
