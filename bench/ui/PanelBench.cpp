// A panel's show and hide through the panel manager (load by name, parent under the persistent
// canvas, fade in, fade out, destroy and forget) against making the same panel from its template
// and destroying it, with the same frames stepped on both sides. Both run in the same iterations,
// alternately; the counters give the medians and the ratio of the manager to the raw pair.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/common/PanelBenchWorld.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/UiSetup.h"
#include "game/ui/UIManager.h"

namespace {
using namespace ps;
using Clock = std::chrono::steady_clock;

constexpr const char* kPanel = "DialogPanel";
constexpr float kHideFrame = 0.6f; // one frame past the 0.5 s fade-out

// The types are registered before the world's scene loads.
struct PanelTypes {
    PanelTypes() { bench::RegisterPanelTypes(); }
};
struct PanelWorld : PanelTypes, bench::PanelBenchWorld {};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_PanelShowHide(benchmark::State& state) {
    PanelWorld w;
    game::UIManager& ui = game::UIManager::Instance();
    SceneObject* canvas = ui.canvasTrans();
    auto tpl = Resources::LoadTemplate(std::string("UI/") + kPanel);
    if (!canvas || !tpl) {
        state.SkipWithError("no panel canvas or panel resource");
        return;
    }
    std::vector<double> managed, raw;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ui.ShowPanel(kPanel);
        w.world.Frame(1 / 60.f);
        ui.HidePanel(kPanel);
        w.world.Frame(kHideFrame);
        w.world.Frame(1 / 60.f);
        auto t1 = Clock::now();
        SceneObject* o = Resources::Instantiate(*tpl, canvas);
        w.world.Frame(1 / 60.f);
        w.world.Destroy(o);
        w.world.Frame(kHideFrame);
        w.world.Frame(1 / 60.f);
        auto t2 = Clock::now();
        managed.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        raw.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        if (ui.panelCount() != 0) state.SkipWithError("the hidden panel is still alive");
    }
    const double m = Median(managed), r = Median(raw);
    state.counters["manager_us"] = m;
    state.counters["instantiate_destroy_us"] = r;
    state.counters["ratio"] = r > 0 ? m / r : 0;
}
BENCHMARK(BM_PanelShowHide)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
