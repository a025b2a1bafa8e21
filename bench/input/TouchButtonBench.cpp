// The touch buttons' frame with 10 fingers held on 8 buttons (the steady state of a busy thumb
// pair, log lines included) against a plain loop of the same hit tests: for each finger, the point
// in its button's rectangle and the topmost UI hit under it.
#include <benchmark/benchmark.h>

#include <vector>

#include <fmt/format.h>

#include "bench/common/Bench.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiSystem.h"
#include "game/input/GameInputTypes.h"
#include "game/input/TouchButtonManager.h"

namespace {
using namespace ps;

// Lays out eight buttons and ten touches by hand, brings the manager to a state where each finger
// is held, then times its Tick against a hand-written loop over the same positions. Both sides
// read the one Held list. Finger f belongs to button f % kButtons, so with more fingers than
// buttons, fingers 8 and 9 share buttons 0 and 1.
constexpr int kButtons = 8;
constexpr int kFingers = 10;

// Hands out copies of whatever touches holds at the time of the call, so editing the vector
// between ticks changes what the next Tick sees. The index is not checked.
struct Held : InputSource {
    std::vector<Touch> touches;
    int touchCount() const override { return int(touches.size()); }
    Touch GetTouch(int i) const override { return touches[size_t(i)]; }
};

// Climbs from the hit through its parents, so a hit on the button itself or on a child such as its
// icon counts. A null hit gives false.
bool Under(const SceneObject* hit, const SceneObject* button) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == button) return true;
    return false;
}

void BM_TouchButtonFrame(benchmark::State& state) {
    // The finger positions below are worked out from this size, whose middle is (640, 360).
    Screen::SetSize(1280, 720);
    World world;
    world.MakeCurrent();
    InstallUiSystems(world);
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<LayoutRect>();
    canvas->AddComponent<CanvasScaler>()->uiScaleMode = UiScaleMode::ConstantPixelSize;
    canvas->AddComponent<Canvas>();
    // The look area under the buttons, as on the HUD.
    SceneObject* look = world.CreateObject("Shoot", canvas);
    auto* lookRect = look->AddComponent<LayoutRect>();
    lookRect->anchorMin = {0.5f, 0};
    lookRect->anchorMax = {1, 1};
    lookRect->sizeDelta = {0, 0};
    look->AddComponent<Image>();
    auto* manager = world.CreateObject("Panel", canvas)->AddComponent<game::TouchButtonManager>();
    std::vector<LayoutRect*> rects;
    for (int i = 0; i < kButtons; ++i) {
        SceneObject* o = world.CreateObject("Button" + std::to_string(i), canvas);
        auto* r = o->AddComponent<LayoutRect>();
        // Two rows of four. Button 5 gets (-350, -120). The 150 step leaves 30 between the 120
        // wide buttons, so no point lies in two of them.
        r->anchoredPosition = {float(-500 + (i % 4) * 150), float(i < 4 ? 120 : -120)};
        r->sizeDelta = {120, 120};
        o->AddComponent<Image>();
        world.CreateObject("Icon", o)->AddComponent<LayoutRect>()->sizeDelta = {40, 40};
        rects.push_back(r);
        manager->touchButtons.emplace_back(o->AddComponent<game::TouchButton>());
    }
    world.Frame(1 / 60.f);
    Held fingers;
    for (int f = 0; f < kFingers; ++f) {
        Touch t;
        t.fingerId = f;
        t.phase = TouchPhase::Began;
        // Finger 0 lands at x 640 - 500 = 140, y 360 - 120 = 240, the middle of button 0. Finger 8
        // is 20 to the right of it, still within the half width of 60.
        t.position = {float(140 + (f % kButtons % 4) * 150 + (f >= kButtons ? 20 : 0)), f % kButtons < 4 ? 240.f : 480.f};
        fingers.touches.push_back(t);
    }
    manager->SetInputSourceForTests(&fingers);
    manager->Tick();
    // The presses were taken in by the Tick above. Left at Began, they would reach the timed ticks
    // as new touches each time.
    for (Touch& t : fingers.touches) t.phase = TouchPhase::Stationary;
    manager->Tick();
    if (manager->touchButtonMap.size() != size_t(kFingers)) state.SkipWithError("not every finger holds a button");

    EventSystem* events = world.GetSystem<EventSystem>();
    std::vector<UiRaycastHit> hits;
    // Room up front, so that growing the vector does not add to the plain loop's time.
    hits.reserve(32);
    int found = 0;
    // The order of the two lambdas matters: firstNs is the manager and secondNs the plain loop.
    const bench::Medians m = bench::Alternate(
        state, [&] { manager->Tick(); },
        [&] {
            for (int f = 0; f < kFingers; ++f) {
                const Vec2 p = fingers.touches[size_t(f)].position;
                LayoutRect* r = rects[size_t(f % kButtons)];
                if (!r->ContainsScreenPoint(p)) continue;
                events->RaycastAll(p, hits);
                found += !hits.empty() && Under(hits.front().object.Get(), r->owner());
            }
            benchmark::DoNotOptimize(found);
        });
    state.counters["manager_ns"] = m.firstNs;
    state.counters["plain_ns"] = m.secondNs;
    bench::ReportRatio("touch buttons' frame (10 fingers, 8 buttons) / plain hit tests", m.ratio());
    bench::ReportNote("touch buttons' frame", fmt::format("{:.0f} ns, plain {:.0f} ns; per frame 30 log lines (a drag's two and a "
                                                          "cover test per finger); plain loop found its button {} of {} times",
                                                          m.firstNs, m.secondNs, found, kFingers * long(state.iterations())));
}
BENCHMARK(BM_TouchButtonFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

PS_BENCH_SETUP([] { ps::game::RegisterGameInputTypes(); });
