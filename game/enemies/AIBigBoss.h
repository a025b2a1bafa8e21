#pragma once
// The pumpkin-headed boss of endless mode: wanders between patrol points or stands, laughs and
// charges when it sees the player, throws volleys of pumpkins and crushes him with a jump when he
// is close. Only a charging boss can be hurt. It carries a floating health bar; its death pays
// score and coins, leaves a corpse for a while and asks the endless spawner to check the level.
#include <vector>

#include "game/enemies/EnemyBehaviour.h"

namespace ps {
struct Template;
} // namespace ps

namespace ps::game {

class AIBigBoss : public Behaviour {
public:
    enum class STATEBOSS { IDLE = 0, WALK = 1, ATTACK = 2, NOACTION = 3, GOTOLASTPOSTARGET = 4 };

    static void Describe(TypeBuilder<AIBigBoss>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(AIBigBoss)

    static constexpr float kCorpseSeconds = 8;
    static constexpr float kJumpReach = 5;
    static constexpr int kJumpDamage = 120;

    int hp = 200;
    int hpp = 0;
    Ref<Animation> anim;
    Ref<NavAgent> agent;
    std::shared_ptr<const Template> deadBody;
    Ref<SceneObject> target;
    Ref<RigidBody> rig;
    std::vector<Ref<SceneObject>> patrolPos;
    std::shared_ptr<const Template> healthBar;
    Ref<SceneObject> hBar;
    int layerMask = -1;
    Ref<SceneObject> lookPos;
    Vec3 lastPos{0};
    STATEBOSS state = STATEBOSS::IDLE;
    float distance = 0;
    bool attacking = false;
    Vec3 targetRandom{0};
    float time = 0;
    Ref<SceneObject> bone;
    float timeCount = 0;
    std::shared_ptr<AudioClip> hahaSound;
    Ref<AudioSource> audioSource;

    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    void damage(int dam);
    bool CanSeeTarget() const;
    void MoveTowards(const Vec3& p);
    void gotoRandomOrIdle();
    // The hit points the boss had when it was activated.
    int FullHP() const;
    Routine attackJumpGround();
    Routine throwPumpkin();

private:
    void Created();
    void EnterCharge();
    void Stuck(bool toPlayer);
    bool RandomPatrolPoint(Vec3& out) const;
    void PlaceHealthBar();
    void AgentOn(bool resume);
    Vec3 PlayerPos() const;
    void Die();

    Ref<SphereCollider> sphereCollider;
    enemy::StepCorridor step_; // the charge keeps heading at the player
    enemy::Body room_;         // in the others' way; it does not give way itself
    bool created_ = false;
};

} // namespace ps::game
