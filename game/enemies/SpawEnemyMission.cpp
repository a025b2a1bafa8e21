/*
 * Runs one timed mission: riflemen are created at random nodes up to a live cap while a countdown
 * runs, until all are killed or time runs out. Tick drives the countdown by wall clock and the
 * spawning by game time. The checkTotalKilledEnemy message lowers the live count and decides a
 * win, while Lose decides a loss. Whichever sets outcome_ first is final, and continueEvent then
 * no longer restarts the spawner. A win that passes a new level also saves progress and pays
 * coins.
 */
#include "game/enemies/SpawEnemyMission.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/AI.h"
#include "game/enemies/EnemyMessages.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "game/ui/UIManager.h"

namespace ps::game {

using namespace enemy;

namespace {
constexpr float kSpawnEvery = 6; // game seconds between two riflemen

// Progress is stored per map, with the map number appended to the key.
std::string PassKey() { return std::string(SaveKeys::kLevelPassMap) + std::to_string(Static::mapCurrent); }

void ShowPanel(const char* name) {
    if (!UIManager::Instance().ShowPanel(name)) Log::Info(std::string("mission: ") + name + " (no such panel yet)");
}

// The label at exactly this path; a HUD that keeps its score label elsewhere (scene01a's sits in
// its info frame) has no time label, and the clock runs unseen.
Text* FindTimeLabel(World& w) {
    SceneObject* o = w.FindPath(SpawEnemyMission::kTimeLabel);
    return o ? o->GetComponent<Text>() : nullptr;
}
} // namespace

void SpawEnemyMission::Describe(TypeBuilder<SpawEnemyMission>& b) {
    b.Field("terror01", &SpawEnemyMission::terror01)
        .Field("terror02", &SpawEnemyMission::terror02)
        .Field("nodesPos", &SpawEnemyMission::nodesPos)
        .Field("timePerMission", &SpawEnemyMission::timePerMission)
        .Field("numEnemyCanActive", &SpawEnemyMission::numEnemyCanActive);
}

void SpawEnemyMission::DeclareMessages(MessageTable& t) {
    t.On(EnemyMessages::pauseEvent, &SpawEnemyMission::pauseEvent);
    t.On(EnemyMessages::continueEvent, &SpawEnemyMission::continueEvent);
    t.On(EnemyMessages::checkTotalKilledEnemy, &SpawEnemyMission::checkTotalKilledEnemy);
}

void SpawEnemyMission::OnFirstActivate() {
    textTime = FindTimeLabel(world());
    if (!textTime) LogOnce("SpawEnemyMission: no time label at Canvas/Panel/TextScore; the time is not shown");
    if (!nodesPos) nodesPos = world().FindWithTag("WPPathfinder");
    if (SceneObject* n = nodesPos.Get()) {
        for (Transform* c : n->transform().children())
            if (MeshRenderer* r = c->gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
    } else {
        LogOnce("SpawEnemyMission: no spawn nodes (tag WPPathfinder); no rifleman will come");
    }
    Static::numKilledEnemy = 0;
    // At level 4 this makes 9 riflemen in total, with at most 4 / 4 + 5 = 6 alive at once.
    totalEnemy = Static::level + 5;
    numEnemyActived = 0;
    numEnemy = totalEnemy;
    numEnemyCanActive = Static::level / 4 + 5;
    StartRoutine(updateTextEnemy());
    clock_.Reset();
    timeCounter = timePerMission;
    outcome_ = Outcome::None;
    // The countdown is never shown as -1, so the first reading within the last ten seconds is sure
    // to be logged.
    logged_ = -1;
    ShowTime();
}

Routine SpawEnemyMission::updateTextEnemy() {
    co_await WaitSeconds{0.1f};
    ShowKills(Static::numKilledEnemy, totalEnemy, true);
}

std::string SpawEnemyMission::TimeText(int seconds) {
    seconds = std::max(seconds, 0);
    const int m = seconds / 60, s = seconds % 60;
    // Below 600 seconds the minutes have one digit and need the leading zero: 125 gives 02:05.
    // There is no hour part, so 3725 gives 62:05, and negative input shows as 00:00.
    std::string mm = (seconds < 600 ? "0" : "") + std::to_string(m);
    std::string ss = (s < 10 ? "0" : "") + std::to_string(s);
    return (Chinese() ? "时间 " : "Time ") + mm + ":" + ss;
}

void SpawEnemyMission::ShowTime() {
    if (Text* t = textTime.Get()) t->text = TimeText(timeCounter);
    // The last ten seconds also go to the log, where a run without the label can follow them.
    if (timeCounter <= 10 && timeCounter != logged_) {
        logged_ = timeCounter;
        Log::Info("mission: " + TimeText(timeCounter));
    }
}

void SpawEnemyMission::Tick() {
    if (isPause) return;
    const int b = clock_.Take();
    if (b != 0) {
        // Zero is shown before the level is lost: the reading that brings the counter to 0 only
        // stores it, and the next one with a whole second in it calls Lose.
        if (timeCounter <= 0) Lose();
        else timeCounter = std::max(timeCounter - b, 0);
    }
    // Lose may just have set the flag; without this second test the same frame could still spawn a
    // rifleman.
    if (isPause) return;
    ShowTime();
    if (numEnemy > 0 && numEnemyActived < numEnemyCanActive) {
        // This timer advances only while there is room for another rifleman, so time spent at the
        // cap does not count toward the next spawn.
        time += Time::DeltaTime();
        if (time > kSpawnEvery) {
            time = 0;
            Spawn();
        }
    }
}

void SpawEnemyMission::Lose() {
    // Set before the outcome test, so the spawner stops even when the result was already decided;
    // the panel is shown once.
    isPause = true;
    if (outcome_ != Outcome::None) return;
    outcome_ = Outcome::Lost;
    Log::Info("mission: time is up, the level is lost");
    ShowPanel("LostPanel");
}

void SpawEnemyMission::Spawn() {
    // Rolls 0 to 50 pick terror02 and 51 to 99 pick terror01, a split of 51 to 49.
    const auto& tpl = Random::Range(0, 100) <= 50 ? terror02 : terror01;
    Vec3 at;
    if (!tpl) {
        LogOnce("SpawEnemyMission: a rifleman template is missing; the spawn is skipped");
        return;
    }
    if (!RandomChildPosition(nodesPos ? &nodesPos->transform() : nullptr, "spawn nodes (SpawEnemyMission)", at)) return;
    // Quarter-unit steps from -1 to 0.75 on each ground axis, so riflemen sharing a node do not
    // all appear on one point.
    at += Vec3(float(Random::Range(-4, 4)) * 0.25f, 0, float(Random::Range(-4, 4)) * 0.25f);
    SceneObject* o = Resources::Instantiate(*tpl, at, Quat(1, 0, 0, 0));
    if (!o) return;
    if (AI* ai = o->GetComponent<AI>()) {
        // The level's bonus, 60 at level 3, has to be in hp before resetHP is called.
        ai->hp += 20 * Static::level;
        ai->resetHP();
    }
    // Reached only when a rifleman was created. A failed attempt leaves the counts alone, and
    // since Tick has already restarted the timer, the next try comes after another full wait.
    numEnemy -= 1;
    numEnemyActived += 1;
}

void SpawEnemyMission::checkTotalKilledEnemy() {
    if (numEnemyActived > 0) --numEnemyActived;
    // Decided once: a later check (a second death within the delay, or one after the time ran
    // out) only lowers the live count.
    if (outcome_ != Outcome::None) return;
    if (totalEnemy != Static::numKilledEnemy) return;
    outcome_ = Outcome::Won;
    const int a = SaveStore::Current().GetInt(PassKey(), 1);
    Static::level += 1;
    isPause = true;
    // The level has already been raised here. With 3 saved, winning level 3 gives 3 < 4, so 4 is
    // saved and coins are paid; replaying level 2 gives 3 < 3, so only the panel comes up.
    if (a < Static::level) {
        SaveStore::Current().SetInt(PassKey(), a + 1);
        SaveStore::Current().Save();
        StartRoutine(effectRewardCoins());
    } else {
        ShowPanel("WinPanel");
    }
}

Routine SpawEnemyMission::effectRewardCoins() {
    // Uses the raised level, plus one coin for every two seconds left. Level 4 on map 0 with 61
    // seconds left pays 4 * 1 * 100 + 30 = 430.
    const int coins = Static::level * (Static::mapCurrent + 1) * 100 + std::max(timeCounter, 0) / 2;
    BrawnManager::Instance().AddCoins(coins);
    SaveStore::Current().Save();
    Log::Info("mission: won, " + std::to_string(coins) + " coins");
    ShowPanel("WinPanel");
    co_return;
}

// Tick takes no readings while paused, and continueEvent resets the clock again, so the countdown
// does not lose the paused time.
void SpawEnemyMission::pauseEvent() {
    isPause = true;
    clock_.Reset();
}

void SpawEnemyMission::continueEvent() {
    // The outcome keeps the spawner stopped behind its panel.
    if (outcome_ != Outcome::None) return;
    isPause = false;
    clock_.Reset();
}

} // namespace ps::game
