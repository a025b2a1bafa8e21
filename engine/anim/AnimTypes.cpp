#include "engine/anim/AnimTypes.h"

#include "engine/anim/Animation.h"
#include "engine/anim/ClipJson.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/content/TypeRegistry.h"

namespace ps {
namespace {

const std::vector<std::string> kBlendNames = {"Alpha", "Additive"};

void ReadClips(Animation& a, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Error("field clips wants a list of clip files and clips");
    a.RemoveAllClips();
    const std::string where = ctx.file + ": " + (a.owner() ? a.owner()->name() : std::string("Animation"));
    for (const Json& entry : j) {
        if (entry.is_string()) {
            for (const ClipPtr& c : ClipLibrary::Load(entry.get<std::string>())) a.AddClip(c);
        } else if (entry.is_object()) {
            if (ClipPtr c = ParseClip(entry, where)) a.AddClip(c);
        } else {
            ctx.Error(where + ": a clip is a resource path or a clip object");
        }
    }
}

Json WriteClips(const Animation& a) {
    Json out = Json::array();
    std::string lastSource;
    for (const AnimationState* s : a.states()) {
        const AnimationClip& c = s->clip();
        if (!c.source.empty() && c.name == s->name()) {
            // One entry per run of clips from the same file.
            if (c.source != lastSource) out.push_back(c.source);
            lastSource = c.source;
            continue;
        }
        Json inlineClip = WriteClip(c);
        inlineClip["name"] = s->name();
        out.push_back(std::move(inlineClip));
        lastSource.clear();
    }
    return out;
}

void ReadBursts(ParticleSystem& p, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Error("field bursts wants a list of {\"time\", \"count\"}");
    std::vector<ParticleBurst> bursts;
    for (const Json& b : j) {
        if (!b.is_object() || !b.contains("count") || !b["count"].is_number_integer())
            return ctx.Error("a burst needs a whole \"count\"");
        ParticleBurst burst;
        burst.count = b["count"].get<int>();
        if (b.contains("time") && b["time"].is_number()) burst.time = b["time"].get<float>();
        if (b.contains("max") && b["max"].is_number_integer()) burst.countMax = b["max"].get<int>();
        bursts.push_back(burst);
    }
    p.bursts = std::move(bursts);
}

Json WriteBursts(const ParticleSystem& p) {
    Json out = Json::array();
    for (const ParticleBurst& b : p.bursts) {
        Json j = {{"time", b.time}, {"count", b.count}};
        if (b.countMax > b.count) j["max"] = b.countMax;
        out.push_back(std::move(j));
    }
    return out;
}

template <class T, FloatCurve T::*Member>
void ReadCurveField(T& o, const Json& j, LoadContext& ctx) {
    std::string error;
    if (!ReadCurve(j, o.*Member, error)) ctx.Error(error);
}

template <class T, Gradient T::*Member>
void ReadGradientField(T& o, const Json& j, LoadContext& ctx) {
    std::string error;
    if (!ReadGradient(j, o.*Member, error)) ctx.Error(error);
}

} // namespace

void RegisterAnimTypes() {
    auto& r = TypeRegistry::Instance();

    r.Register<Animation>("Animation")
        .Custom("clips", ReadClips, WriteClips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically);

    r.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("startColor2", &ParticleSystem::startColor2)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .EnumField("simulationSpace", &ParticleSystem::simulationSpace, {"Local", "World"})
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Custom("bursts", ReadBursts, WriteBursts)
        .EnumField("shape", &ParticleSystem::shape, {"Point", "Sphere", "Cone"})
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Custom("sizeOverLifetime", ReadCurveField<ParticleSystem, &ParticleSystem::sizeOverLifetime>,
                [](const ParticleSystem& p) { return WriteCurve(p.sizeOverLifetime); })
        .Custom("colorOverLifetime", ReadGradientField<ParticleSystem, &ParticleSystem::colorOverLifetime>,
                [](const ParticleSystem& p) { return WriteGradient(p.colorOverLifetime); })
        .EnumField("billboard", &ParticleSystem::billboard, {"SoftDisc", "Disc", "Square", "Star"})
        .EnumField("blend", &ParticleSystem::blend, kBlendNames)
        .Field("randomSeed", &ParticleSystem::randomSeed);

    r.Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Custom("colorGradient", ReadGradientField<TrailRenderer, &TrailRenderer::colorGradient>,
                [](const TrailRenderer& t) { return WriteGradient(t.colorGradient); })
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .EnumField("blend", &TrailRenderer::blend, kBlendNames);

    r.Register<LineRenderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .EnumField("blend", &LineRenderer::blend, kBlendNames);
}

} // namespace ps
