#pragma once
// A player that plays: each frame it looks at the scene as a person looks at the screen (where the
// enemies, pickups and walls are, what the HUD says) and answers with the inputs a person has: the
// move and look sticks, the HUD's buttons and the menus' buttons, all through the shell's input
// hooks, so a run is recorded like any other and replays to the same hash. It never calls game
// code. Its choices come from its own seeded generator.
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "shells/common/BotMenus.h"
#include "shells/common/BotSkill.h"
#include "shells/common/BotSummary.h"
#include "shells/common/ScriptRunner.h"

namespace ps {
class SceneObject;
class World;
} // namespace ps

namespace ps::shell {

class GameRuntime;

class BotPlayer {
public:
    BotPlayer(GameRuntime& game, ScriptHooks hooks, BotSkill skill, unsigned seed, std::string mode);
    // Before each frame: decides and feeds this frame's input.
    void BeforeFrame(float dt);
    // After each frame: its wall time (seconds) for the summary.
    void AfterFrame(float dt, double wallSeconds);
    BotSummary& summary() { return summary_; }
    // What it is doing now, for logs and tests ("menus", "fight", "walk", "cover", "idle").
    const std::string& activity() const { return activity_; }

private:
    struct Target {
        SceneObject* object = nullptr;
        Vec3 aim{0};
        float distance = 0;
        bool visible = false;
        bool enemy = false;
        int group = 0; // other live enemies within a few steps of it
    };
    struct Seen {
        Ref<SceneObject> object;
        std::string kind;
    };
    void InLevel(float dt, SceneObject& player);
    void WatchLevelOutcome(World& world);
    void CountKills(World& world);
    Target PickTarget(World& world, const Vec3& eye) const;
    // Turns the look stick toward `aim`; true when the crosshair is on it within the skill's error.
    bool Aim(const Vec3& eye, const Vec3& aim, float dt);
    void Walk(const Vec3& from, const Vec3& to, float stopAt, float dt);
    // The nearest spot on rings around `around`, reachable from `feet` on the navigation mesh,
    // that `threat` cannot see (hidden) or can (for a shot at a target out of reach).
    bool FindSpot(const Vec3& feet, const Vec3& around, float step, const Vec3& threat, bool hidden, Vec3& spot);
    // Whether the weapons' ray from the view centre meets `target` first.
    bool CrosshairOn(const Vec3& eye, SceneObject& target) const;
    // The weapon in hand ("" when none shows).
    std::string WeaponInHand(World& world) const;
    // Grenades at groups: picks the grenade, throws once, goes back to a gun. True while busy.
    bool Grenades(const std::string& hand, const Target& t, bool onTarget, float dt);
    std::vector<SceneObject*> Enemies(World& world) const;
    std::string KindOf(const SceneObject& o) const;
    void Fire(bool want, float dt, bool onEnemy);
    void Button(const std::string& path, bool down);
    void Tap(const std::string& path);
    float HealthShare(World& world) const;
    // The ammo label "in the magazine | in reserve"; false for the knife and the grenade.
    bool Ammo(World& world, int& mag, int& reserve) const;
    void ReleaseAll();

    GameRuntime& game_;
    ScriptHooks hooks_;
    BotSkill skill_;
    std::mt19937 rng_;
    std::string mode_;
    BotMenus menus_;
    BotSummary summary_;
    std::string activity_ = "idle";
    std::string scene_;
    bool inLevel_ = false, outcomeSeen_ = false;
    std::string levelLabel_; // the HUD's "Level N": endless levels rise in one scene

    // Aim: the look stick's turn per frame for a full deflection, learnt as it turns.
    float turnPerFrame_ = 2.0f;
    float lastYaw_ = 0, lastPitch_ = 0, lastStickX_ = 0, lastStickY_ = 0;
    bool haveLastAngles_ = false;
    Vec2 aimError_{0};
    float aimErrorAge_ = 99;
    Ref<SceneObject> target_;
    float targetSeen_ = 0; // seconds the current target has been in view

    // Fire: the burst clock.
    bool attackDown_ = false;
    float burstClock_ = 0;
    float changeCooldown_ = 0;
    std::string pendingTap_; // pressed last frame, released this one

    // Walk: the path and the stuck check.
    std::vector<Vec3> path_;
    float repath_ = 0;
    Vec3 stuckFrom_{0};
    float stuckClock_ = 0;
    float jumpCooldown_ = 0;
    float sidestep_ = 0;
    float sideSign_ = 1;
    int stuckCount_ = 0;
    Vec2 lastMove_{0};

    // Cover: where it hides and for how long it stays.
    Vec3 cover_{0};
    bool haveCover_ = false;
    float coverClock_ = 0;
    float holdClock_ = 0; // seconds held behind cover since an enemy was last close in view
    Vec3 vantage_{0};
    bool haveVantage_ = false;
    float vantageClock_ = 0;
    std::vector<Vec3> triedSpots_; // spots from where the target could not be seen after all

    // Grenades: the weapon it is changing to, the taps spent on it, the throw's clock.
    std::string wantWeapon_;
    int weaponTaps_ = 0;
    int knifeTaps_ = 0; // changes tried from the knife looking for a gun
    float weaponTapCooldown_ = 0;
    float grenadeCooldown_ = 5;
    float throwClock_ = -1;

    // Perception: the tags enemies wear and the kind each counts as.
    std::vector<std::string> enemyTags_;
    std::map<std::string, std::string> kinds_;
    // Kills: enemies alive last frame, with their kind (a pooled enemy comes back as another).
    std::vector<Seen> alive_;
};

} // namespace ps::shell
