// A frame of the firing range under steady rifle fire (ten shots a second, their tracers, the
// blood and dust of their hits on the dummies and the walls, the floating numbers) against an
// idle frame of the same level, in the same run; the rifle never reloads, so every firing block
// fires. Blocks of frames take turns: after a settling stretch (the last block's bullets and
// effects run out, or the fire gets going), 30 frames are timed; the ratio is the median firing
// frame over the median idle frame. Headless: no drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fmt/format.h>
#include <memory>
#include <vector>

#include "bench/common/Bench.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EffectSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/level/LevelTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/SaveStore.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiSetup.h"
#include "engine/ui/UiTypes.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/Firearm.h"
#include "game/combat/GamePanel.h"
#include "game/combat/WeaponManager.h"
#include "game/host/HostTypes.h"
#include "game/input/GameInputTypes.h"
#include "game/state/GameSession.h"
#include "game/state/Static.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiTypes.h"

namespace {
using namespace ps;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1 / 60.f;
constexpr int kTimed = 30;   // frames timed per block
constexpr int kSettle = 100; // frames before them: 1.7 s, past a bullet's 1.5 s flight

void BM_FrameUnderFire(benchmark::State& state) {
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    ps::RegisterUiTypes();
    RegisterLevelTypes();
    game::RegisterHostTypes();
    game::RegisterUiTypes();
    game::RegisterGameInputTypes();
    game::RegisterCombatTypes();
    Paths::SetAssets(PS_ASSETS_DIR);
    Screen::SetSize(1280, 720);
    auto store = SaveStore::Open(":memory:");
    SaveStore::SetCurrent(store.get());
    game::GameSession::Reset();
    {
        World world;
        world.MakeCurrent();
        InstallUiSystems(world);
        world.AddSystem<PhysicsWorld>();
        world.AddSystem<AudioSystem>();
        world.AddSystem<AnimationSystem>();
        world.AddSystem<EffectSystem>();
        world.AddSystem<ContentSystem>();
        SceneLoader::ResetForTests();
        if (!SceneLoader::LoadSceneNow("range")) {
            state.SkipWithError("the range scene did not load");
            return;
        }
        world.Frame(kFrame);
        auto* hud = dynamic_cast<game::GamePanel*>(game::UIManager::Instance().GetPanel("GamePanel"));
        if (!hud) {
            state.SkipWithError("no HUD panel");
            return;
        }
        // Steady fire: a magazine that never needs a reload, loaded by the draw from a total as big.
        if (SceneObject* rifle = world.Find("Player/MainCamera/WeaponAnim/Rig/Ak47"))
            if (auto* f = rifle->GetComponent<game::Firearm>()) f->bulletsPerMag = 1000000;
        game::Static::bullet[1] = 1000000;
        hud->ChangeWeapon();                // pistol
        hud->ChangeWeapon();                // the Paladin rifle
        for (int i = 0; i < 120; ++i) world.Frame(kFrame); // its draw
        auto block = [&](bool fire, std::vector<double>& out) {
            if (fire) hud->AttackDown();
            else hud->AttackUp();
            for (int i = 0; i < kSettle; ++i) world.Frame(kFrame);
            for (int i = 0; i < kTimed; ++i) {
                const auto t0 = Clock::now();
                world.Frame(kFrame);
                out.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            }
        };
        std::vector<double> idle, firing;
        const int before = game::Static::bullet[1];
        long i = 0;
        for (auto _ : state) {
            const bool fireFirst = ++i % 2 == 0;
            block(fireFirst, fireFirst ? firing : idle);
            block(!fireFirst, fireFirst ? idle : firing);
        }
        hud->AttackUp();
        const int shots = before - game::Static::bullet[1];
        const double f = bench::Median(firing), d = bench::Median(idle);
        state.counters["idle_us"] = d;
        state.counters["firing_us"] = f;
        bench::ReportRatio("range frame under steady rifle fire / idle frame (median, alternating blocks)",
                           d > 0 ? f / d : 0, 3);
        bench::ReportNote("rifle fire", fmt::format("{} shots over {} blocks of {} frames held; a firing frame "
                                                    "{:.0f} us, an idle one {:.0f} us (headless, no drawing)",
                                                    shots, long(state.iterations()), kSettle + kTimed, f, d));
    }
    game::GameSession::Reset();
    SaveStore::SetCurrent(nullptr);
}
BENCHMARK(BM_FrameUnderFire)->Iterations(8)->Unit(benchmark::kMillisecond);

} // namespace
