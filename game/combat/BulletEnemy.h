#pragma once
// An enemy's projectile: a MyBullet that splashes blood on the player and dust elsewhere, and,
// when explosive, hurts only the player within one unit.
#include "game/combat/MyBullet.h"

namespace ps::game {

class BulletEnemy : public MyBullet {
public:
    static void Describe(TypeBuilder<BulletEnemy>& b);

protected:
    void Hit(const Collision& c) override;
};

} // namespace ps::game
