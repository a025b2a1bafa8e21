#pragma once
// The grenade: each throw pulls the pin for 1.4 s, launches a pooled "Pumpkin" 1.5 s in and counts
// the grenade off at 2.0 s. Throws do not wait for each other; the count is kept from going below 0.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class Grenade : public Behaviour {
public:
    static void Describe(TypeBuilder<Grenade>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(Grenade)

    Ref<Animation> weaponAnim;
    std::string Throw = "throw";
    bool inAttack = false;
    Ref<SceneObject> posThrow;

    void OnFirstActivate() override;
    void Tick() override;
    void DrawWeapon();
    void ThrowGrenadeStart();
    void updateBullet(int value);

private:
    void WriteCount() const;
    void Play(const std::string& clip);
    Routine Deploy();
    Routine ThrowRoutine();
    Routine Launch();
};

} // namespace ps::game
