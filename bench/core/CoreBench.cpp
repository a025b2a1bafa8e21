// Frame-loop overhead of the engine core against plain C++ doing the same work, measured in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/common/Bench.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace ps;

namespace {
// The loop benchmarks below all use this count. Their ratios divide whole iteration times, so both
// sides of a ratio must handle equally many items. The 10k in the benchmark name and ratio label
// repeats the number by hand.
constexpr int kBehaviours = 10000;

// Tick and spin each do one float addition, so what is timed is mostly the way the call arrives.
struct Spinner : Behaviour {
    float angle = 0;
    void Tick() override { angle += 0.5f; }
    void spin(int v) { angle += float(v); }
    // BM_NamedMessage sends this exact string; a rename has to change both.
    static void DeclareMessages(MessageTable& t) { t.On("spin", &Spinner::spin); }
    PS_MESSAGES(Spinner)
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Tick() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0;
    void Tick() override { angle += 0.5f; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> items;
    for (int i = 0; i < kBehaviours; ++i) items.push_back(std::make_unique<PlainSpinner>());
    for (auto _ : state)
        for (auto& p : items) p->Tick();
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop);

// The same behaviours as the world ticks, called in a bare loop: what ticking costs without the engine.
void BM_PlainLoopSameBehaviours(benchmark::State& state) {
    World w;
    std::vector<Behaviour*> items;
    // No frame is ever run in this world: the timed loop calls Tick itself through the base
    // pointer, on objects the world allocated, so both sides touch the same memory layout.
    for (int i = 0; i < kBehaviours; ++i) items.push_back(w.CreateObject("s")->AddComponent<Spinner>());
    for (auto _ : state)
        for (Behaviour* b : items) b->Tick();
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainLoopSameBehaviours);

void BM_WorldTick10k(benchmark::State& state) {
    World w;
    w.time().maxPhysicsTicksPerFrame = 0;
    for (int i = 0; i < kBehaviours; ++i) w.CreateObject("s")->AddComponent<Spinner>();
    w.Frame(0); // first activations
    // A zero time step suits this comparison because Tick adds a constant 0.5 whatever time has
    // passed.
    for (auto _ : state) w.Frame(0);
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_WorldTick10k);

void BM_DirectCall(benchmark::State& state) {
    World w;
    auto* s = w.CreateObject("s")->AddComponent<Spinner>();
    for (auto _ : state) {
        s->spin(1);
        // Forces the sum to be produced each iteration; otherwise the compiler could fold the
        // additions together.
        benchmark::DoNotOptimize(s->angle);
    }
}
BENCHMARK(BM_DirectCall);

void BM_NamedMessage(benchmark::State& state) {
    World w;
    SceneObject* o = w.CreateObject("s");
    auto* s = o->AddComponent<Spinner>();
    for (auto _ : state) {
        o->SendNamed("spin", 1);
        benchmark::DoNotOptimize(s->angle);
    }
}
BENCHMARK(BM_NamedMessage);

// Builds n / 4 groups of three parts: 2000 gives 500 groups and 1500 parts, 2000 objects in all.
// An n that is not a multiple of 4 comes out smaller, 10 giving 8 objects.
Json MakeScene(int n) {
    Json objects = Json::array();
    for (int i = 0; i < n / 4; ++i) {
        Json group = {{"name", "Group" + std::to_string(i)}, {"position", {i, 0, 0}}};
        Json kids = Json::array();
        for (int k = 0; k < 3; ++k)
            kids.push_back({{"name", "Part" + std::to_string(k)},
                            {"position", {0, k, 0}},
                            {"components", Json::array({{{"type", "Spinner"}, {"angle", k * 1.5}}})}});
        group["children"] = kids;
        objects.push_back(group);
    }
    return {{"name", "bench"}, {"objects", objects}};
}

void BM_LoadScene2000(benchmark::State& state) {
    Json scene = MakeScene(2000);
    std::string text = scene.dump();
    Log::SetQuiet(true);
    for (auto _ : state) {
        // Built and destroyed inside the loop, so every load starts in an empty world and both
        // costs are in the time.
        World w;
        Json parsed = Json::parse(text);
        SceneLoader::LoadNow("bench", -1, parsed);
        benchmark::DoNotOptimize(w.objectCount());
    }
    Log::SetQuiet(false);
    state.SetLabel("2000 objects, 1500 components, parse included");
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

// The ratios the engine is held to, measured in this same run.
PS_BENCH_RATIO("tick overhead (world frame of 10k ticking behaviours / plain loop of virtual calls on the same "
               "behaviours)",
               "BM_WorldTick10k", "BM_PlainLoopSameBehaviours", 2);
// The quoted names are looked up among the reported times, so they must match the BENCHMARK names
// exactly.
PS_BENCH_RATIO("world frame / plain loop over small packed objects (memory layout included)", "BM_WorldTick10k",
               "BM_PlainVirtualLoop");
PS_BENCH_RATIO("named message / direct call", "BM_NamedMessage", "BM_DirectCall");

// Runs from main before any benchmark, so the loader can resolve the "Spinner" type and its
// "angle" field in MakeScene's JSON.
PS_BENCH_SETUP([] { TypeRegistry::Instance().Register<Spinner>("Spinner").Field("angle", &Spinner::angle); });
} // namespace
