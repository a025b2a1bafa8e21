// Cost of posing the figures of a busy level and of running its effects, against writing the
// same poses straight into the transforms, measured in one run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipJson.h"
#include "engine/anim/EffectSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"

using namespace ps;

namespace {
constexpr int kFigures = 30;
constexpr int kLimbs = 4;
constexpr int kBonesPerLimb = 4; // 16 bones per figure plus hips and spine

std::vector<std::string> BonePaths() {
    std::vector<std::string> out{"Hips", "Hips/Spine"};
    for (int l = 0; l < kLimbs; ++l) {
        std::string path = l < 2 ? "Hips/Spine" : "Hips";
        for (int b = 0; b < kBonesPerLimb; ++b) {
            path += "/L" + std::to_string(l) + "_" + std::to_string(b);
            out.push_back(path);
        }
    }
    return out;
}

// Every bone swings through `keys` keys over one second.
ClipPtr SwingClip(const std::string& name, float amplitude, int keys = 9) {
    nlohmann::json tracks = nlohmann::json::array();
    for (const std::string& bone : BonePaths()) {
        nlohmann::json rot = nlohmann::json::array(), pos = nlohmann::json::array();
        for (int k = 0; k < keys; ++k) {
            const float t = float(k) / float(keys - 1);
            rot.push_back({t, amplitude * std::sin(t * 6.283f), 0, 0});
            pos.push_back({t, 0, 0.1f * std::cos(t * 6.283f), 0});
        }
        tracks.push_back({{"bone", bone}, {"rotation", rot}, {"position", pos}});
    }
    return ParseClip({{"name", name}, {"wrapMode", "Loop"}, {"tracks", tracks}}, "bench");
}

SceneObject* MakeFigure(World& w) {
    SceneObject* root = w.CreateObject("Figure");
    for (const std::string& path : BonePaths()) {
        const size_t slash = path.rfind('/');
        SceneObject* parent = slash == std::string::npos ? root : root->Find(path.substr(0, slash));
        w.CreateObject(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    }
    return root;
}

// Reference: the same number of bone writes per frame, with values ready-made.
void BM_RawPoseWrites(benchmark::State& state) {
    World w;
    std::vector<Transform*> bones;
    for (int f = 0; f < kFigures; ++f) {
        SceneObject* fig = MakeFigure(w);
        for (const std::string& p : BonePaths()) bones.push_back(&fig->Find(p)->transform());
    }
    const Quat q = Euler(10, 0, 0);
    float x = 0;
    for (auto _ : state) {
        x += 0.001f;
        for (Transform* t : bones) {
            t->SetLocalRotation(q);
            t->SetLocalPosition({0, x, 0});
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(bones.size()));
}
BENCHMARK(BM_RawPoseWrites);

// Thirty riflemen: walk and run cross-fading on the lower layer, an upper-body clip on layer 5
// restricted to the spine.
void BM_AnimateFigures(benchmark::State& state) {
    World w;
    auto* system = w.AddSystem<AnimationSystem>();
    ClipPtr walk = SwingClip("walk", 30), run = SwingClip("run", 50), shoot = SwingClip("shoot", 10);
    std::vector<Animation*> anims;
    for (int f = 0; f < kFigures; ++f) {
        SceneObject* fig = MakeFigure(w);
        auto* a = fig->AddComponent<Animation>();
        a->AddClip(walk);
        a->AddClip(run);
        auto* s = a->AddClip(shoot);
        s->layer = 5;
        s->AddMixingTransform(fig->Find("Hips/Spine")->transform());
        a->Play("walk");
        a->Play("shoot");
        a->CrossFade("run", 1000); // keep both lower clips mixing for the whole run
        anims.push_back(a);
    }
    for (auto _ : state) {
        w.time().deltaTime = 1.0f / 60;
        system->Update();
    }
    state.SetItemsProcessed(state.iterations() * kFigures * int64_t(BonePaths().size()));
}
BENCHMARK(BM_AnimateFigures);

// Twenty effects of 100 live particles each, stepped and drawn.
void BM_Particles(benchmark::State& state) {
    World w;
    auto* effects = w.AddSystem<EffectSystem>();
    RenderQueue queue;
    effects->SetQueue(&queue);
    for (int i = 0; i < 20; ++i) {
        auto* p = w.CreateObject("Smoke")->AddComponent<ParticleSystem>();
        p->rateOverTime = 100;
        p->startLifetime = {1, 1};
        p->maxParticles = 100;
        p->gravityModifier = 0.2f;
        p->sizeOverLifetime = FloatCurve::Linear(1, 2);
        p->colorOverLifetime = Gradient::Linear(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
        p->randomSeed = i + 1;
        p->Simulate(1.5f);
        p->Play();
    }
    for (auto _ : state) {
        queue.Clear();
        w.time().deltaTime = 1.0f / 60;
        effects->Update();
        effects->LateUpdate();
        benchmark::DoNotOptimize(queue.billboards().size());
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_Particles);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double raw = times_["BM_RawPoseWrites"];
        if (raw > 0)
            std::printf("\nratio posing 30 figures with 3 mixed clips / writing the same poses directly: %.1fx\n",
                        times_["BM_AnimateFigures"] / raw);
    }

private:
    std::map<std::string, double> times_;
};
} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
