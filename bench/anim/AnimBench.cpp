// Cost of posing the figures of a busy level through the animation system, against a plain
// keyframe sampler doing the same sampling and blending straight into the transforms, measured
// in one run; and the cost of running a level's effects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/common/Bench.h"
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

// ------------------------------------------------------------------ reference

// What a game without the animation system would write: per figure and bone, the keys of each
// clip in plain arrays, sampled (linear keys, rotations slerped along the shorter arc) and
// blended the same way (the upper-body clip takes the spine and everything below it; walk and
// run share the rest by their cross-fading weights, normalised), then written to the bones.
struct RawTrack {
    std::vector<float> posTimes, rotTimes;
    std::vector<Vec3> pos;
    std::vector<Quat> rot;
};

struct RawClip {
    std::vector<RawTrack> tracks; // one per bone, in BonePaths order
    float length = 1;
};

RawClip ToRaw(const AnimationClip& c) {
    RawClip r;
    for (const BoneTrack& t : c.tracks) {
        RawTrack rt;
        for (const VecKey& k : t.position) {
            rt.posTimes.push_back(k.time);
            rt.pos.push_back(k.value);
        }
        for (const RotKey& k : t.rotation) {
            rt.rotTimes.push_back(k.time);
            rt.rot.push_back(k.value);
        }
        r.tracks.push_back(std::move(rt));
    }
    r.length = c.length();
    return r;
}

// The key before `time` and how far toward the next one it is.
size_t Segment(const std::vector<float>& times, float time, float& f) {
    const size_t n = times.size();
    const size_t i = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    if (i == 0) {
        f = 0;
        return 0;
    }
    if (i == n) {
        f = 0;
        return n - 1;
    }
    const float span = times[i] - times[i - 1];
    f = span > 0 ? std::clamp((time - times[i - 1]) / span, 0.0f, 1.0f) : 1.0f;
    return i - 1;
}

Vec3 SamplePos(const RawTrack& t, float time) {
    float f;
    const size_t i = Segment(t.posTimes, time, f);
    return f > 0 ? glm::mix(t.pos[i], t.pos[i + 1], f) : t.pos[i];
}

Quat SampleRot(const RawTrack& t, float time) {
    float f;
    const size_t i = Segment(t.rotTimes, time, f);
    if (f <= 0) return t.rot[i];
    Quat b = t.rot[i + 1];
    if (glm::dot(t.rot[i], b) < 0) b = -b;
    return glm::normalize(glm::slerp(t.rot[i], b, f));
}

struct RawFigure {
    std::vector<Transform*> bones;
    std::vector<char> upper; // under the spine: the upper-body clip's
    float walkTime = 0, runTime = 0, shootTime = 0;
    float walkWeight = 1, runWeight = 0;
};

struct RawAnimator {
    RawClip walk, run, shoot;
    std::vector<RawFigure> figures;
    float fadeRate = 1.0f / 1000; // the same cross-fade as the engine side

    void Step(float dt) {
        for (RawFigure& f : figures) {
            f.walkTime += dt;
            f.runTime += dt;
            f.shootTime += dt;
            f.walkWeight = std::max(f.walkWeight - fadeRate * dt, 0.0f);
            f.runWeight = std::min(f.runWeight + fadeRate * dt, 1.0f);
            const float tw = std::fmod(f.walkTime, walk.length), tr = std::fmod(f.runTime, run.length);
            const float ts = std::fmod(f.shootTime, shoot.length);
            const float sum = f.walkWeight + f.runWeight;
            for (size_t b = 0; b < f.bones.size(); ++b) {
                Transform& t = *f.bones[b];
                if (f.upper[b]) {
                    t.SetLocalPosition(SamplePos(shoot.tracks[b], ts));
                    t.SetLocalRotation(SampleRot(shoot.tracks[b], ts));
                    continue;
                }
                const float ww = f.walkWeight / sum, wr = f.runWeight / sum;
                t.SetLocalPosition(SamplePos(walk.tracks[b], tw) * ww + SamplePos(run.tracks[b], tr) * wr);
                const Quat a = SampleRot(walk.tracks[b], tw);
                Quat c = SampleRot(run.tracks[b], tr);
                if (glm::dot(a, c) < 0) c = -c;
                t.SetLocalRotation(glm::normalize(Quat(a.w * ww + c.w * wr, a.x * ww + c.x * wr, a.y * ww + c.y * wr,
                                                       a.z * ww + c.z * wr)));
            }
        }
    }
};

// ------------------------------------------------------------------ both sides

// Thirty riflemen: walk and run cross-fading on the lower layer, an upper-body clip on layer 5
// restricted to the spine.
struct Riflemen {
    ClipPtr walk = SwingClip("walk", 30), run = SwingClip("run", 50), shoot = SwingClip("shoot", 10);
    World w;
    AnimationSystem* system = w.AddSystem<AnimationSystem>();
    std::vector<Animation*> anims;
    RawAnimator raw{ToRaw(*walk), ToRaw(*run), ToRaw(*shoot), {}};
    std::vector<SceneObject*> engineFigures, rawFigures;

    Riflemen() {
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
            engineFigures.push_back(fig);

            SceneObject* other = MakeFigure(w);
            RawFigure rf;
            for (const std::string& p : BonePaths()) {
                rf.bones.push_back(&other->Find(p)->transform());
                rf.upper.push_back(p.rfind("Hips/Spine", 0) == 0);
            }
            raw.figures.push_back(std::move(rf));
            rawFigures.push_back(other);
        }
    }
    void EngineFrame() {
        w.time().deltaTime = 1.0f / 60;
        system->Update();
    }
    void RawFrame() { raw.Step(1.0f / 60); }
    // The largest difference between the two sides' bone placements (they run in step).
    float Difference() const {
        float most = 0;
        for (size_t f = 0; f < engineFigures.size(); ++f)
            for (const std::string& p : BonePaths()) {
                const Transform& a = engineFigures[f]->Find(p)->transform();
                const Transform& b = rawFigures[f]->Find(p)->transform();
                most = std::max(most, glm::length(a.localPosition() - b.localPosition()));
                most = std::max(most, 1 - std::fabs(glm::dot(a.localRotation(), b.localRotation())));
            }
        return most;
    }
};

constexpr int64_t kBoneCount = int64_t(kFigures) * (2 + kLimbs * kBonesPerLimb);

void BM_RawSampleAndBlend(benchmark::State& state) {
    Riflemen r;
    for (auto _ : state) r.RawFrame();
    state.SetItemsProcessed(state.iterations() * kBoneCount);
}
BENCHMARK(BM_RawSampleAndBlend);

void BM_AnimateFigures(benchmark::State& state) {
    Riflemen r;
    for (auto _ : state) r.EngineFrame();
    state.SetItemsProcessed(state.iterations() * kBoneCount);
}
BENCHMARK(BM_AnimateFigures);

// Both in the same iterations, in step, so that their poses can be compared at the end.
void BM_AnimateInterleaved(benchmark::State& state) {
    Riflemen r;
    const bench::Medians m = bench::Alternate(state, [&] { r.EngineFrame(); }, [&] { r.RawFrame(); });
    state.counters["engine_us"] = m.firstNs / 1000;
    state.counters["raw_us"] = m.secondNs / 1000;
    state.counters["ratio"] = m.ratio();
    bench::ReportRatio("posing 30 figures with 3 mixed clips, engine / plain keyframe sampler (median, interleaved)",
                       m.ratio(), 1.3);
    char line[120];
    std::snprintf(line, sizeof line, "%lld bones a frame on each side, largest difference between them %.2g",
                  (long long)kBoneCount, double(r.Difference()));
    bench::ReportNote("same poses", line);
}
BENCHMARK(BM_AnimateInterleaved)->MinTime(2.0);

PS_BENCH_RATIO("posing 30 figures, engine / plain keyframe sampler (separate runs)", "BM_AnimateFigures",
               "BM_RawSampleAndBlend", 1.3);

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

} // namespace
