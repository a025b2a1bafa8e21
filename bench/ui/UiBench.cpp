// The UI's per-frame costs on a 200-widget canvas (20 panels, each a rounded image with a canvas
// group, four buttons and five labels):
//   - the draw list: lay out, snapshot and paint, against a raw loop writing the same 200 items
//     from a prepared array into a draw list;
//   - routing 10 fingers that move every frame over the buttons: apply input, lay out and route,
//     against a raw loop hit-testing the 10 points against the 200 rectangles.
// Both sides run in the same iterations, alternately, so machine noise hits them alike; the
// ratios of the medians are printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/Bench.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiSystem.h"

namespace {
using namespace ps;

struct Scene {
    World world;
    UiSystem* ui = nullptr;
    EventSystem* events = nullptr;
    std::vector<UiRect> rects; // screen rectangles of every widget, for the raw loops
    std::vector<std::string> labels;

    Scene() {
        Screen::SetSize(1280, 720);
        Input::Reset();
        InstallUiSystems(world);
        ui = world.GetSystem<UiSystem>();
        events = world.GetSystem<EventSystem>();
        SceneObject* canvas = world.CreateObject("Canvas");
        canvas->AddComponent<LayoutRect>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->referenceResolution = {1280, 720};
        canvas->AddComponent<Canvas>();
        for (int p = 0; p < 20; ++p) {
            const float px = 70 + float(p % 5) * 250, py = 90 + float(p / 5) * 180;
            SceneObject* panel = Rect(canvas, "panel", {px, py}, {230, 160});
            auto* bg = panel->AddComponent<Image>();
            bg->cornerRadius = 12;
            bg->borderWidth = 2;
            bg->shadowSize = 6;
            bg->color = Color::FromHex(0x2d3142);
            panel->AddComponent<CanvasGroup>()->alpha = 0.95f;
            for (int b = 0; b < 4; ++b) {
                SceneObject* button = Rect(panel, "button", {px + 10 + float(b) * 55, py + 110}, {50, 40});
                auto* img = button->AddComponent<Image>();
                img->cornerRadius = 8;
                img->color = Color::FromHex(0xef8354);
                button->AddComponent<Button>();
            }
            for (int t = 0; t < 5; ++t) {
                SceneObject* label = Rect(panel, "label", {px + 10, py + 10 + float(t) * 20}, {210, 18});
                auto* text = label->AddComponent<Text>();
                text->text = "Level " + std::to_string(p) + " 关卡 " + std::to_string(t);
                text->fontSize = 16;
                text->outlineWidth = 1;
                text->raycastTarget = false;
                labels.push_back(text->text);
            }
        }
        world.Frame(1 / 60.f);
    }
    // A rectangle by its top-left corner and size in screen pixels (the canvas is at scale 1).
    SceneObject* Rect(SceneObject* parent, const char* name, Vec2 topLeft, Vec2 size) {
        SceneObject* o = world.CreateObject(name, parent);
        auto* r = o->AddComponent<LayoutRect>();
        r->anchorMin = r->anchorMax = {0, 1};
        r->pivot = {0, 1};
        r->sizeDelta = size;
        // Children are placed against their parent panel's top-left corner.
        Vec2 origin{0, 0};
        if (auto* pr = parent->GetComponent<LayoutRect>(); pr && !parent->GetComponent<Canvas>()) {
            Vec2 c[4];
            pr->GetScreenCorners(c);
            origin = c[1];
        }
        r->anchoredPosition = {topLeft.x - origin.x, -(topLeft.y - origin.y)};
        rects.push_back({topLeft.x, topLeft.y, size.x, size.y});
        return o;
    }
};

// The same items, written straight into a list: what painting costs with no UI system at all.
void RawDrawList(const Scene& s, UiDrawList& list) {
    list.Clear();
    size_t label = 0;
    for (size_t i = 0; i < s.rects.size(); ++i) {
        const bool isText = i % 10 >= 5;
        if (isText) {
            UiText& t = list.AddText();
            t.rect = s.rects[i];
            t.text = s.labels[label++];
            t.fontSize = 16;
            t.outlineWidth = 1;
        } else {
            UiQuad& q = list.AddQuad();
            q.rect = s.rects[i];
            q.cornerRadius = 10;
            q.color = Color::FromHex(0xef8354);
        }
    }
}

void BM_DrawList_200Widgets(benchmark::State& state) {
    Scene s;
    UiPainter painter;
    UiDrawList engineList, rawList;
    const bench::Medians m = bench::Alternate(
        state,
        [&] {
            s.ui->RefreshWidgets();
            s.ui->Refresh();
            engineList.Clear();
            painter.Paint(*s.ui, engineList);
            benchmark::DoNotOptimize(engineList.items().data());
        },
        [&] {
            RawDrawList(s, rawList);
            benchmark::DoNotOptimize(rawList.items().data());
        });
    const double e = m.firstNs, r = m.secondNs;
    const double ratio = m.ratio();
    state.counters["engine_us"] = e / 1000;
    state.counters["raw_us"] = r / 1000;
    state.counters["ratio"] = ratio;
    state.counters["items"] = double(engineList.items().size());
    char line[120];
    std::snprintf(line, sizeof line, "%.1f us per frame (layout + snapshot + paint)", e / 1000);
    bench::ReportNote("UI draw list, 200 widgets", line);
    bench::ReportRatio("UI draw list, 200 widgets, engine / raw fill (median, interleaved)", ratio);
}
BENCHMARK(BM_DrawList_200Widgets)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Where the 10 fingers are in frame `f`: each sweeps its own row of buttons.
Vec2 Finger(int finger, long f) {
    const float x = 80 + float((f * 7 + finger * 97) % 1100);
    const float y = 220 + float(finger % 4) * 180;
    return {x, y};
}

void BM_Route_10Fingers(benchmark::State& state) {
    Scene s;
    int clicks = 0;
    for (Button* b : s.world.FindObjectsOfType<Button>()) b->onClick.AddListener([&clicks] { ++clicks; });
    for (int f = 0; f < 10; ++f) Input::FeedTouch(f, TouchPhase::Began, Finger(f, 0));
    Input::BeginFrame(1 / 60.f);
    s.events->Process();
    long engineFrame = 0, rawFrame = 0; // each iteration is one frame on both sides
    int rawHits = 0;
    const bench::Medians m = bench::Alternate(
        state,
        [&] {
            ++engineFrame;
            for (int f = 0; f < 10; ++f) Input::FeedTouch(f, TouchPhase::Moved, Finger(f, engineFrame));
            Input::BeginFrame(1 / 60.f);
            s.ui->Refresh();
            s.events->Process();
        },
        [&] {
            ++rawFrame;
            for (int f = 0; f < 10; ++f) {
                const Vec2 p = Finger(f, rawFrame);
                int top = -1;
                for (size_t k = 0; k < s.rects.size(); ++k)
                    if (s.rects[k].Contains(p.x, p.y)) top = int(k);
                rawHits += top;
            }
            benchmark::DoNotOptimize(rawHits);
        });
    const double e = m.firstNs, r = m.secondNs;
    const double ratio = m.ratio();
    state.counters["engine_us"] = e / 1000;
    state.counters["raw_us"] = r / 1000;
    state.counters["ratio"] = ratio;
    char line[120];
    std::snprintf(line, sizeof line, "%.1f us per frame (input + layout + routing)", e / 1000);
    bench::ReportNote("UI routing, 10 moving fingers", line);
    bench::ReportRatio("UI routing, 10 moving fingers, engine / raw hit tests (median, interleaved)", ratio);
    benchmark::DoNotOptimize(clicks);
}
BENCHMARK(BM_Route_10Fingers)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
