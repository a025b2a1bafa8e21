// The busiest fights with the bot playing, headless: the mission spawner's largest level (level 20,
// its 10 riflemen alive at once) and the endless spawner's boss level (level 16, its 4 enemies alive
// at once and the boss), each at 1x, 4x and 10x that many enemies kept alive, against the same level
// with no enemy in the same run. The spawners are paused and the enemies are topped up by the bench
// at the spawners' nodes (the spawners would bring them in one every few seconds); the player
// cannot die. Prints a table: milliseconds a frame (median and 99th percentile), the cost an enemy
// adds to a frame, and the ratio against the empty level.
//
//     taskset -c 0,1 build/bench/bot/bench_bot [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <chrono>

#include <unistd.h>

#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/platform/LoggingHost.h"
#include "game/combat/CNController.h"
#include "game/enemies/AI.h"
#include "game/enemies/SpawEnemy.h"
#include "game/enemies/SpawEnemyMission.h"
#include "game/state/Static.h"
#include "shells/common/BotPlayer.h"
#include "shells/common/GameRuntime.h"
#include "shells/common/RunDriver.h"
#include "shells/common/ShellClock.h"
#include "shells/common/ShellHooks.h"

using namespace ps;
using namespace ps::shell;

namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Level {
    const char* label;
    const char* scene;
    const char* mode;
    int level;
    int alive; // the spawner's own number alive at once on that level
    bool boss;
};

struct Result {
    double median = 0, p99 = 0;
    int enemies = 0;
    long kills = 0, shots = 0;
};

bool Alive(SceneObject* o) {
    if (!o || o->isDestroyed() || !o->activeInHierarchy()) return false;
    for (Collider* c : o->GetComponentsInChildren<Collider>())
        if (c->isActiveAndEnabled() && !c->isTrigger) return true;
    return false;
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(q * double(v.size() - 1) + 0.5))];
}

Result Run(const Level& lv, int count, int frames) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ps-bot-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    SceneLoader::ResetForTests();
    ShellClock clock(ShellClock::Mode::Simulated, Clock::System().Now());
    ScopedClock useClock(clock);
    Options o;
    o.headless = true;
    o.scene = lv.scene;
    o.seed = 1;
    o.savePath = (dir / "store.db").string();
    LoggingHost host;
    GameRuntime game;
    RunDriver driver;
    std::string error;
    Result r;
    if (!game.Start(o, host, error)) {
        std::fprintf(stderr, "bench_bot: %s\n", error.c_str());
        return r;
    }
    World& world = game.world();
    for (int i = 0; i < 30; ++i) {
        game.Step(kDt);
        clock.Advance(kDt);
    }
    game::Static::level = lv.level;
    // The spawners stand still; the bench keeps `count` enemies alive at their nodes.
    std::vector<std::shared_ptr<const Template>> kinds;
    Ref<SceneObject> nodes;
    if (SceneObject* s = world.Find(game::SpawEnemyMission::kObjectName))
        if (auto* m = s->GetComponent<game::SpawEnemyMission>()) {
            m->isPause = true;
            game::SpawEnemyMission::totalEnemy = 1 << 30; // no kill count ends the level
            kinds = {m->terror01, m->terror02};
            nodes = m->nodesPos;
        }
    SceneObject* boss = nullptr;
    if (SceneObject* s = world.Find(game::SpawEnemy::kObjectName))
        if (auto* e = s->GetComponent<game::SpawEnemy>()) {
            e->isPause = true;
            game::SpawEnemy::totalEnemy = 1 << 30;
            for (const char* p : {"Prefabs/Pool/Enemy1", "Prefabs/Pool/Enemy2", "Prefabs/Pool/Enemy3"})
                kinds.push_back(Resources::LoadTemplate(p));
            nodes = e->nodesPos;
            boss = e->bigBoss.Get();
        }
    std::vector<Vec3> spawnAt;
    if (SceneObject* n = nodes.Get())
        for (Transform* c : n->transform().children()) spawnAt.push_back(c->position());
    if (count > 0 && (kinds.empty() || spawnAt.empty())) {
        std::fprintf(stderr, "bench_bot: %s has no spawner templates or nodes\n", lv.scene);
        return r;
    }
    std::mt19937 rng(7);
    std::vector<Ref<SceneObject>> mine;
    auto topUp = [&] {
        std::vector<Ref<SceneObject>> keep;
        int alive = 0;
        for (const Ref<SceneObject>& e : mine) {
            SceneObject* obj = e.Get();
            if (!obj || obj->isDestroyed()) continue;
            if (Alive(obj)) ++alive;
            if (!obj->activeInHierarchy()) world.Destroy(obj); // a fallen terrorist puts itself away
            else keep.push_back(e);
        }
        mine = std::move(keep);
        const int want = count - (lv.boss && count > 0 ? 1 : 0);
        for (; alive < want; ++alive) {
            const auto& tpl = kinds[rng() % kinds.size()];
            if (!tpl) continue;
            Vec3 at = spawnAt[rng() % spawnAt.size()];
            at += Vec3(float(int(rng() % 9) - 4) * 0.25f, 0, float(int(rng() % 9) - 4) * 0.25f);
            SceneObject* e = Resources::Instantiate(*tpl, at, Quat(1, 0, 0, 0));
            if (!e) continue;
            e->SetActive(true);
            if (auto* ai = e->GetComponent<game::AI>()) {
                ai->hp += 20 * lv.level;
                ai->resetHP();
            }
            mine.emplace_back(e);
        }
        if (boss && count > 0 && !boss->activeInHierarchy()) boss->SetActive(true);
    };
    Log::SetQuiet(true);
    BotPlayer bot(game, MakeShellHooks(game, driver), *BotSkill::Named("good"), 1, lv.mode);
    std::vector<double> times;
    const int warm = 180;
    for (int i = 0; i < warm + frames; ++i) {
        if (i % 30 == 0) topUp();
        // The player cannot die: the fight goes on for the whole measure.
        if (game::CNController* p = game::CNController::ins.Get()) p->hp = p->HP;
        const auto t0 = std::chrono::steady_clock::now();
        bot.BeforeFrame(kDt);
        game.Step(kDt);
        bot.AfterFrame(kDt, 0);
        clock.Advance(kDt);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (i >= warm) times.push_back(ms);
    }
    for (const Ref<SceneObject>& e : mine) r.enemies += Alive(e.Get()) ? 1 : 0;
    if (boss && Alive(boss)) ++r.enemies;
    for (const auto& [kind, n] : bot.summary().ToJson()["kills"].items()) r.kills += n.get<long>();
    r.shots = bot.summary().ToJson()["shots"]["fired"].get<long>();
    if (std::getenv("PS_BENCH_TRACE")) std::fprintf(stderr, "%s %d: bot %s\n", lv.label, count, bot.activity().c_str());
    r.median = Percentile(times, 0.5);
    r.p99 = Percentile(times, 0.99);
    game.Shutdown();
    Log::SetQuiet(false);
    std::filesystem::remove_all(dir);
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 900;
    const Level levels[] = {
        {"mission level 20", "scene03a", "mission", 20, 20 / 4 + 5, false},
        {"endless level 16 (boss)", "scene06b", "endless", 16, 16 / 8 + 2 + 1, true},
    };
    std::printf("| level | enemies | alive at end | bot's shots, kills | ms/frame median | p99 | ms per enemy | ratio to empty |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    bool within = true;
    for (const Level& lv : levels) {
        const Result empty = Run(lv, 0, frames);
        std::printf("| %s | none | 0 | - | %.3f | %.3f | - | 1.00x |\n", lv.label, empty.median, empty.p99);
        for (int factor : {1, 4, 10}) {
            const int n = lv.alive * factor;
            const Result r = Run(lv, n, frames);
            std::printf("| %s | %dx = %d | %d | %ld, %ld | %.3f | %.3f | %.4f | %.2fx |\n", lv.label, factor, n, r.enemies,
                        r.shots, r.kills, r.median, r.p99, (r.median - empty.median) / std::max(1, n),
                        empty.median > 0 ? r.median / empty.median : 0);
            if (factor == 10 && r.median > 16.7) within = false;
        }
    }
    std::printf("10x inside 16.7 ms a frame (median): %s\n", within ? "yes" : "NO");
    return 0;
}
