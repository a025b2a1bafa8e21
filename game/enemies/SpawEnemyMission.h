#pragma once
// A mission level: brings the level's riflemen in a few at a time at random spawn nodes, counts
// the mission time down on the HUD in whole wall-clock seconds, and decides the outcome once: won
// when every rifleman is dead (the first win of the map's highest unlocked level unlocks the next
// and pays coins), lost a second after the time reached 0. Lives on the object "SpawEnemyMission".
#include <memory>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/enemies/EnemyCommon.h"

namespace ps {
struct Template;
}

namespace ps::game {

class SpawEnemyMission : public Behaviour {
public:
    enum class Outcome { None, Won, Lost };

    static void Describe(TypeBuilder<SpawEnemyMission>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(SpawEnemyMission)

    static constexpr const char* kObjectName = "SpawEnemyMission";
    static constexpr const char* kTimeLabel = "Canvas/Panel/TextScore";

    std::shared_ptr<const Template> terror01, terror02;
    Ref<SceneObject> nodesPos;
    int timePerMission = 420;
    static inline int totalEnemy = 6; // read by the riflemen for the kill label
    int numEnemy = 6;
    float time = 0;
    int timeCounter = 0;
    int numEnemyActived = 0;
    int numEnemyCanActive = 3;
    Ref<Text> textTime;
    bool isPause = false;

    void OnFirstActivate() override;
    void Tick() override;

    void checkTotalKilledEnemy();
    void pauseEvent();
    void continueEvent();

    Outcome outcome() const { return outcome_; }
    // "Time 07:00" (Chinese "时间 07:00"), never below 00:00.
    static std::string TimeText(int seconds);

private:
    void ShowTime();
    void Lose();
    void Spawn();
    Routine updateTextEnemy();
    Routine effectRewardCoins();

    enemy::WholeSeconds clock_;
    Outcome outcome_ = Outcome::None;
    int logged_ = -1; // the last of the final seconds written to the log
};

} // namespace ps::game
