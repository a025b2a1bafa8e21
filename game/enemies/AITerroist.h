#pragma once
// The endless-mode rifleman: patrols between way-points, runs at the player it sees within range,
// fires while closing in, stops for aimed fire when near and facing him, and after a while runs off
// to hide at another way-point before coming back. Pooled: each activation starts a patrol with
// more hit points; a dead one deactivates itself five seconds later and tells the endless spawner
// when the level's last enemy is gone. AIZombie replaces most of its logic.
#include "game/enemies/EnemyBehaviour.h"

namespace ps::game {

class AITerroist : public Behaviour {
public:
    enum class State { GOTOTARGET = 1, ATTACK = 2, GOTOLASTPOSTARGET = 3, GOHIDE = 4, DEAD = 5, IDLE = 7, ATTACKSHOOT = 8 };

    static void Describe(TypeBuilder<AITerroist>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(AITerroist)

    static constexpr const char* kWaypoints = "WaypointPathfinder";
    static constexpr float kDisableSeconds = 5;

    Ref<SceneObject> bone;
    int layerMask = -1;
    Vec3 targetRandom{0};
    Ref<SceneObject> nodeArrayPoints;
    float shootRange = 15;
    float shootAngle = 4;
    float dontComeCloserRange = 0;
    float attackRange = 30;
    float delayShootTime = 0.35f;
    Ref<Animation> anim;
    float speed = 5;
    float runSpeed = 6;
    Ref<SceneObject> target;
    bool jumping = false;
    std::shared_ptr<AudioClip> fireSound, soundDie;
    bool isAttacking = false;
    float timeGoHide = 0;
    int hp = 200;
    int hhp = 0;
    Ref<SceneObject> muzzleFlash;
    Ref<AudioSource> audioSource;
    State state = State::GOTOLASTPOSTARGET;
    Vec3 lastVisiblePlayerPosition{0};
    Ref<NavAgent> agent;
    float timeCount = 0;
    Vec3 lastPos{0};
    float TIMEATTACK = 6;
    int scoreAdward = 50;
    float biteHeight = 1.5f; // zombies: the bite leaves the chest, level with the player's body

    void OnActivate() override;
    void OnDeactivate() override;
    // The work of the state (Act), then the body moved out of any other it stands in.
    void Tick() final;
    void LateTick() override;

    virtual void damage(int dam);
    virtual void stopAttack();
    void disableObject();
    void jump();
    bool CanSeeTarget() const;
    void checkAttackPlayer();
    virtual bool MoveTowards(const Vec3& p);
    virtual void RotateTowards(const Vec3& p);
    bool isMoving();
    // The attack routines, replaced by the zombie's bite and swipe.
    virtual Routine Shoot();
    virtual Routine ShootWhenRun();

protected:
    // One frame of the state machine.
    virtual void Act();
    // The stuck test's clock: true when the body has moved less than 0.04 units since the last
    // test for more than two seconds in sum (the sum starts again then). Remembers the position.
    bool StoodStill();
    // Off to a point by the navigation agent (enabled first when `enableAgent`), resumed at
    // `agentSpeed`, in state `s`, the standing sphere off.
    void RunTo(State s, Vec3 where, float agentSpeed, bool enableAgent);
    // The creation work, done at the first activation (the way-points and the player exist by then).
    virtual void Created();
    virtual void Activated();
    // The death sequence shared by both kinds: sound, state, physics, colliders, the clip.
    void Fall(const std::string& clip);
    void CountKill();
    void SetAgent(bool enabled, bool resume, float agentSpeed, const Vec3* destination);
    bool RandomWaypoint(Vec3& out) const;
    Vec3 PlayerPos() const;
    // A manual step along the facing, turned aside around the other bodies and stopped by walls.
    void StepForward();
    // Moves the body out of any other it stands in (walls permitting).
    void KeepApart();
    void CrossFade(const char* clip);
    void BlendIn(const char* clip, float weight = 1, float fade = 0.3f);
    void SetSphere(bool on);

    Ref<SphereCollider> sphereCollider;
    Ref<CapsuleCollider> capsule_;
    Ref<RigidBody> body_;
    enemy::StepCorridor step_; // the approach keeps heading at the player
    enemy::Body room_;
    bool created_ = false;
};

} // namespace ps::game
