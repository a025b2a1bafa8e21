/*
 * Runs endless mode from one Tick, which feeds whole wall-clock seconds into two counters, one for
 * pooled enemies and one for pickups. First activation sizes the level from Static::level, hides
 * the node meshes and parks the boss. When a delayed check finds the kill count equal to
 * totalEnemy, levelUp raises the level and sets the counts anew; it can also arrive as a message.
 * Pausing stops Tick and restarts the clock, so paused time is not counted. The live and total
 * counts are static and shared with the enemies.
 */
#include "game/enemies/SpawEnemy.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CNController.h"
#include "game/combat/ObjectPooler.h"
#include "game/enemies/EnemyMessages.h"
#include "game/state/Static.h"
#include "game/ui/AudioEffect.h"

namespace ps::game {

using namespace enemy;

namespace {
constexpr int kSpawnAfter = 8;        // whole seconds: a spawn every 9
constexpr float kBossWarning = 4;     // seconds after the boss comes in
constexpr int kGrenadeBucket = 6;
constexpr int kNothingBucket = 8;
} // namespace

void SpawEnemy::Describe(TypeBuilder<SpawEnemy>& b) {
    b.Field("nodesPos", &SpawEnemy::nodesPos)
        .Field("timeInterval", &SpawEnemy::timeInterval)
        .Field("itemPistol", &SpawEnemy::itemPistol)
        .Field("itemM4a1Panadin", &SpawEnemy::itemM4a1Panadin)
        .Field("itemM4a1Beast", &SpawEnemy::itemM4a1Beast)
        .Field("itemM4a1DK", &SpawEnemy::itemM4a1DK)
        .Field("item2Gun", &SpawEnemy::item2Gun)
        .Field("itemShotGun", &SpawEnemy::itemShotGun)
        .Field("itemGrenade", &SpawEnemy::itemGrenade)
        .Field("itemBlood", &SpawEnemy::itemBlood)
        .Field("bigBoss", &SpawEnemy::bigBoss);
}

void SpawEnemy::DeclareMessages(MessageTable& t) {
    t.On(EnemyMessages::pauseEvent, &SpawEnemy::pauseEvent);
    t.On(EnemyMessages::continueEvent, &SpawEnemy::continueEvent);
    t.On(EnemyMessages::levelUp, &SpawEnemy::levelUp);
}

void SpawEnemy::OnFirstActivate() {
    Static::numKilledEnemy = 0;
    // Level 1 gives 8 enemies and level 5 gives 16; levelUp uses the same formulas for enemies and
    // pickups, so change them together.
    totalEnemy = 2 * Static::level + 6;
    numEnemy = totalEnemy;
    if (!nodesPos) nodesPos = world().FindWithTag("WPPathfinder");
    if (SceneObject* n = nodesPos.Get()) {
        for (Transform* c : n->transform().children())
            if (MeshRenderer* r = c->gameObject()->GetComponent<MeshRenderer>()) r->SetEnabled(false);
    } else {
        LogOnce("SpawEnemy: no spawn nodes (tag WPPathfinder); no enemy will come");
    }
    ShowKills(Static::numKilledEnemy, totalEnemy, true);
    numItemPerLevel = Static::level + 5;
    numItem = numItemPerLevel;
    numEnemyActived = 0;
    numEnemyCanActive = 2;
    if (!bigBoss) bigBoss = world().FindWithTag("BigBoss");
    if (SceneObject* boss = bigBoss.Get()) {
        // The map's boss marker, when it has one, is where the boss comes in.
        if (SceneObject* start = world().FindWithTag("BossStart"))
            boss->transform().SetPositionAndRotation(start->transform().position(), start->transform().rotation());
        boss->SetActive(false);
        // Recorded after any move to the boss marker, because levelUp puts the boss back at this
        // pose on every boss level.
        pos0Bigboss = boss->transform().position();
        rotation0Bigboss = boss->transform().rotation();
    } else {
        LogOnce("SpawEnemy: no boss (tag BigBoss) in the scene; boss levels come without one");
    }
    clock_.Reset();
}

void SpawEnemy::Tick() {
    if (isPause) return;
    const int b = clock_.Take();
    time += b;
    timeItem += b;
    // The counter keeps running while the live cap is reached, so once a place frees up after a
    // long wait the next enemy comes in at once.
    if (numEnemy > 0 && numEnemyActived < numEnemyCanActive && time > kSpawnAfter) {
        time = 0;
        SpawnEnemy();
    }
    if (numItem > 0 && timeItem > timeInterval) {
        timeItem = 0;
        // The next interval is an even number from 10 to 18. It is drawn before the drop, so a
        // skipped drop waits a full interval and leaves numItem unchanged.
        timeInterval = 10 + 2 * Random::Range(0, 5);
        DropPickup();
    }
}

void SpawEnemy::SpawnEnemy() {
    SceneObject* e = ObjectPooler::Take("Enemy" + std::to_string(Random::Range(1, 4)));
    if (!e) return; // an empty pool: the next attempt comes with the next spawn time
    Vec3 at;
    if (!RandomChildPosition(nodesPos ? &nodesPos->transform() : nullptr, "spawn nodes (SpawEnemy)", at)) return;
    // Placed before it is switched on, so that whatever runs on activation already finds the enemy
    // at its node. The counts change only once an enemy has really come in.
    e->transform().SetPositionAndRotation(at, Quat(1, 0, 0, 0));
    e->SetActive(true);
    numEnemy -= 1;
    numEnemyActived += 1;
    Log::Info("endless: " + e->name() + " comes in (" + std::to_string(numEnemyActived) + " alive)");
}

// The table holds rising upper limits, each exclusive: a roll of 14 is bucket 0, 15 is bucket 1,
// and 85 to 100 pass all eight limits and give kNothingBucket.
int SpawEnemy::Bucket(int roll) const {
    for (int i = 0; i < 8; ++i)
        if (roll < arrPecent[size_t(i)]) return i;
    return kNothingBucket;
}

// Buckets 0 and 7 are open to everyone, grenades and the empty bucket are refused, and 1 to 5 need
// the matching hasGun entry. The size test guards the index.
bool SpawEnemy::Accepted(int bucket) {
    if (bucket == 0 || bucket == 7) return true;
    if (bucket == kGrenadeBucket || bucket == kNothingBucket) return false;
    return bucket >= 1 && bucket < int(Static::hasGun.size()) && Static::hasGun[size_t(bucket)];
}

// The loop ends because buckets 0 and 7 are accepted unconditionally and take 25 of the 101
// possible rolls. Refused rolls are drawn again, so their share goes to the accepted buckets.
int SpawEnemy::RollPickup() const {
    for (;;) {
        int bucket = Bucket(Random::Range(0, 101));
        if (Accepted(bucket)) return bucket;
    }
}

// Returns a pointer to the member itself, so it is valid only as long as the spawner. Null means
// no such bucket, while a pointer to an empty template means the field was not filled in.
const std::shared_ptr<const Template>* SpawEnemy::ItemOf(int bucket) const {
    switch (bucket) {
    case 0: return &itemPistol;
    case 1: return &itemM4a1Panadin;
    case 2: return &itemM4a1Beast;
    case 3: return &itemM4a1DK;
    case 4: return &item2Gun;
    case 5: return &itemShotGun;
    case 6: return &itemGrenade;
    case 7: return &itemBlood;
    default: return nullptr;
    }
}

void SpawEnemy::DropPickup() {
    const int bucket = RollPickup();
    const auto* tpl = ItemOf(bucket);
    Vec3 at;
    if (!tpl || !*tpl) {
        LogOnce("SpawEnemy: pickup " + std::to_string(bucket) + " has no template; the drop is skipped");
        return;
    }
    if (!RandomChildPosition(nodesPos ? &nodesPos->transform() : nullptr, "spawn nodes (SpawEnemy)", at)) return;
    // The sideways offsets are whole units from -2 to 1, and the pickup starts 2 units above the
    // node.
    at += Vec3(float(Random::Range(-2, 2)), 2, float(Random::Range(-2, 2)));
    Resources::Instantiate(**tpl, at, Quat(1, 0, 0, 0));
    numItem -= 1;
}

void SpawEnemy::levelUp() {
    Static::level += 1;
    Static::numKilledEnemy = 0;
    const int level = Static::level;
    totalEnemy = 2 * level + 6;
    numEnemy = totalEnemy;
    numItemPerLevel = level + 5;
    numItem = numItemPerLevel;
    time = 0;
    numEnemyActived = 0;
    // Integer division: the cap stays 2 up to level 7, is 3 from level 8 and 4 from level 16.
    numEnemyCanActive = level / 8 + 2;
    if (IsBossLevel(level)) {
        // The boss is not pooled, so it raises only the total to kill and not numEnemy: level 3
        // has 12 pooled enemies and a total of 13.
        totalEnemy += 1;
        if (SceneObject* boss = bigBoss.Get()) {
            boss->transform().SetPositionAndRotation(pos0Bigboss, rotation0Bigboss);
            boss->SetActive(true);
        } else {
            LogOnce("SpawEnemy: a boss level without a boss");
        }
        StartRoutine(showWarningBoss());
    }
    if (CNController* p = CNController::ins.Get()) p->resetHP();
    ShowKills(Static::numKilledEnemy, totalEnemy);
    if (Text* t = CNController::textLevel.Get()) t->text = (Chinese() ? "关卡 " : "Level ") + std::to_string(level);
    SceneObject* fx = world().Find("AudioEffect");
    if (AudioEffect* a = fx ? fx->GetComponent<AudioEffect>() : nullptr) a->playNextLevel();
    Log::Info("endless: level " + std::to_string(level));
}

void SpawEnemy::checkTotalKilledEnemy(float delayTime) { StartRoutine(eCheckTotalKilledEnemy(delayTime)); }

Routine SpawEnemy::eCheckTotalKilledEnemy(float delayTime) {
    co_await WaitSeconds{delayTime};
    // The counts are read after the wait, so deaths during the delay are included. The first check
    // that matches resets the kill count, which keeps a second one pending from the same level
    // from raising the level again.
    if (totalEnemy == Static::numKilledEnemy) levelUp();
}

Routine SpawEnemy::showWarningBoss() {
    co_await WaitSeconds{kBossWarning};
    if (CNController* p = CNController::ins.Get()) p->showToast(Chinese() ? "小心恐怖分子头目! " : "Becarefull Big Monster!!!");
}

// The flag gates only Tick; a pending kill check or boss warning does not look at it.
void SpawEnemy::pauseEvent() {
    isPause = true;
    clock_.Reset();
}

void SpawEnemy::continueEvent() {
    isPause = false;
    // Reset again on return, otherwise the next Take would hand out the whole pause as passed
    // seconds.
    clock_.Reset();
}

} // namespace ps::game
