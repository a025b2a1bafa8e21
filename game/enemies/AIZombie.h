#pragma once
// The endless-mode melee enemy: shambles between way-points, chases the player it sees, swipes while
// running and bites when it stands close and faces him. It never hides, fires nothing and pays a
// score award when it dies. The bite leaves its chest, so it crosses the player's body.
#include "game/enemies/AITerroist.h"

namespace ps::game {

class AIZombie : public AITerroist {
public:
    static void Describe(TypeBuilder<AIZombie>& b);

    static constexpr float kPatrolSpeed = 3.5f;
    static constexpr float kBiteReach = 5;
    static constexpr int kBiteDamage = 20;

    void LateTick() override {}

    void damage(int dam) override;
    bool MoveTowards(const Vec3& p) override;
    void RotateTowards(const Vec3& p) override;
    Routine Shoot() override;
    Routine ShootWhenRun() override;

protected:
    void Act() override;
    void Created() override;
    void Activated() override;

private:
    const char* RandomAttack() const;
    void NearestWaypoint();
};

} // namespace ps::game
