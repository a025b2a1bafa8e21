#pragma once
// The knife: a strike at most every 1.5 s while attack is held, landing 0.5 s after it starts on
// what the crosshair covers strictly closer than meleeAttackRange; dust on terrain, blood on
// enemies, and 300 damage to the hit object and each of its ancestors.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps::game {

class Knife : public Behaviour {
public:
    static void Describe(TypeBuilder<Knife>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(Knife)

    Ref<Animation> weaponAnim;
    std::string idleAnim = "idle_2";
    float meleeAttackRange = 3;
    float meleeDamage = 300;
    bool inAttack = false;
    std::vector<std::string> axeHit = {"slash1", "stab", "slash2"};
    std::string DrawAnimation = "draw";
    int layerMask = -1;
    Transform* mTransform = nullptr;
    float fireRate = 1.5f;
    float nextFireTime = 0;

    void OnFirstActivate() override;
    void DrawWeapon();
    void MeleeAttackStart();
    // The last clip of `animation` whose name contains `name` (any case), else `name`.
    static std::string AnimaStr(const Animation* animation, const std::string& name);

private:
    Routine Draw();
    Routine Strike();
    Routine Hit();
};

} // namespace ps::game
