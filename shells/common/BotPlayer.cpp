#include "shells/common/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "shells/common/GameRuntime.h"

namespace ps::shell {

namespace {

// What the bot reads and presses: the names every level's HUD uses.
constexpr const char* kAttack = "UICanvas/GamePanel/Attack";
constexpr const char* kJump = "UICanvas/GamePanel/JumpBtn";
constexpr const char* kChange = "UICanvas/GamePanel/ChangeWeaponBtn";
constexpr const char* kAmmo = "Canvas/Panel/AmmoPanel/TextAmmo";
constexpr const char* kHealth = "Canvas/Panel/ImageHP/TextHP";
constexpr const char* kWin = "UICanvas/WinPanel";
constexpr const char* kLost = "UICanvas/LostPanel";
constexpr float kDeg = 3.14159265f / 180.f;

float Yaw(const Vec3& d) { return std::atan2(d.x, d.z) / kDeg; }
float Pitch(const Vec3& d) { return std::asin(std::clamp(d.y / std::max(glm::length(d), 1e-4f), -1.f, 1.f)) / kDeg; }
float Wrap(float deg) {
    while (deg > 180) deg -= 360;
    while (deg < -180) deg += 360;
    return deg;
}

bool Alive(SceneObject* o) {
    if (!o || o->isDestroyed() || !o->activeInHierarchy()) return false;
    for (Collider* c : o->GetComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled()) return true;
    return false;
}

// The kind an enemy counts as: its name without a copy suffix ("Enemy3(Clone)" -> "Enemy3").
std::string KindOf(const SceneObject& o) {
    std::string n = o.name();
    if (auto p = n.find('('); p != std::string::npos) n.resize(p);
    return n.empty() ? "enemy" : n;
}

std::string TextAt(World& world, const char* path) {
    SceneObject* o = world.Find(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text : std::string();
}

} // namespace

BotPlayer::BotPlayer(GameRuntime& game, ScriptHooks hooks, BotSkill skill, unsigned seed, std::string mode)
    : game_(game), hooks_(std::move(hooks)), skill_(skill), rng_(seed), mode_(std::move(mode)) {
    std::string error;
    if (!menus_.Load(Paths::Assets() + "/bot/menus.json", error)) Log::Warning("bot: " + error);
    summary_.Start(game_.world(), game_.store());
}

void BotPlayer::BeforeFrame(float dt) {
    World& world = game_.world();
    summary_.SimulatedSeconds(dt);
    if (!pendingTap_.empty()) {
        std::string why;
        if ((!hooks_.pointerOnObject || !hooks_.pointerOnObject(pendingTap_, 1, why)) && hooks_.touch)
            hooks_.touch(kBotTapFinger, 0, 0, 2);
        pendingTap_.clear();
    }
    if (world.sceneName() != scene_) {
        scene_ = world.sceneName();
        ReleaseAll();
        path_.clear();
        alive_.clear();
        target_ = {};
        haveLastAngles_ = false;
        SceneObject* player = world.FindWithTag("Player");
        inLevel_ = player != nullptr;
        outcomeSeen_ = false;
        if (inLevel_) summary_.LevelStarted(scene_);
    }
    WatchLevelOutcome(world);
    // A screen over everything (menus, end panels, offers): the menu rules.
    if (menus_.Step(world, hooks_, mode_, dt)) {
        if (activity_ != "menus") ReleaseAll();
        activity_ = "menus";
        return;
    }
    SceneObject* player = world.FindWithTag("Player");
    if (!player || !Camera::main()) {
        activity_ = "idle";
        return;
    }
    InLevel(dt, *player);
}

void BotPlayer::AfterFrame(float, double wallSeconds) {
    summary_.Frame(wallSeconds, game_.store());
    CountKills(game_.world());
}

void BotPlayer::WatchLevelOutcome(World& world) {
    if (!inLevel_ || outcomeSeen_) return;
    if (world.Find(kWin)) {
        outcomeSeen_ = true;
        summary_.LevelWon();
    } else if (world.Find(kLost)) {
        outcomeSeen_ = true;
        summary_.LevelLost();
        // The cause: what was nearest when it went down.
        std::string cause = "unknown";
        float best = 1e9f;
        if (SceneObject* p = world.FindWithTag("Player"))
            for (SceneObject* e : world.FindAllWithTag("Enemy"))
                if (Alive(e)) {
                    const float d = glm::length(e->transform().position() - p->transform().position());
                    if (d < best) {
                        best = d;
                        cause = KindOf(*e);
                    }
                }
        if (best > 60) cause = "time or fall";
        summary_.Death(cause);
    }
}

void BotPlayer::CountKills(World& world) {
    // An enemy that was alive last frame and is not now died (or was put back in its pool).
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* e : world.FindAllWithTag("Enemy"))
        if (Alive(e)) now.emplace_back(e);
    for (const Ref<SceneObject>& was : alive_) {
        SceneObject* o = was.Get();
        if (std::find(now.begin(), now.end(), was) != now.end()) continue;
        if (o && !o->isDestroyed()) summary_.Kill(KindOf(*o));
        else summary_.Kill("enemy");
    }
    alive_ = std::move(now);
}

BotPlayer::Target BotPlayer::PickTarget(World& world, const Vec3& eye) const {
    Target best;
    float bestScore = 1e9f;
    const uint32_t walls = Physics::GetMask({"Terrain"});
    for (SceneObject* e : world.FindAllWithTag("Enemy")) {
        if (!Alive(e)) continue;
        // The chest: a little above the middle of its colliders' feet.
        const Vec3 aim = e->transform().position() + Vec3(0, 1.1f, 0);
        const float d = glm::length(aim - eye);
        const bool visible = !Physics::Linecast(eye, aim, walls, false);
        const float score = d * (visible ? 1.0f : 2.5f);
        if (score < bestScore) {
            bestScore = score;
            best = {e, aim, d, visible, true};
        }
    }
    if (best.object) return best;
    // No enemy: the nearest pickup, then the nearest way-point.
    for (const char* tag : {"Item", "Waypoint"}) {
        for (SceneObject* o : world.FindAllWithTag(tag)) {
            if (!o->activeInHierarchy()) continue;
            const Vec3 p = o->transform().position();
            const float d = glm::length(p - eye);
            if (std::string_view(tag) == "Waypoint" && d < 3) continue; // already here
            if (d < bestScore) {
                bestScore = d;
                best = {o, p + Vec3(0, 1.0f, 0), d, false, false};
            }
        }
        if (best.object) return best;
    }
    return best;
}

bool BotPlayer::Aim(const Vec3& eye, const Vec3& aim, float dt) {
    Camera* cam = Camera::main();
    const Vec3 fwd = cam->owner()->transform().forward();
    const float yaw = Yaw(fwd), pitch = Pitch(fwd);
    // Learn how far a full deflection turns in a frame from the last frame's turn.
    if (haveLastAngles_ && std::abs(lastStickX_) > 0.2f) {
        const float seen = std::abs(Wrap(yaw - lastYaw_)) / std::abs(lastStickX_);
        if (seen > 0.05f && seen < 60) turnPerFrame_ = 0.8f * turnPerFrame_ + 0.2f * seen;
    }
    // Where it believes the target is wanders by the skill's error, a new guess each second.
    aimErrorAge_ += dt;
    if (aimErrorAge_ > 1.0f) {
        std::normal_distribution<float> n(0, skill_.aimErrorDegrees);
        aimError_ = {n(rng_), n(rng_) * 0.5f};
        aimErrorAge_ = 0;
    }
    const Vec3 to = aim - eye;
    const float yawErr = Wrap(Yaw(to) + aimError_.x - yaw);
    const float pitchErr = Pitch(to) + aimError_.y - pitch;
    // Close the gap over a few frames; the stick's sign follows the learnt direction of turn.
    const float gain = 1.0f / (std::max(turnPerFrame_, 0.1f) * 4.0f);
    const float sx = std::clamp(yawErr * gain, -1.f, 1.f);
    const float sy = std::clamp(pitchErr * gain, -1.f, 1.f);
    std::string why;
    if (hooks_.stick) hooks_.stick("Shoot", sx, sy, why);
    lastYaw_ = yaw;
    lastPitch_ = pitch;
    lastStickX_ = sx;
    lastStickY_ = sy;
    haveLastAngles_ = true;
    const float d = std::max(glm::length(to), 1.0f);
    const float tolerance = std::max(2.5f, std::atan(0.5f / d) / kDeg); // half a body width
    return std::abs(Wrap(Yaw(to) - yaw)) < tolerance && std::abs(Pitch(to) - pitch) < tolerance * 1.5f;
}

void BotPlayer::Walk(const Vec3& from, const Vec3& to, float stopAt, float dt) {
    std::string why;
    repath_ -= dt;
    NavMesh* nav = game_.world().GetSystem<NavMesh>();
    if ((repath_ <= 0 || path_.empty()) && nav && nav->baked()) {
        path_.clear();
        nav->CalculatePath(from, to, path_);
        repath_ = 0.5f;
    }
    // The next corner not yet reached.
    while (path_.size() > 1 && glm::length(Vec2(path_.front().x - from.x, path_.front().z - from.z)) < 0.6f)
        path_.erase(path_.begin());
    const Vec3 goal = path_.empty() ? to : path_.front();
    Vec3 dir = goal - from;
    dir.y = 0;
    const float flat = glm::length(Vec2(to.x - from.x, to.z - from.z));
    Vec2 move{0};
    if (flat > stopAt && glm::length(dir) > 1e-3f) {
        dir = glm::normalize(dir);
        // Into the stick's frame: forward is the view's heading.
        const Vec3 fwd = Camera::main()->owner()->transform().forward();
        const float heading = std::atan2(fwd.x, fwd.z);
        const float c = std::cos(heading), s = std::sin(heading);
        move = {dir.x * c - dir.z * s, dir.x * s + dir.z * c};
        move = {move.x, move.y};
    }
    // Stuck: little ground covered while walking. Jump and step aside for a moment.
    stuckClock_ += dt;
    jumpCooldown_ -= dt;
    if (stuckClock_ > 1.5f) {
        const bool wanted = glm::length(lastMove_) > 0.3f;
        if (wanted && glm::length(from - stuckFrom_) < 0.5f && jumpCooldown_ <= 0) {
            Tap(kJump);
            jumpCooldown_ = 2.0f;
            sidestep_ = 0.8f;
            path_.clear();
        }
        stuckFrom_ = from;
        stuckClock_ = 0;
    }
    if (sidestep_ > 0) {
        sidestep_ -= dt;
        move = {std::uniform_int_distribution<int>(0, 1)(rng_) ? 1.f : -1.f, 0.3f};
    }
    if (move != lastMove_ && hooks_.stick) hooks_.stick("Move", move.x, move.y, why);
    lastMove_ = move;
}

void BotPlayer::Fire(bool want, float dt, bool onEnemy) {
    burstClock_ += dt;
    if (!want) {
        if (attackDown_) Button(kAttack, false);
        burstClock_ = 0;
        return;
    }
    if (attackDown_ && burstClock_ > skill_.burstSeconds) {
        Button(kAttack, false);
        burstClock_ = 0;
    } else if (!attackDown_ && burstClock_ > skill_.burstPauseSeconds) {
        Button(kAttack, true);
        summary_.Shot(onEnemy);
        burstClock_ = 0;
    }
}

void BotPlayer::InLevel(float dt, SceneObject& player) {
    World& world = game_.world();
    const Vec3 eye = Camera::main()->owner()->transform().position();
    const Vec3 feet = player.transform().position();
    const Target t = PickTarget(world, eye);
    changeCooldown_ -= dt;
    if (OutOfAmmo(world) && changeCooldown_ <= 0) {
        Fire(false, dt, false);
        Tap(kChange);
        changeCooldown_ = 1.0f;
    }
    if (!t.object) {
        activity_ = "idle";
        Fire(false, dt, false);
        Walk(feet, feet, 1e9f, dt);
        return;
    }
    if (target_.Get() != t.object) {
        target_ = Ref<SceneObject>(t.object);
        targetSeen_ = 0;
    }
    if (!t.enemy) {
        activity_ = "walk";
        Fire(false, dt, false);
        Aim(eye, t.aim, dt);
        Walk(feet, t.object->transform().position(), 0.5f, dt);
        return;
    }
    targetSeen_ = t.visible ? targetSeen_ + dt : 0;
    const bool onTarget = Aim(eye, t.aim, dt);
    const bool hurt = HealthShare(world) < skill_.lowHealth;
    if (hurt && t.visible && t.distance < skill_.fightRange) {
        // Back off, still facing it: the stick pulled back.
        activity_ = "cover";
        std::string why;
        if (hooks_.stick && lastMove_ != Vec2(0, -1)) hooks_.stick("Move", 0, -1, why);
        lastMove_ = {0, -1};
    } else {
        activity_ = "fight";
        Walk(feet, t.object->transform().position(), t.visible ? skill_.fightRange * 0.6f : 1.0f, dt);
    }
    Fire(onTarget && t.visible && targetSeen_ >= skill_.reactionSeconds, dt, onTarget);
}

void BotPlayer::Button(const std::string& path, bool down) {
    std::string why;
    if (!hooks_.pointerOnObject) return;
    if (path == kAttack) {
        if (down == attackDown_) return;
        attackDown_ = down;
    }
    hooks_.pointerOnObject(path, down ? 0 : 1, why);
}

void BotPlayer::Tap(const std::string& path) {
    // The tap finger is the attack's too: let go of the attack first. The release comes next frame.
    if (attackDown_) Button(kAttack, false);
    if (!pendingTap_.empty()) return;
    Button(path, true);
    pendingTap_ = path;
}

float BotPlayer::HealthShare(World& world) const {
    // "640/800"
    const std::string t = TextAt(world, kHealth);
    const auto slash = t.find('/');
    if (slash == std::string::npos) return 1;
    const float hp = std::strtof(t.c_str(), nullptr), max = std::strtof(t.c_str() + slash + 1, nullptr);
    return max > 0 ? hp / max : 1;
}

bool BotPlayer::OutOfAmmo(World& world) const {
    // "0 | 0" (a firearm with nothing left); the knife shows "00" and never runs dry.
    const std::string t = TextAt(world, kAmmo);
    return t.rfind("0 | 0", 0) == 0;
}

void BotPlayer::ReleaseAll() {
    if (attackDown_) Button(kAttack, false);
    std::string why;
    if (hooks_.stick) {
        if (lastMove_ != Vec2(0)) hooks_.stick("Move", 0, 0, why);
        if (lastStickX_ != 0 || lastStickY_ != 0) hooks_.stick("Shoot", 0, 0, why);
    }
    lastMove_ = {0, 0};
    lastStickX_ = lastStickY_ = 0;
}

} // namespace ps::shell
