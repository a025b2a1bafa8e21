// The menus through the panel manager against their bare parts, in the same iterations:
// - the main panel and the win panel shown and hidden by the manager (load by name, parent under
//   the persistent canvas, Init and the show's work, fade out, destroy and forget) against
//   instantiating the same resource under the canvas and destroying it, the same frames stepped;
// - a switch to the weapon choice (its scene loaded and the screen's first activation: ownership,
//   prices, card wiring) against loading a bare scene with one object.
#include <benchmark/benchmark.h>

#include "bench/common/Bench.h"
#include "bench/common/PanelBenchWorld.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/UiSetup.h"
#include "game/menus/MenuTypes.h"
#include "game/state/GameSession.h"
#include "game/ui/UIManager.h"

namespace {
using namespace ps;

constexpr float kFrame = 1 / 60.f;
constexpr float kHideFrame = 0.6f; // one frame past the 0.5 s fade-out

PS_BENCH_SETUP([] {
    bench::RegisterPanelTypes();
    game::RegisterMenuTypes();
});

struct MenuWorld : bench::PanelBenchWorld {
    MenuWorld() {
        game::GameSession::Reset();
        // The main menu's picture request is answered at once too.
        host.AutoAnswer("CustomizeImg", "callImgArr", "3_Qvr_", FakeHost::Timing::Immediate);
    }
    ~MenuWorld() {
        Time::SetTimeScale(1);
        game::GameSession::Reset();
    }
};

void PanelAgainstRaw(benchmark::State& state, const char* panel, const char* label) {
    MenuWorld w;
    game::UIManager& ui = game::UIManager::Instance();
    SceneObject* canvas = ui.canvasTrans();
    auto tpl = Resources::LoadTemplate(std::string("UI/") + panel);
    if (!canvas || !tpl) {
        state.SkipWithError("no panel canvas or panel resource");
        return;
    }
    const bench::Medians m = bench::Alternate(
        state,
        [&] {
            ui.ShowPanel(panel);
            w.world.Frame(kFrame);
            ui.HidePanel(panel);
            w.world.Frame(kHideFrame);
            w.world.Frame(kFrame);
        },
        [&] {
            SceneObject* o = Resources::Instantiate(*tpl, canvas);
            w.world.Frame(kFrame);
            w.world.Destroy(o);
            w.world.Frame(kHideFrame);
            w.world.Frame(kFrame);
        });
    if (ui.panelCount() != 0) state.SkipWithError("a hidden panel is still alive");
    Time::SetTimeScale(1);
    bench::ReportRatio(label, m.ratio());
}

void BM_MainPanelShowHide(benchmark::State& state) {
    PanelAgainstRaw(state, "MainPanel", "main panel, manager show+hide / instantiate+destroy");
}
BENCHMARK(BM_MainPanelShowHide)->Iterations(150)->Unit(benchmark::kMicrosecond);

void BM_WinPanelShowHide(benchmark::State& state) {
    PanelAgainstRaw(state, "WinPanel", "win panel, manager show+hide / instantiate+destroy");
}
BENCHMARK(BM_WinPanelShowHide)->Iterations(150)->Unit(benchmark::kMicrosecond);

void BM_SelectionSceneSwitch(benchmark::State& state) {
    MenuWorld w;
    Json bare = {{"objects", Json::array({{{"name", "Camera"}}})}};
    const bench::Medians m = bench::Alternate(
        state,
        [&] {
            SceneLoader::LoadScene("selectweapon");
            w.world.Frame(kFrame); // loaded at the end of this frame
            w.world.Frame(kFrame); // the screen's first activation
        },
        [&] {
            SceneLoader::LoadNow("bare", -1, bare);
            w.world.Frame(kFrame);
            w.world.Frame(kFrame);
        });
    bench::ReportRatio("weapon choice scene switch / bare scene load", m.ratio());
}
BENCHMARK(BM_SelectionSceneSwitch)->Iterations(100)->Unit(benchmark::kMicrosecond);

} // namespace
