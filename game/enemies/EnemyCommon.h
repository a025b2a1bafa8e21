#pragma once
// What every enemy kind shares: the clip lookup by name fragment, the line of sight to the player,
// the spine aim, the enemy rifle shot, horizontal distances, the kill label, and random picks from
// a marker set that log once when the set is empty.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace ps {
class Animation;
class AudioClip;
class AudioSource;
class CapsuleCollider;
class NavAgent;
class RigidBody;
class SceneObject;
class Transform;
} // namespace ps

namespace ps::game::enemy {

// The name of the last clip whose lower-cased name contains the lower-cased query, in the clips'
// authored order; the query itself when none does (or there is no player).
std::string AnimaStr(const Animation* anim, std::string_view name);

// True when the first thing a line from `from` to the target's position meets on `mask` is the
// target's own object.
bool LineReaches(const Vec3& from, const Transform& target, uint32_t mask);

// Turns the spine toward a point: the aim's yaw and pitch relative to `self`, written into the
// bone's local x and z angles (its y angle is kept).
void AimSpine(Transform& bone, const Transform& self, const Vec3& lookAt);

// One pooled "BulletEnemy" at `muzzle`, pushed toward `aimPoint` with a spread of up to `spreadX`
// and `spreadY` (0 for none). False when the pool has none (nothing is fired).
bool FireBullet(const Vec3& muzzle, const Vec3& aimPoint, float spreadX, float spreadY);

inline float FlatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }
inline float FlatDistanceSq(const Vec3& a, const Vec3& b) {
    Vec2 d(a.x - b.x, a.z - b.z);
    return glm::dot(d, d);
}
// Unit vector from `from` toward `to` on the ground plane; zero when they stand on one spot.
Vec3 FlatDirection(const Vec3& from, const Vec3& to);
// Degrees between the facing and the horizontal direction to a point.
float FacingAngle(const Transform& self, const Vec3& to);
// Turns to face a point by yaw only (nothing when it is within 0.1 units horizontally).
void FaceFlat(Transform& self, const Vec3& to);

// "Killed : 3/8" (Chinese "击败数：3/8"; a spawner starting its level writes "击败数 : ").
// A figure going down: its voice stopped and its death cry played, its agent stopped, its body left
// to settle (heavy drag, no gravity), its capsule off and `clip` played. Any part may be missing.
void FallDown(AudioSource* voice, const std::shared_ptr<AudioClip>& cry, NavAgent* agent, RigidBody* body,
              CapsuleCollider* capsule, Animation* anim, const std::string& clip);

std::string KillLabel(int killed, int total, bool atSpawnerStart = false);
void ShowKills(int killed, int total, bool atSpawnerStart = false);
// "Score : 50" (Chinese "分数：50").
void ShowScore(int score);
bool Chinese();

// The position of a random child of `set`, or false (logged once per `what`) when the set is
// missing or has no children.
bool RandomChildPosition(const Transform* set, const char* what, Vec3& out);
// Logs `text` once per process, as information: a scene without a marker or object the enemies look up
// still plays (and a missing marker does not flood the log every frame).
void LogOnce(const std::string& text);

// Whole seconds passed on the wall clock, counted from the last reset: each reading hands out the
// whole seconds that passed since the previous one and keeps the fraction for the next. A clock that
// went back hands out nothing (and the count goes on from the new time).
class WholeSeconds {
public:
    void Reset();
    int Take();

private:
    double last_ = 0;
    double kept_ = 0; // the fraction of a second not yet handed out
};

// Whether a manual step of `distance` along `dir` from `feet` would run into level geometry, at the
// height of the body (radius `radius`).
bool StepBlocked(const Vec3& feet, const Vec3& dir, float distance, float radius, float height);

// StepBlocked for a body that keeps stepping along one line: one longer sweep measures the free run
// ahead of it, and the steps that stay on that line and inside that run are answered from it. A new
// line, a body off the line, or a run used up sweeps again; what the sweep met on a moving body is
// not kept. The level geometry (all of the terrain layer the maps build) stands still.
class StepProbe {
public:
    bool Blocked(const Vec3& feet, const Vec3& dir, float distance, float radius, float height);
    void Forget() { known_ = false; }

private:
    Vec3 origin_{0}, dir_{0};
    float radius_ = 0, height_ = 0;
    float hit_ = -1;  // distance from origin_ to what the sweep met; -1: it met nothing
    float free_ = 0;  // how far from origin_ the sweep found nothing
    bool known_ = false;
};

// StepBlocked for a body that keeps walking at something that moves a little from frame to frame
// (the approach of the terrorists, zombies and the boss): one wider and longer sweep finds a
// corridor ahead that no level geometry reaches, and a step whose line stays inside it, within the
// widening, is answered free from it. It is used only where nothing touched the wider sphere at the
// start (a sweep skips what it starts in). A step that leaves the corridor sweeps again; every
// blocked answer comes from a sweep of the body's own size. Near geometry, and where the way is
// shut, it sweeps plainly until the body has moved off that spot. What the sweep met on a moving
// body is not kept; the level geometry stands still.
class StepCorridor {
public:
    bool Blocked(const Vec3& feet, const Vec3& dir, float distance, float radius, float height);
    void Forget() { known_ = near_ = spot_ = false; }

private:
    // A sweep of the body's own size, remembered for a body that stands on the spot.
    bool Sweep(const Vec3& from, const Vec3& dir, float distance);

    Vec3 from_{0}, to_{0}; // the wider sphere's centre line that met nothing
    Vec3 nearAt_{0};       // where the body was found near geometry
    Vec3 spotFrom_{0}, spotDir_{0};
    float spotHit_ = -1, spotFree_ = 0; // what the last own-size sweep met (-1: nothing) and its length
    float radius_ = 0, height_ = 0;
    bool known_ = false, near_ = false, spot_ = false;
};

// The physics layers the enemies' sight and bites consider: level geometry and the player.
uint32_t SightMask();

// Switches the radar marker on the enemy's object (when it carries one) in or out of the radar.
void SetRadarMarker(SceneObject& enemy, bool on);

} // namespace ps::game::enemy
