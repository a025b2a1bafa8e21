// Opening the shop (its two tabs, six skins and four outfits, each item wired and drawn from the
// store) through the panel manager, against opening an empty panel the same way; each side is
// shown, stepped one frame, hidden and stepped past its fade-out, in the same iterations.
#include <benchmark/benchmark.h>

#include "bench/common/Bench.h"
#include "bench/common/PanelBenchWorld.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/UiSetup.h"
#include "game/economy/EconomyTypes.h"
#include "game/ui/UIManager.h"

namespace {
using namespace ps;

constexpr float kPastFade = 0.6f;

struct ShopWorld : bench::PanelBenchWorld {
    void OpenAndClose(const char* name) {
        game::UIManager& ui = game::UIManager::Instance();
        ui.ShowPanel(name);
        world.Frame(1 / 60.f);
        ui.HidePanel(name);
        world.Frame(kPastFade);
        world.Frame(1 / 60.f);
        host.ClearSent();
    }
};

void BM_OpenShopPanel(benchmark::State& state) {
    ShopWorld w;
    w.OpenAndClose("ShopPanel"); // the templates are loaded once, outside the timing
    w.OpenAndClose("EmptyPanel");
    if (!game::UIManager::Instance().canvasTrans() || game::UIManager::Instance().panelCount() != 0) {
        state.SkipWithError("no panel canvas, or a hidden panel stayed alive");
        return;
    }
    const bench::Medians m =
        bench::Alternate(state, [&] { w.OpenAndClose("ShopPanel"); }, [&] { w.OpenAndClose("EmptyPanel"); });
    state.counters["shop_us"] = m.firstNs / 1000;
    state.counters["empty_us"] = m.secondNs / 1000;
    bench::ReportRatio("open and close ShopPanel / an empty panel", m.ratio());
}
BENCHMARK(BM_OpenShopPanel)->Iterations(200)->Unit(benchmark::kMicrosecond);

PS_BENCH_SETUP([] {
    bench::RegisterPanelTypes();
    game::RegisterEconomyTypes();
});

} // namespace
