// The radar's checkIn of 300 markers (half inside the shown area, a quarter faded on the rim, a
// quarter hidden) against a plain loop of the same arithmetic over an array of positions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "bench/common/Bench.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiSetup.h"
#include "game/extras/ExtrasTypes.h"
#include "game/extras/MapCanvasController.h"
#include "game/extras/MapMarker.h"

namespace {
using namespace ps;
using namespace ps::game;

// Divides evenly by the four distances used below, giving 75 markers at each: 150 inside, 75 faded
// and 75 hidden.
constexpr int kMarkers = 300;

// Makes a child object with a layout rectangle of the given size, the building block of the
// radar's hierarchy.
SceneObject* Rect(World& w, const char* name, SceneObject* parent, Vec2 size) {
    SceneObject* o = w.CreateObject(name, parent);
    o->AddComponent<LayoutRect>()->sizeDelta = size;
    return o;
}

void BM_RadarCheckIn(benchmark::State& state) {
    Screen::SetSize(1280, 720);
    World world;
    world.MakeCurrent();
    InstallUiSystems(world);
    SceneObject* canvas = world.CreateObject("HUD");
    canvas->AddComponent<LayoutRect>();
    canvas->AddComponent<CanvasScaler>()->uiScaleMode = UiScaleMode::ConstantPixelSize;
    canvas->AddComponent<Canvas>();
    SceneObject* radarObject = Rect(world, "Radar", canvas, {156, 156});
    SceneObject* inner = Rect(world, "InnerMap", radarObject, {140, 140});
    inner->AddComponent<InnerMap>();
    SceneObject* group = Rect(world, "MarkerGroup", inner, {140, 140});
    group->AddComponent<MarkerGroup>();
    Rect(world, "MapArrow", radarObject, {20, 30})->AddComponent<MapArrow>();
    auto* radar = radarObject->AddComponent<MapCanvasController>();
    // With hiding off, a marker beyond the radar's distance is drawn on the rim. The limit of 20
    // separates the last two distances: 14 is still shown, 22 is not.
    radar->hideOutOfRadius = false;
    radar->maxRadarDistance = 20;
    SceneObject* player = world.CreateObject("Player");
    player->SetTag("Player");
    std::vector<MapMarker*> markers;
    std::vector<Vec3> positions;
    for (int i = 0; i < kMarkers; ++i) {
        constexpr float kDistances[] = {2, 8, 14, 22}; // inside, inside, faded on the rim, hidden
        // Steps the angle by 0.7 radians so the markers spread around the player, while the index
        // picks the distance in turn.
        const float a = float(i) * 0.7f, d = kDistances[i % 4];
        const Vec3 p{d * std::cos(a), 0, d * std::sin(a)};
        SceneObject* e = world.CreateObject("Enemy");
        e->transform().SetPosition(p);
        auto* m = e->AddComponent<MapMarker>();
        // The sprite is set before the first frame runs.
        m->markerSprite = MapMarker::kDefaultSprite;
        markers.push_back(m);
        positions.push_back(p);
    }
    world.Frame(1 / 60.f);
    world.Frame(1 / 60.f);
    // Checked after two frames and before timing, since without an image the radar side would not
    // be doing the work being measured.
    if (!markers.front()->MarkerImage()) state.SkipWithError("the markers found no radar");

    // The plain loop's result for one marker; at and opacity are left as they were when it is
    // hidden.
    struct Out {
        Vec2 at;
        float opacity;
        bool shown;
    };
    std::vector<Out> out(kMarkers);
    const Vec3 me = player->transform().position();
    const bench::Medians m = bench::Alternate(
        state, [&] { for (MapMarker* mk : markers) radar->checkIn(*mk); },
        [&] {
            // Taken from the radar itself, so both sides work with the same limits.
            const float R = radar->radarDistance * radar->scale, Rmax = radar->maxRadarDistance * radar->scale;
            for (int i = 0; i < kMarkers; ++i) {
                const Vec3 p = positions[size_t(i)];
                const float D = std::hypot(p.x - me.x, p.z - me.z);
                Out& o = out[size_t(i)];
                o.shown = !(D > R && (radar->hideOutOfRadius || D > Rmax));
                if (!o.shown) continue;
                float d = D, opacity = 1;
                // Past R the marker is pinned to the rim and fades linearly, never below
                // minimalOpacity. If R were 10 and Rmax 20, a D of 14 would give 1 - 4 / 10 = 0.6.
                // The divisor cannot be zero, because a shown marker here has R < D <= Rmax.
                if (D > R) {
                    d = R;
                    opacity = std::max(radar->minimalOpacity, 1 - (D - R) / (Rmax - R));
                }
                Vec2 dir{p.x - me.x, p.z - me.z};
                const float len = std::hypot(dir.x, dir.y);
                // A marker exactly on the player has no direction; it keeps the zero vector and
                // lands in the centre.
                if (len > 0) dir /= len;
                // d / R runs from 0 in the centre to 1 on the rim, where the marker stops 3.25
                // short of innerMapRadius.
                o.at = dir * (d / R) * (radar->innerMapRadius - 6.5f / 2);
                o.opacity = opacity;
            }
            // Nothing reads the results later, so without this the compiler could drop the loop.
            benchmark::DoNotOptimize(out.data());
        });
    state.counters["checkIn_ns"] = m.firstNs;
    state.counters["plain_ns"] = m.secondNs;
    bench::ReportRatio("radar checkIn of 300 markers / plain arithmetic", m.ratio());
    int shown = 0;
    // Counted after the timing; three of the four distances should be visible, 225 markers.
    for (MapMarker* mk : markers) shown += mk->isVisible();
    bench::ReportNote("radar checkIn", fmt::format("{:.0f} ns for 300 markers ({} shown), plain {:.0f} ns", m.firstNs, shown, m.secondNs));
}
BENCHMARK(BM_RadarCheckIn)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

// Runs from main before the benchmark builds its world.
PS_BENCH_SETUP([] { ps::game::RegisterExtrasTypes(); });
