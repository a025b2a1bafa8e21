#pragma once
// A particle emitter: bursts and a steady rate, randomised start values, size and colour over
// each particle's life, gravity, a point, sphere or cone shape, simulated in world or local
// space. The EffectSystem steps it after the behaviours' Tick and hands its particles to the
// renderer as billboards. Presets (blood, dust, explosions, flashes) are authored in scene and
// resource files; every field below is one.
//
// Lifecycle: Play() starts (or resumes) it; Stop() ends emission and lets the particles live
// out; a system that does not loop stops itself once its duration is over and its last
// particle is gone. Simulate(t) fast-forwards and leaves it paused, as a preview would.
#include <cstdint>
#include <vector>

#include "engine/anim/Curves.h"
#include "engine/anim/EffectRandom.h"
#include "engine/anim/EmitterShape.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/RenderQueue.h"

namespace ps {

class EffectSystem;

enum class SimulationSpace : uint8_t { Local, World };

struct ParticleBurst {
    float time = 0;    // seconds into each cycle of `duration`
    int count = 10;
    int countMax = -1; // > count: a random count in [count, countMax]
};

struct Particle {
    Vec3 position{0, 0, 0}; // in the simulation space
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    Color color;
};

class ParticleSystem : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& b);

    // Authored fields.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    Vec2 startLifetime{5, 5}; // [min, max] seconds
    Vec2 startSpeed{5, 5};
    Vec2 startSize{1, 1};
    Vec2 startRotation{0, 0}; // degrees about the view axis
    Color startColor;         // each particle takes a colour between these two
    Color startColor2;
    float gravityModifier = 0; // times 9.81 units/s² downward
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    float rateOverTime = 10; // particles per second
    std::vector<ParticleBurst> bursts;
    EmitterShape shape = EmitterShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;
    FloatCurve sizeOverLifetime;   // multiplies the start size
    Gradient colorOverLifetime;    // multiplies the start colour
    BillboardShape billboard = BillboardShape::SoftDisc;
    BlendMode blend = BlendMode::Alpha;
    int randomSeed = 0; // 0: seeded from the game's random stream at first emission

    void Play();
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    // Emits `count` particles now, whatever the state.
    void Emit(int count);
    // Runs `seconds` of simulation at once (from a fresh start when `restart`), then pauses.
    void Simulate(float seconds, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return isPlaying() && (looping || time_ < duration); }
    // Playing or still showing particles.
    bool isAlive() const { return isPlaying() || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances by `dt` scaled seconds (the system calls it; nothing happens while paused).
    void Step(float dt);
    // Appends this frame's billboards.
    void Draw(RenderQueue& queue) const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Advance(float dt);
    void EmitBursts(float from, float to);
    void Spawn(int count);

    std::vector<Particle> particles_;
    EffectRandom rng_;
    EffectSystem* system_ = nullptr;
    float time_ = 0;
    float rateCarry_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool seeded_ = false;
};

} // namespace ps
