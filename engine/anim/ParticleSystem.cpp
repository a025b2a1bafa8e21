/*
 * Simulates a cloud of particles and turns it into billboards. Each step first ages and moves the
 * living particles, then emits new ones from the steady rate and the bursts, both of which go
 * through Spawn and its particle limit. The EffectSystem found on activation calls Step and later
 * Draw; Simulate runs the same Advance directly. Playing, paused and the cycle time decide whether
 * a step emits, while particles already alive keep moving after a stop.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimFields.h"
#include "engine/anim/EffectSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kSimulateStep = 1.0f / 30.0f;
constexpr float kShortestCycle = 1e-3f; // a zero duration would fire its bursts every frame

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

} // namespace

// A paused system that is still playing resumes with its cycle time and rate carry intact; only a
// stopped one starts over at zero. Particles left from an earlier run stay.
void ParticleSystem::Play() {
    paused_ = false;
    if (playing_) return;
    playing_ = true;
    time_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() { paused_ = true; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { Spawn(count); }

// A restart clears the particles and the clock but does not reseed the random stream, so repeating
// it continues the sequence. The loop's 1e-6 threshold drops the rounding remainder of the
// subtractions instead of running a tiny extra step.
void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        Clear();
        time_ = 0;
        rateCarry_ = 0;
    }
    playing_ = true;
    paused_ = false;
    // Fixed sub-steps, so a fast-forward lands where the same time of frames would.
    for (float left = std::max(seconds, 0.0f); left > 1e-6f;) {
        const float h = std::min(left, kSimulateStep);
        Advance(h);
        left -= h;
    }
    paused_ = true;
}

void ParticleSystem::Step(float dt) {
    if (paused_ || dt <= 0) return;
    Advance(dt);
}

// Living particles move before new ones are spawned, so a new particle stays at age 0 and at its
// spawn point until the next step.
void ParticleSystem::Advance(float dt) {
    Vec3 gravity{0, -kGravity * gravityModifier, 0};
    // Velocities are held in the object's axes here, so world-down has to be turned into them;
    // otherwise particles of a tilted object would fall sideways.
    if (simulationSpace == SimulationSpace::Local && gravityModifier != 0 && owner())
        gravity = transform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put after a removal, because the particle moved into this slot has
            // not been advanced yet.
            p = particles_.back(); // order does not matter to a cloud of puffs
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Past this point there is only emission, so a stopped system still ages and moves what it
    // has.
    if (!playing_) return;

    const float cycle = std::max(duration, kShortestCycle);
    if (looping || time_ < cycle) {
        const float emitTime = looping ? dt : std::min(dt, cycle - time_);
        // Fractions of a particle carry over between steps: at 10 per second and steps of 1/60 s,
        // each adds about 0.167 and the sixth emits one. The small tolerance below may leave the
        // carry slightly negative, which later steps make up.
        rateCarry_ += std::max(rateOverTime, 0.0f) * emitTime;
        const int n = int(rateCarry_ + 1e-4f); // frame steps that add up to a whole one count as one
        rateCarry_ -= float(n);
        Spawn(n);
        float from = time_;
        float to = time_ + dt;
        // With a cycle of 1, time 0.9 and a step of 0.3, bursts are checked in [0.9, 1) and then
        // in [0, 0.2). A step longer than several cycles fires the bursts of each one.
        while (to > cycle && looping) { // the interval runs past the end of the cycle: wrap
            EmitBursts(from, cycle);
            from = 0;
            to -= cycle;
        }
        EmitBursts(from, std::min(to, cycle));
    }
    time_ += dt;
    if (looping) {
        time_ = std::fmod(time_, cycle);
    } else if (time_ >= cycle) {
        // Holding the time at the end of the cycle blocks further emission, while the system
        // counts as playing until its last particle dies.
        time_ = cycle;
        if (particles_.empty()) playing_ = false; // done: nothing left to show
    }
}

// The start is included and the end is not, so a burst on the border between two steps fires once.
// A burst at time 0 fires in the first step.
void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to) Spawn(b.countMax > b.count ? rng_.Range(b.count, b.countMax) : b.count);
}

void ParticleSystem::Spawn(int count) {
    // Requests beyond the limit are cut, not queued: with 995 of 1000 alive, a burst of 10 adds 5.
    count = std::min(count, maxParticles - int(particles_.size()));
    if (count <= 0) return;
    if (!seeded_) {
        // At first use rather than creation, so a seed set after AddComponent still counts.
        rng_.Seed(randomSeed ? uint32_t(randomSeed) : Random::Next());
        seeded_ = true;
    }
    const bool world = simulationSpace == SimulationSpace::World && owner();
    Mat4 toWorld(1.0f);
    Quat rotation(1, 0, 0, 0);
    if (world) {
        toWorld = transform().localToWorld();
        rotation = transform().rotation();
    }
    // The order of the random draws is part of the result: moving, adding or dropping one changes
    // how every effect with a fixed randomSeed looks.
    for (int i = 0; i < count; ++i) {
        const EmitterSpawn s = SampleEmitter(shape, shapeRadius, shapeAngle, rng_);
        Particle p;
        const float speed = rng_.Range(startSpeed);
        p.position = world ? Vec3(toWorld * Vec4(s.position, 1)) : s.position;
        // Only the rotation is applied to the direction, so the object's scale moves spawn points
        // but does not change speeds.
        p.velocity = (world ? rotation * s.direction : s.direction) * speed;
        p.lifetime = rng_.Range(startLifetime);
        p.size = rng_.Range(startSize);
        p.rotation = rng_.Range(startRotation);
        p.color = Color::Lerp(startColor, startColor2, rng_.Value());
        particles_.push_back(p);
    }
}

void ParticleSystem::Draw(RenderQueue& queue) const {
    if (particles_.empty()) return;
    const bool local = simulationSpace == SimulationSpace::Local;
    const Mat4& toWorld = transform().localToWorld();
    for (const Particle& p : particles_) {
        const float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
        Billboard b;
        // Local particles are placed with the current transform, so the whole cloud follows the
        // object, while world particles stay where they flew. Billboard size does not take on the
        // object's scale in either case.
        b.position = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
        const float size = p.size * sizeOverLifetime.Evaluate(t);
        b.size = {size, size};
        b.color = Multiply(p.color, colorOverLifetime.Evaluate(t));
        b.rotation = p.rotation;
        b.shape = billboard;
        b.blend = blend;
        queue.AddBillboard(b);
    }
}

// Stop comes before Play because Play does not rewind a system that still counts as playing after
// a deactivation.
void ParticleSystem::OnActivate() {
    system_ = world().GetSystem<EffectSystem>();
    if (system_) system_->Add(this);
    else Log::Warning("ParticleSystem on '" + owner()->name() + "': the world has no EffectSystem, it will not run");
    if (playOnAwake) {
        // A pooled effect that comes back starts afresh.
        Stop(true);
        Play();
    }
}

void ParticleSystem::OnDeactivate() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
}

namespace {

// The list replaces the old bursts only when every entry is valid. A missing or non-numeric time
// means 0, and a missing or non-integer max leaves the count fixed.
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
        // A max that adds no range is left out; reading then restores the default, which also
        // means a fixed count.
        if (b.countMax > b.count) j["max"] = b.countMax;
        out.push_back(std::move(j));
    }
    return out;
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& b) {
    b.Field("duration", &ParticleSystem::duration)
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
        .Field("shapeAngle", &ParticleSystem::shapeAngle);
    // The curve helpers are free functions taking the builder, so the chain of calls breaks off
    // here and resumes after them.
    anim_fields::CurveField(b, "sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
    anim_fields::GradientField(b, "colorOverLifetime", &ParticleSystem::colorOverLifetime);
    b.EnumField("billboard", &ParticleSystem::billboard, {"SoftDisc", "Disc", "Square", "Star"})
        .EnumField("blend", &ParticleSystem::blend, anim_fields::BlendNames())
        .Field("randomSeed", &ParticleSystem::randomSeed);
}

} // namespace ps
