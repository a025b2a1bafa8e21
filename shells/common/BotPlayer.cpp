#include "shells/common/BotPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/content/JsonFile.h"
#include "engine/physics/CapsuleCollider.h"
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
constexpr const char* kRig = "Player/MainCamera/WeaponAnim/Rig/";
constexpr const char* kWeapons[] = {"Knife", "Pistol", "Ak47", "M4a1", "M4a12", "2Gun", "ShotGun", "Grenade"};
// The layers the weapons' ray meets (the player's guns' mask): everything but the player, its
// bullets, pickups and the weapon models.
constexpr uint32_t kWeaponRay = uint32_t(-7681);
constexpr float kDeg = 3.14159265f / 180.f;
constexpr float kHoldSeconds = 8; // the longest it waits behind cover for an enemy to come round

float Yaw(const Vec3& d) { return std::atan2(d.x, d.z) / kDeg; }
float Pitch(const Vec3& d) { return std::asin(std::clamp(d.y / std::max(glm::length(d), 1e-4f), -1.f, 1.f)) / kDeg; }
float Wrap(float deg) {
    while (deg > 180) deg -= 360;
    while (deg < -180) deg += 360;
    return deg;
}

// The body the player's bullets hit: a solid collider that is switched on. Every enemy turns its
// body off as it falls, so a corpse lying there (or a pooled copy put away) is no longer alive.
Collider* Body(SceneObject* o) {
    if (!o || o->isDestroyed() || !o->activeInHierarchy()) return nullptr;
    for (Collider* c : o->GetComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled() && !c->isTrigger) return c;
    return nullptr;
}

bool Alive(SceneObject* o) { return Body(o) != nullptr; }

// The chest of the figure: a little above the middle of its body's capsule.
Vec3 Chest(SceneObject& o) {
    Collider* body = Body(&o);
    if (auto* cap = dynamic_cast<CapsuleCollider*>(body))
        return cap->owner()->transform().TransformPoint(cap->center + Vec3(0, cap->height * 0.2f, 0));
    return o.transform().position() + Vec3(0, 1.2f, 0);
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
    if (auto enemies = ReadJsonFile(Paths::Assets() + "/bot/enemies.json");
        enemies && enemies->is_object() && (*enemies)["tags"].is_array()) {
        for (const auto& t : (*enemies)["tags"])
            if (t.is_string()) enemyTags_.push_back(t.get<std::string>());
        if ((*enemies)["kinds"].is_object())
            for (const auto& [k, v] : (*enemies)["kinds"].items())
                if (v.is_string()) kinds_[k] = v.get<std::string>();
    } else {
        Log::Warning("bot: cannot read " + Paths::Assets() + "/bot/enemies.json; it looks for the tag Enemy only");
    }
    if (enemyTags_.empty()) enemyTags_.push_back("Enemy");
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
        haveCover_ = false;
        wantWeapon_.clear();
        knifeTaps_ = 0;
        throwClock_ = -1;
        grenadeCooldown_ = 5;
        SceneObject* player = world.FindWithTag("Player");
        inLevel_ = player != nullptr;
        outcomeSeen_ = false;
        levelLabel_.clear();
        if (inLevel_) summary_.LevelStarted(scene_);
    }
    WatchLevelOutcome(world);
    // A screen over everything (menus, end panels, offers): the menu rules. The fingers on the
    // sticks and the attack button come up first, a frame before the first tap (the tap finger is
    // the attack's).
    if (activity_ != "menus" && menus_.Showing(world, mode_)) {
        ReleaseAll();
        activity_ = "menus";
        return;
    }
    if (menus_.Step(world, hooks_, mode_, dt)) {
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
    summary_.Watch(game_.world(), game_.store());
    CountKills(game_.world());
}

void BotPlayer::WatchLevelOutcome(World& world) {
    if (!inLevel_) return;
    // Endless: the level label rising is a level won, and the next one begins.
    const std::string level = TextAt(world, "TextLevel");
    if (!level.empty() && level != levelLabel_) {
        if (!levelLabel_.empty() && !outcomeSeen_ && mode_ == "endless") {
            summary_.LevelWon();
            summary_.LevelStarted(scene_);
            grenadeCooldown_ = 5;
        }
        levelLabel_ = level;
    }
    if (outcomeSeen_) return;
    // A mission: every enemy of the level down ("Killed : 6/6"), or the win panel.
    const std::string kills = TextAt(world, "TextEnemy");
    const auto slash = kills.rfind('/');
    bool allDown = false;
    if (slash != std::string::npos && mode_ == "mission") {
        size_t k = slash;
        while (k > 0 && std::isdigit(static_cast<unsigned char>(kills[k - 1]))) --k;
        const int killed = std::atoi(kills.c_str() + k), total = std::atoi(kills.c_str() + slash + 1);
        allDown = k < slash && total > 0 && killed >= total;
    }
    if (world.Find(kWin) || allDown) {
        outcomeSeen_ = true;
        summary_.LevelWon();
    } else if (world.Find(kLost)) {
        outcomeSeen_ = true;
        summary_.LevelLost();
        // The cause: what was nearest when it went down.
        std::string cause = "unknown";
        float best = 1e9f;
        if (SceneObject* p = world.FindWithTag("Player"))
            for (SceneObject* e : Enemies(world)) {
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
    // An enemy that was alive last frame and is not now died. Its kind is the one it had while
    // alive: a pooled copy comes back later under the same object, maybe as another kind. Enemies
    // gone with their scene (a restart, Home, the next level) were not killed.
    if (world.sceneName() != scene_) {
        alive_.clear();
        return;
    }
    std::vector<Seen> now;
    for (SceneObject* e : Enemies(world)) now.push_back({Ref<SceneObject>(e), KindOf(*e)});
    for (const Seen& was : alive_) {
        const bool still = std::any_of(now.begin(), now.end(), [&](const Seen& n) { return n.object == was.object; });
        if (!still) summary_.Kill(was.kind);
    }
    alive_ = std::move(now);
}

std::vector<SceneObject*> BotPlayer::Enemies(World& world) const {
    std::vector<SceneObject*> out;
    for (const std::string& tag : enemyTags_)
        for (SceneObject* e : world.FindAllWithTag(tag))
            if (Alive(e)) out.push_back(e);
    return out;
}

std::string BotPlayer::KindOf(const SceneObject& o) const {
    // Its name without a copy suffix ("terror01(Clone)" -> "terror01"), else its tag.
    std::string n = o.name();
    if (auto p = n.find('('); p != std::string::npos) n.resize(p);
    while (!n.empty() && n.back() == ' ') n.pop_back();
    if (auto k = kinds_.find(n); k != kinds_.end()) return k->second;
    if (auto k = kinds_.find(o.tag()); k != kinds_.end()) return k->second;
    return n.empty() ? "enemy" : n;
}

BotPlayer::Target BotPlayer::PickTarget(World& world, const Vec3& eye) const {
    Target best;
    float bestScore = 1e9f;
    const uint32_t walls = Physics::GetMask({"Terrain"});
    const std::vector<SceneObject*> enemies = Enemies(world);
    for (SceneObject* e : enemies) {
        // The chest; when a wall or a sill hides it, the head or the hips if they show.
        const Vec3 chest = Chest(*e);
        Vec3 aim = chest;
        bool visible = false;
        for (float up : {0.0f, 0.45f, -0.45f})
            if (!Physics::Linecast(eye, chest + Vec3(0, up, 0), walls, false)) {
                aim = chest + Vec3(0, up, 0);
                visible = true;
                break;
            }
        const float d = glm::length(aim - eye);
        // The one that stays on target: a small bonus keeps it from flicking between two.
        const float score = d * (visible ? 1.0f : 2.5f) * (target_.Get() == e ? 0.8f : 1.0f);
        if (score < bestScore) {
            bestScore = score;
            best = {e, aim, d, visible, true, 0};
        }
    }
    if (best.object) {
        for (SceneObject* e : enemies)
            if (e != best.object && glm::length(e->transform().position() - best.object->transform().position()) < 4.f)
                ++best.group;
        return best;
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
            // Jump, and step aside for a moment: one side, chosen once, the other one next time
            // it sticks at the same place; a longer step back when it keeps sticking.
            Tap(kJump);
            jumpCooldown_ = 2.0f;
            ++stuckCount_;
            sidestep_ = 0.6f + 0.3f * float(std::min(stuckCount_, 4));
            sideSign_ = std::uniform_int_distribution<int>(0, 1)(rng_) ? 1.f : -1.f;
            path_.clear();
        } else if (glm::length(from - stuckFrom_) > 2.0f) {
            stuckCount_ = 0;
        }
        stuckFrom_ = from;
        stuckClock_ = 0;
    }
    if (sidestep_ > 0) {
        sidestep_ -= dt;
        move = {sideSign_, stuckCount_ > 2 ? -0.5f : 0.2f};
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
    grenadeCooldown_ -= dt;
    weaponTapCooldown_ -= dt;
    int mag = 0, reserve = 0;
    const bool firearm = Ammo(world, mag, reserve);
    const std::string hand = WeaponInHand(world);
    if (firearm && mag + reserve > 0) knifeTaps_ = 0;
    // Dry: nothing in the gun and nothing to load. Change to the next weapon. The knife is the
    // last resort: from it the change goes round once looking for a gun with ammo.
    const bool dry = firearm && mag == 0 && reserve == 0;
    if ((dry || (hand == "Knife" && knifeTaps_ < 8)) && wantWeapon_.empty() && changeCooldown_ <= 0) {
        Fire(false, dt, false);
        Tap(kChange);
        if (hand == "Knife") ++knifeTaps_;
        changeCooldown_ = 0.6f;
    }
    const bool knife = hand == "Knife";
    if (!t.object) {
        activity_ = "idle";
        Fire(false, dt, false);
        Walk(feet, feet, 1e9f, dt);
        return;
    }
    if (target_.Get() != t.object) {
        target_ = Ref<SceneObject>(t.object);
        targetSeen_ = 0;
        triedSpots_.clear();
    }
    if (!t.enemy) {
        activity_ = "walk";
        Fire(false, dt, false);
        Aim(eye, t.aim, dt);
        Walk(feet, t.object->transform().position(), 0.5f, dt);
        return;
    }
    targetSeen_ = t.visible ? targetSeen_ + dt : 0;
    if (t.visible && t.distance < skill_.fightRange) holdClock_ = 0;
    const bool turned = Aim(eye, t.aim, dt);
    // It fires where it believes the target is (its aim error included); whether the weapons' ray
    // really meets the target is what the summary counts as a hit.
    const bool onTarget = turned && t.visible;
    const bool onBody = onTarget && CrosshairOn(eye, *t.object);
    if (Grenades(hand, t, turned && t.visible, dt)) {
        activity_ = "grenade";
        Walk(feet, feet, 1e9f, dt);
        return;
    }
    const float health = HealthShare(world);
    const bool hurt = health < skill_.lowHealth;
    // Hurt and nothing on it right now: the nearest first-aid kit, if one lies about.
    if (health < 0.6f && (!t.visible || t.distance > skill_.fightRange)) {
        SceneObject* kit = nullptr;
        float best = 40;
        for (SceneObject* o : world.FindAllWithTag("Item"))
            if (o->activeInHierarchy() && o->name().rfind("FirstAidKit", 0) == 0) {
                const float d = glm::length(o->transform().position() - feet);
                if (d < best) {
                    best = d;
                    kit = o;
                }
            }
        if (kit) {
            activity_ = "heal";
            Walk(feet, kit->transform().position(), 0.3f, dt);
            Fire(onTarget && targetSeen_ >= skill_.reactionSeconds, dt, onBody);
            return;
        }
    }
    const bool reloading = firearm && mag == 0 && reserve > 0;
    coverClock_ -= dt;
    if ((hurt || reloading) && t.visible && t.distance < skill_.fightRange * 1.5f) {
        // Out of its sight: a spot behind a wall, looked for again now and then; backing off when
        // there is none. It keeps facing the enemy.
        if (!haveCover_ || coverClock_ <= 0) {
            haveCover_ = FindSpot(feet, feet, 2.5f, t.aim, true, cover_);
            coverClock_ = 2.0f;
        }
        activity_ = "cover";
        if (haveCover_) {
            Walk(feet, cover_, 0.4f, dt);
        } else {
            std::string why;
            if (hooks_.stick && lastMove_ != Vec2(0, -1)) hooks_.stick("Move", 0, -1, why);
            lastMove_ = {0, -1};
        }
    } else if (hurt && !t.visible && !knife && holdClock_ < kHoldSeconds) {
        // Hurt behind cover: it holds there a while, facing the way the enemy would come round
        // (a rifleman keeping to its post does not: then it goes on).
        activity_ = "cover";
        holdClock_ += dt;
        Walk(feet, feet, 1e9f, dt);
    } else if (t.visible && t.distance < 3.5f && !knife) {
        // Too close (a biter): step back while firing.
        activity_ = "fight";
        std::string why;
        if (hooks_.stick && lastMove_ != Vec2(0, -1)) hooks_.stick("Move", 0, -1, why);
        lastMove_ = {0, -1};
    } else {
        activity_ = "fight";
        haveCover_ = false;
        const float range = knife ? 1.0f : t.visible ? skill_.fightRange * 0.6f : 1.0f;
        const Vec3 at = t.object->transform().position();
        // Out of sight and no way to it (a roof, a ledge): a place from where it can be seen.
        vantageClock_ -= dt;
        if (!t.visible && vantageClock_ <= 0) {
            std::vector<Vec3> route;
            NavMesh* nav = world.GetSystem<NavMesh>();
            const bool reachable = nav && nav->baked() && nav->CalculatePath(feet, at, route) == NavPathStatus::Complete &&
                                   !route.empty() && glm::length(route.back() - at) < 2.0f;
            haveVantage_ = !reachable && FindSpot(feet, at, 4.0f, t.aim, false, vantage_);
            vantageClock_ = 2.0f;
        }
        if (t.visible) haveVantage_ = false;
        if (haveVantage_ && glm::length(Vec2(vantage_.x - feet.x, vantage_.z - feet.z)) < 1.0f) {
            // There and still no sight of it: that spot is no good, another one.
            triedSpots_.push_back(vantage_);
            haveVantage_ = false;
            vantageClock_ = 0;
        }
        if (haveVantage_) Walk(feet, vantage_, 0.5f, dt);
        else Walk(feet, at, range, dt);
    }
    // The trigger pulled on an empty magazine starts the reload (once in a while, from cover).
    const bool shoot = onTarget && targetSeen_ >= skill_.reactionSeconds && (!knife || t.distance < 2.5f);
    Fire(shoot || (reloading && burstClock_ > 1.0f), dt, onBody);
}

bool BotPlayer::CrosshairOn(const Vec3& eye, SceneObject& target) const {
    const Vec3 fwd = Camera::main()->owner()->transform().forward();
    RaycastHit hit;
    if (!Physics::Raycast(eye, fwd, 200.f, hit, kWeaponRay, false) || !hit.object) return false;
    return hit.object->transform().IsChildOf(&target.transform());
}

std::string BotPlayer::WeaponInHand(World& world) const {
    for (const char* w : kWeapons)
        if (world.Find(std::string(kRig) + w)) return w;
    return {};
}

bool BotPlayer::Grenades(const std::string& hand, const Target& t, bool onTarget, float dt) {
    if (throwClock_ >= 0) {
        // Thrown: the pin, the throw, then back to a gun.
        throwClock_ += dt;
        if (throwClock_ < 2.3f) return true;
        throwClock_ = -1;
        wantWeapon_ = "gun";
        weaponTaps_ = 0;
    }
    if (wantWeapon_.empty()) {
        if (t.group < 2 || !t.visible || t.distance < 7 || t.distance > 22 || grenadeCooldown_ > 0) return false;
        wantWeapon_ = "Grenade";
        weaponTaps_ = 0;
    }
    const bool wantGrenade = wantWeapon_ == "Grenade";
    // Back to a gun: anything but the grenade (the knife only when the change finds nothing else).
    const bool there = wantGrenade ? hand == "Grenade"
                                   : hand != "Grenade" && (hand != "Knife" || weaponTaps_ >= 8);
    if (there) {
        if (!wantGrenade) {
            wantWeapon_.clear();
            return false;
        }
        if (!onTarget || weaponTapCooldown_ > 0) return true;
        Tap(kAttack);
        summary_.Shot(false);
        throwClock_ = 0;
        grenadeCooldown_ = 10;
        return true;
    }
    if (weaponTaps_ >= 9) {
        // The change never reached it (none left): no grenades for a while.
        wantWeapon_ = wantGrenade ? "gun" : "";
        weaponTaps_ = 0;
        grenadeCooldown_ = 40;
        return !wantWeapon_.empty();
    }
    if (weaponTapCooldown_ <= 0) {
        Fire(false, dt, false);
        Tap(kChange);
        ++weaponTaps_;
        weaponTapCooldown_ = 0.5f;
    }
    return true;
}

bool BotPlayer::FindSpot(const Vec3& feet, const Vec3& around, float step, const Vec3& threat, bool hidden,
                         Vec3& spot) {
    NavMesh* nav = game_.world().GetSystem<NavMesh>();
    if (!nav || !nav->baked()) return false;
    const uint32_t walls = Physics::GetMask({"Terrain"});
    float best = 1e9f;
    std::vector<Vec3> route;
    for (int ring = 1; ring <= 4; ++ring)
        for (int i = 0; i < 12; ++i) {
            const float a = float(i) / 12 * 6.2831853f;
            const Vec3 p = around + float(ring) * step * Vec3(std::sin(a), 0, std::cos(a));
            if (!hidden && std::any_of(triedSpots_.begin(), triedSpots_.end(), [&](const Vec3& q) {
                    return glm::length(Vec2(q.x - p.x, q.z - p.z)) < 2.0f;
                }))
                continue; // been there: no sight from it
            // Hidden: a wall between the threat's chest and a head at that spot; in view: none.
            if (Physics::Linecast(threat, p + Vec3(0, 1.5f, 0), walls, false) != hidden) continue;
            route.clear();
            if (nav->CalculatePath(feet, p, route) != NavPathStatus::Complete || route.empty()) continue;
            const Vec3 end = route.back();
            if (glm::length(Vec2(end.x - p.x, end.z - p.z)) > 0.8f) continue; // not reachable
            float len = 0;
            for (size_t k = 1; k < route.size(); ++k) len += glm::length(route[k] - route[k - 1]);
            if (len < best) {
                best = len;
                spot = end;
            }
        }
    return best < 1e9f;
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

bool BotPlayer::Ammo(World& world, int& mag, int& reserve) const {
    // "12 | 90"; the knife shows "00" and the grenade "Grenade x 3".
    const std::string t = TextAt(world, kAmmo);
    const auto bar = t.find('|');
    if (bar == std::string::npos || !std::isdigit(static_cast<unsigned char>(t[0]))) return false;
    mag = std::atoi(t.c_str());
    reserve = std::atoi(t.c_str() + bar + 1);
    return true;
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
