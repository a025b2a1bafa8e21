#pragma once
// The waves of endless mode: pooled enemies come in one at a time at random spawn nodes while
// fewer than the level allows are alive, pickups drop at intervals, and when every enemy of the
// level is dead the level rises (more enemies and pickups, a refilled player, on some levels the
// boss). Its clocks count whole wall-clock seconds and stand still while it is paused. Lives on
// the object "SpawEnemy".
#include <array>
#include <memory>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "game/enemies/EnemyCommon.h"

namespace ps {
struct Template;
}

namespace ps::game {

class SpawEnemy : public Behaviour {
public:
    static void Describe(TypeBuilder<SpawEnemy>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(SpawEnemy)

    static constexpr const char* kObjectName = "SpawEnemy";

    // Shared with the enemies.
    static inline int totalEnemy = 10;
    static inline int numItem = 0;
    static inline int numItemPerLevel = 0;
    static inline int numEnemyActived = 0;
    static inline int numEnemyCanActive = 3;

    Ref<SceneObject> nodesPos;
    int time = 0;
    int timeItem = 0;
    int timeInterval = 10;
    int numEnemy = 0;
    std::array<int, 9> arrPecent = {15, 25, 35, 45, 55, 65, 75, 85, 100};
    std::shared_ptr<const Template> itemPistol, itemM4a1Panadin, itemM4a1Beast, itemM4a1DK, item2Gun, itemShotGun,
        itemGrenade, itemBlood;
    Ref<SceneObject> bigBoss;
    Vec3 pos0Bigboss{0};
    Quat rotation0Bigboss{1, 0, 0, 0};
    bool isPause = false;

    void OnFirstActivate() override;
    void Tick() override;

    void levelUp();
    void checkTotalKilledEnemy(float delayTime);
    void pauseEvent();
    void continueEvent();

    static bool IsBossLevel(int level) { return level == 3 || level == 6 || level == 10 || level >= 15; }
    // The pickup bucket for a roll of 0 to 100, and whether the player may get it.
    int Bucket(int roll) const;
    static bool Accepted(int bucket);
    // A pickup bucket rolled until one is accepted.
    int RollPickup() const;

private:
    void SpawnEnemy();
    void DropPickup();
    const std::shared_ptr<const Template>* ItemOf(int bucket) const;
    Routine eCheckTotalKilledEnemy(float delayTime);
    Routine showWarningBoss();

    enemy::WholeSeconds clock_;
};

} // namespace ps::game
