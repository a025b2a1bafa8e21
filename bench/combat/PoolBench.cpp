// The pool's GetPooledObject on 300 copies with 80% of them in use, against a plain scan of an
// in-use flag array of the same size and against making and destroying a copy from the template.
// All three run in the same iterations, alternately; the counters give the medians and the ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/EffectSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/Resources.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/ObjectPooler.h"
#include "game/host/HostTypes.h"
#include "game/ui/UiTypes.h"

namespace {
using namespace ps;
using Clock = std::chrono::steady_clock;

constexpr int kCopies = 300;
constexpr int kInUse = 240;
constexpr int kRounds = 100; // requests per timed sample

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_GetPooledObject(benchmark::State& state) {
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    ps::RegisterUiTypes();
    game::RegisterHostTypes();
    game::RegisterUiTypes(); // the HUD panel's base first
    game::RegisterCombatTypes();
    Paths::SetAssets(PS_ASSETS_DIR);
    World world;
    world.MakeCurrent();
    world.AddSystem<PhysicsWorld>();
    world.AddSystem<EffectSystem>(); // the dust's particles, as in a level
    auto* pool = world.CreateObject("ObjectPooler")->AddComponent<game::ObjectPooler>();
    pool->itemsToPool = {{kCopies, "Prefabs/Pool/Smoke", false}};
    pool->Fill();
    // The first 80% in use: the free ones sit at the end, the worst place for a scan.
    for (int i = 0; i < kInUse; ++i) pool->pooledObjects[size_t(i)]->SetActive(true);
    std::vector<char> flags(kCopies, 0);
    std::fill(flags.begin(), flags.begin() + kInUse, 1);
    auto tpl = Resources::LoadTemplate("Prefabs/Pool/Smoke");

    std::vector<double> pooled, scan, make;
    for (auto _ : state) {
        // Effects end themselves as frames go by: keep the same 80% in use.
        for (int i = 0; i < kInUse; ++i)
            if (!pool->pooledObjects[size_t(i)]->activeSelf()) pool->pooledObjects[size_t(i)]->SetActive(true);
        auto t0 = Clock::now();
        for (int i = 0; i < kRounds; ++i) benchmark::DoNotOptimize(pool->GetPooledObject("Smoke"));
        auto t1 = Clock::now();
        for (int i = 0; i < kRounds; ++i) {
            auto it = std::find(flags.begin(), flags.end(), 0);
            benchmark::DoNotOptimize(it);
        }
        auto t2 = Clock::now();
        for (int i = 0; i < kRounds / 10; ++i) {
            SceneObject* o = Resources::Instantiate(*tpl);
            world.Destroy(o);
        }
        world.Frame(1 / 60.f);
        auto t3 = Clock::now();
        pooled.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / kRounds);
        scan.push_back(std::chrono::duration<double, std::nano>(t2 - t1).count() / kRounds);
        make.push_back(std::chrono::duration<double, std::nano>(t3 - t2).count() / (kRounds / 10));
    }
    const double p = Median(pooled), s = Median(scan), m = Median(make);
    state.counters["pool_ns"] = p;
    state.counters["flag_scan_ns"] = s;
    state.counters["instantiate_destroy_ns"] = m;
    state.counters["pool_vs_scan"] = s > 0 ? p / s : 0;
    state.counters["instantiate_vs_pool"] = p > 0 ? m / p : 0;
}
BENCHMARK(BM_GetPooledObject)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
