#pragma once
// The mission rifleman: stands guard at its post, attacks the player it sees with aimed bursts,
// strafes while firing when he comes close, chases the place where it last saw him and runs back to
// its post. Its death counts a kill, and six seconds later it asks the mission spawner whether the
// level is won and is removed. A dead rifleman keeps its state and pose whatever it is told.
#include "engine/physics/Collision.h"
#include "game/enemies/EnemyBehaviour.h"

namespace ps::game {

class AI : public Behaviour {
public:
    enum class State { MOVING = 0, GOTOLASTESTTARGET = 1, ATTACK = 2, GOBACK = 3, IDLE = 4, DEAD = 5, NOACTION = 6 };

    static void Describe(TypeBuilder<AI>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(AI)

    int layerMask = -1; // set in the template: level geometry and the player
    State state = State::MOVING;
    Ref<SceneObject> bone; // the spine
    Ref<Animation> anim;
    float speed = 5;
    float runSpeed = 6;
    Ref<SceneObject> muzzleFlash;
    Ref<AudioSource> audioSource;
    bool isAttacking = false;
    Ref<SceneObject> target;
    std::shared_ptr<AudioClip> fireSound, soundDie;
    Ref<NavAgent> agent;
    Vec3 lastPos{0};
    Vec3 pos0{0};
    float time = 0;
    float time2 = 0;
    float timeWait = 3;
    Vec3 direction{0};
    float levelShot = 0.12f;
    int hp = 100;
    float rangeAttack = 30;
    int hhp = 0;
    int countShot = 5;

    void OnFirstActivate() override;
    void Tick() override;
    void LateTick() override;
    void OnCollisionEnter(const Collision& c) override;

    void damage(int dam);
    void stopAttack();
    void resetHP() { hhp = hp; }
    bool CanSeeTarget() const;

    static constexpr float kDeathSeconds = 6;

    Routine Shoot();
    Routine Shoot2();
    Routine destroyTerror();

private:
    void EnterAttack();
    void RunTo(const Vec3& p, State s);
    void Strafe();
    Routine Fire(bool moving);
    float ClipLen(const char* name) const;

    Ref<SphereCollider> sphereCollider;
    Ref<CapsuleCollider> capsule_;
    Ref<RigidBody> body_;
    enemy::StepProbe step_; // the strafe keeps to one line for a while
};

} // namespace ps::game
