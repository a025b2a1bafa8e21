// What a pool costs: 2,000 pooled objects (bullets, effects) put away and taken out again every
// frame, each starting its lifetime routine when it comes out, with 5,000 routines of other
// behaviours waiting elsewhere in the world, against the same toggling in a world with none.
// Stopping an object's routines must cost what it owns, not what the world runs.
#include <vector>

#include "bench/common/Bench.h"
#include "engine/core/World.h"

using namespace ps;

namespace {
constexpr int kPooled = 2000;
constexpr int kElsewhere = 5000;
constexpr int kRoutinesPerWaiter = 10;

// A pooled bullet: its lifetime runs while it is out of the pool.
struct Pooled : Behaviour {
    int expired = 0;
    void OnActivate() override { StartRoutine(Lifetime()); }
    Routine Lifetime() {
        co_await WaitSeconds{30};
        ++expired;
    }
};

// Something else in the level with long waits of its own (spawners, timers, panels).
struct Waiter : Behaviour {
    Routine Wait(float seconds) { co_await WaitSeconds{seconds}; }
};

void TogglePool(benchmark::State& state, int elsewhere) {
    World w;
    w.time().maxPhysicsTicksPerFrame = 0;
    std::vector<SceneObject*> pool;
    for (int i = 0; i < kPooled; ++i) {
        SceneObject* o = w.CreateObject("bullet");
        o->AddComponent<Pooled>();
        pool.push_back(o);
    }
    for (int i = 0; i < elsewhere / kRoutinesPerWaiter; ++i) {
        auto* waiter = w.CreateObject("waiter")->AddComponent<Waiter>();
        for (int k = 0; k < kRoutinesPerWaiter; ++k) waiter->StartRoutine(waiter->Wait(1000.0f + float(k)));
    }
    w.Frame(1 / 60.f);
    for (auto _ : state) {
        for (SceneObject* o : pool) o->SetActive(false);
        for (SceneObject* o : pool) o->SetActive(true);
        w.Frame(1 / 60.f);
    }
    if (w.routineCount() != size_t(kPooled + elsewhere)) state.SkipWithError("routines were lost or left behind");
    state.SetItemsProcessed(state.iterations() * kPooled);
}

void BM_PoolToggleAlone(benchmark::State& state) { TogglePool(state, 0); }
BENCHMARK(BM_PoolToggleAlone)->Unit(benchmark::kMicrosecond);

void BM_PoolToggleWith5kRoutines(benchmark::State& state) { TogglePool(state, kElsewhere); }
BENCHMARK(BM_PoolToggleWith5kRoutines)->Unit(benchmark::kMicrosecond);

PS_BENCH_RATIO("frame toggling 2000 pooled objects with 5000 routines elsewhere / with none",
               "BM_PoolToggleWith5kRoutines", "BM_PoolToggleAlone", 1.5);
} // namespace
