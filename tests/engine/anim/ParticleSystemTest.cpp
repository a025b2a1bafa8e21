/*
 * Runs a particle system inside a small world and checks, frame by frame, how many particles live,
 * where they are and which billboards reach the render queue. Each test sets the fields of a fresh
 * emitter, calls Play or Simulate, then steps the world in frames of 0.05 s unless told otherwise.
 * Expected counts follow from burst times, rates and lifetimes, so changing the frame length or
 * the emitter's defaults shifts the numbers in many tests. The world's effect system fills the
 * queue, which the helper empties before each frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/EffectSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderQueue.h"

namespace ps {
namespace {

// An emitter that fires only what a test asks for.
struct Emitter {
    World world;
    RenderQueue queue;
    SceneObject* object;
    ParticleSystem* ps;

    // Play on awake is turned off and the rate set to zero so that nothing is emitted before a
    // test adds its own bursts or rate. Every particle lives exactly 0.5 s because both ends of
    // the lifetime range are equal, and the fixed seed makes random values repeatable.
    explicit Emitter(bool looping = false) {
        world.AddSystem<EffectSystem>()->SetQueue(&queue);
        object = world.CreateObject("Blood");
        ps = object->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->looping = looping;
        ps->duration = 1;
        ps->rateOverTime = 0;
        ps->startLifetime = {0.5f, 0.5f};
        ps->randomSeed = 7;
    }
    // Since the queue is emptied before each step, its billboards after this call are those of the
    // last frame only, however large n is.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) {
            queue.Clear(); // the render system does this at the start of each frame
            world.Frame(dt);
        }
    }
};

TEST(ParticleSystem, BurstsEmitTheirCountAtTheirTime) {
    Emitter e;
    // A burst is written as time, count and upper count, with -1 in the last place for a fixed
    // count. Here 20 particles come at 0 s and 5 more at 0.3 s.
    e.ps->bursts = {{0, 20, -1}, {0.3f, 5, -1}};
    e.ps->Play();
    e.Frames(1);
    EXPECT_EQ(e.ps->particleCount(), 20);
    EXPECT_EQ(int(e.queue.billboards().size()), 20);
    // Seven frames make 0.35 s, which is past the second burst but before the first 20 particles
    // reach their 0.5 s, so 20 + 5 are alive.
    e.Frames(6); // past 0.3 s
    EXPECT_EQ(e.ps->particleCount(), 25);
}

TEST(ParticleSystem, ARandomBurstStaysInItsRangeAndMaxParticlesCaps) {
    Emitter e;
    // With an upper count given, the burst size is random between 10 and 30, both ends included.
    e.ps->bursts = {{0, 10, 30}};
    e.ps->Play();
    e.Frames(1);
    EXPECT_GE(e.ps->particleCount(), 10);
    EXPECT_LE(e.ps->particleCount(), 30);

    Emitter capped;
    // The burst asks for 20, but only 8 may live at once; the other 12 are not emitted.
    capped.ps->maxParticles = 8;
    capped.ps->bursts = {{0, 20, -1}};
    capped.ps->Play();
    capped.Frames(1);
    EXPECT_EQ(capped.ps->particleCount(), 8);
}

TEST(ParticleSystem, ParticlesExpireAndAOneShotSystemStopsItself) {
    Emitter e;
    e.ps->bursts = {{0, 12, -1}};
    e.ps->Play();
    e.Frames(9); // 0.45 s: alive
    EXPECT_EQ(e.ps->particleCount(), 12);
    e.Frames(2); // 0.55 s: their 0.5 s are over
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_TRUE(e.ps->isPlaying()) << "the duration (1 s) is not over yet";
    // This brings the total to 21 frames, or 1.05 s, just past the duration of 1 s. With no
    // particles left and no emission to come, the system is neither playing nor alive.
    e.Frames(10);
    EXPECT_FALSE(e.ps->isPlaying());
    EXPECT_FALSE(e.ps->isAlive());
}

TEST(ParticleSystem, RateEmissionAndLoopingBursts) {
    Emitter rate(true);
    rate.ps->rateOverTime = 20;
    // A lifetime of 10 s outlasts the test, so the count equals everything emitted so far.
    rate.ps->startLifetime = {10, 10};
    rate.ps->Play();
    rate.Frames(39); // 1.95 s
    // 1.95 s at 20 per second gives 39; the margin of one allows for rounding in the summed frame
    // times.
    EXPECT_NEAR(rate.ps->particleCount(), 39, 1);

    Emitter bursts(true);
    bursts.ps->startLifetime = {10, 10};
    bursts.ps->bursts = {{0, 3, -1}};
    bursts.ps->Play();
    bursts.Frames(19); // 0.95 s: one cycle begun
    EXPECT_EQ(bursts.ps->particleCount(), 3);
    // 19 + 20 frames make 1.95 s, so with a cycle of 1 s the burst at time 0 has fired twice: 3 +
    // 3 = 6.
    bursts.Frames(20); // 1.95 s: the second cycle has begun too
    EXPECT_EQ(bursts.ps->particleCount(), 6);
    EXPECT_TRUE(bursts.ps->isPlaying());
}

TEST(ParticleSystem, SimulateFastForwardsAndPauses) {
    Emitter e;
    e.ps->rateOverTime = 10;
    e.ps->startLifetime = {5, 5};
    // One second at 10 per second yields 10 particles without any world frame, and the system is
    // left paused. The ages checked below cannot exceed the simulated second, apart from a small
    // rounding margin.
    e.ps->Simulate(1.0f);
    EXPECT_EQ(e.ps->particleCount(), 10);
    EXPECT_TRUE(e.ps->isPaused());
    for (const Particle& p : e.ps->particles()) EXPECT_LE(p.age, 1.0f + 1e-4f);
    e.Frames(4);
    EXPECT_EQ(e.ps->particleCount(), 10) << "paused: nothing moves until Play";
    e.ps->Play();
    EXPECT_FALSE(e.ps->isPaused());
    EXPECT_FLOAT_EQ(e.ps->time(), 1.0f) << "Play resumes where the fast-forward stopped";

    e.ps->Simulate(0); // restart: nothing yet
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FLOAT_EQ(e.ps->time(), 0);
}

TEST(ParticleSystem, StopEndsEmissionClearRemovesParticles) {
    Emitter e(true);
    e.ps->rateOverTime = 100;
    e.ps->startLifetime = {2, 2};
    e.ps->Play();
    // Two frames at 100 per second emit around 10 particles, and their 2 s lifetime keeps them
    // from expiring before the counts are compared.
    e.Frames(2);
    const int before = e.ps->particleCount();
    EXPECT_GT(before, 0);
    e.ps->Stop();
    e.Frames(2);
    EXPECT_EQ(e.ps->particleCount(), before) << "stopped: no new ones, the old ones live on";
    EXPECT_TRUE(e.ps->isAlive());
    e.ps->Clear();
    EXPECT_EQ(e.ps->particleCount(), 0);
    EXPECT_FALSE(e.ps->isAlive());
}

TEST(ParticleSystem, PlayOnAwakeRestartsAPooledEffect) {
    Emitter e;
    e.ps->bursts = {{0, 4, -1}};
    e.ps->startLifetime = {5, 5};
    e.ps->playOnAwake = true;
    // The component was added to an active object while play on awake was still off, so the object
    // has to be switched off and on again for the flag to take effect.
    e.object->SetActive(false);
    e.object->SetActive(true);
    e.Frames(1);
    EXPECT_EQ(e.ps->particleCount(), 4);
    e.object->SetActive(false);
    e.object->SetActive(true);
    e.Frames(1);
    // The lifetime of 5 s means the first four would still be alive here, so a restart without
    // clearing would give 8.
    EXPECT_EQ(e.ps->particleCount(), 4) << "the old splash is cleared, a new one bursts";
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhereTheyWereBornLocalOnesFollow) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        Emitter e;
        e.ps->simulationSpace = space;
        e.ps->shape = EmitterShape::Point;
        // A point shape and no speed leave the emitter's own movement as the one thing that can
        // shift the billboard.
        e.ps->startSpeed = {0, 0};
        e.ps->startLifetime = {5, 5};
        e.ps->bursts = {{0, 1, -1}};
        e.ps->Play();
        e.Frames(1);
        // The particle was born with the emitter at the origin. Moving the emitter to x = 10
        // afterwards must leave a world-space particle at 0 and carry a local one to 10.
        e.object->transform().SetPosition({10, 0, 0});
        e.Frames(1);
        ASSERT_EQ(e.queue.billboards().size(), 1u);
        const float x = e.queue.billboards()[0].position.x;
        EXPECT_FLOAT_EQ(x, space == SimulationSpace::World ? 0.0f : 10.0f);
    }
}

TEST(ParticleSystem, GravitySizeAndColourOverLife) {
    Emitter e;
    e.ps->shape = EmitterShape::Point;
    e.ps->startSpeed = {0, 0};
    e.ps->startLifetime = {1, 1};
    e.ps->startSize = {2, 2};
    e.ps->startColor = e.ps->startColor2 = Color(1, 0, 0, 1);
    e.ps->gravityModifier = 1;
    e.ps->sizeOverLifetime = FloatCurve::Linear(1, 0);
    e.ps->colorOverLifetime = Gradient::Linear(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    e.ps->billboard = BillboardShape::Star;
    e.ps->blend = BlendMode::Additive;
    e.ps->bursts = {{0, 1, -1}};
    e.ps->Play();
    e.Frames(1, 0.05f); // born
    // Ten frames of 0.05 s are half of the 1 s life. The size is then 2 * 0.5 = 1 and the alpha
    // 0.5, while red times the gradient's white stays red. The narrow margins also require that
    // the birth frame adds no age: at 0.55 s the size would be 0.9.
    e.Frames(10, 0.05f); // half its life later
    ASSERT_EQ(e.queue.billboards().size(), 1u);
    const Billboard& b = e.queue.billboards()[0];
    EXPECT_NEAR(b.size.x, 1.0f, 1e-3);
    EXPECT_NEAR(b.color.a, 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(b.color.r, 1);
    EXPECT_FLOAT_EQ(b.color.g, 0);
    EXPECT_LT(b.position.y, -1.0f) << "half a second of falling";
    EXPECT_EQ(b.shape, BillboardShape::Star);
    EXPECT_EQ(b.blend, BlendMode::Additive);
}

TEST(ParticleSystem, ConeParticlesFlyWithinTheirAngle) {
    Emitter e;
    e.ps->shape = EmitterShape::Cone;
    e.ps->shapeAngle = 20;
    e.ps->shapeRadius = 0;
    e.ps->startLifetime = {5, 5};
    e.ps->bursts = {{0, 200, -1}};
    // The limit matches the burst of 200, so the default limit cannot reduce the number of
    // directions tested.
    e.ps->maxParticles = 200;
    e.ps->Play();
    e.Frames(1);
    // The extra 0.01 degree absorbs rounding in the angle calculation.
    for (const Particle& p : e.ps->particles()) EXPECT_LE(Angle(p.velocity, kForward), 20.01f);
}

TEST(ParticleSystem, ASeededEmitterRepeatsItself) {
    // Each call builds a new emitter with the same seed, so the two runs share no state and must
    // still give exactly equal positions.
    auto positions = [] {
        Emitter e;
        e.ps->shape = EmitterShape::Sphere;
        e.ps->bursts = {{0, 5, -1}};
        e.ps->Play();
        e.Frames(3);
        std::vector<Vec3> out;
        for (const Particle& p : e.ps->particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(), positions());
}

} // namespace
} // namespace ps
