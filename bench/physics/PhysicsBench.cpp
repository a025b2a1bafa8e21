// One physics tick of a busy arena through the engine, against raw Bullet stepping the same world
// the way a game would drive it directly (same broadphase, solver and settings), in one run.
//
// Both sides do the same work: the same bodies with the same materials, margins and sweeps, the
// same pushes, relaunches that move the bullet's bounds at once, and the same hit rule: a bullet
// is hit in a tick when any of its contacts has a point closer than 0.01 or one the solver pushed
// on (the engine reports those as collision enter or stay), and is then relaunched. The hits a
// tick of both sides are printed to show it.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/common/Bench.h"
#include "bench/physics/ArenaLayout.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

using namespace ps;
using namespace ps::bench;

namespace {

constexpr float kTick = 0.02f;

// ------------------------------------------------------------------ engine side

struct Pushed : Behaviour {
    int index = 0;
    long* ticks = nullptr; // counted by the first enemy
    RigidBody* body = nullptr;
    void OnFirstActivate() override { body = gameObject()->GetComponent<RigidBody>(); }
    void PhysicsTick() override {
        if (index == 0) ++*ticks;
        body->AddForce(EnemyPush(index, world().time().frameCount));
    }
};

// A bullet past the outer walls went through one.
inline bool Outside(const Vec3& p) { return std::fabs(p.x) > Arena::kHalf + 0.2f || std::fabs(p.z) > Arena::kHalf + 0.2f; }

struct Shot : Behaviour {
    Shots* shots = nullptr;
    RigidBody* body = nullptr;
    int age = 0;
    long* hits = nullptr;
    int* escaped = nullptr;
    void Launch() {
        if (Outside(transform().position())) ++*escaped;
        Vec3 from, v;
        shots->Next(from, v);
        transform().SetPosition(from);
        body->SetVelocity(v);
        age = 0;
    }
    void OnFirstActivate() override {
        body = gameObject()->GetComponent<RigidBody>();
        Launch();
    }
    void PhysicsTick() override {
        if (++age > 60) Launch();
    }
    // Any contact ends a flight (enter or stay), as in the raw version; one hit a tick at most.
    long hitTick = -1;
    void Hit() {
        const long now = world().time().frameCount;
        if (now == hitTick) return;
        hitTick = now;
        ++*hits;
        Launch();
    }
    void OnCollisionEnter(const Collision&) override { Hit(); }
    void OnCollisionStay(const Collision&) override { Hit(); }
};

struct EngineArena {
    World world;
    PhysicsWorld* physics = world.AddSystem<PhysicsWorld>();
    Shots shots;
    long hits = 0;
    long ticks = 0;
    int escaped = 0;
    EngineArena() {
        world.time().maxPhysicsTicksPerFrame = 1;
        Arena arena;
        for (const BoxPlacement& b : arena.boxes) {
            SceneObject* o = world.CreateObject("Box");
            o->transform().SetPosition(b.center);
            o->AddComponent<BoxCollider>()->size = b.size;
        }
        for (int i = 0; i < Arena::kEnemies; ++i) {
            SceneObject* o = world.CreateObject("Enemy");
            o->transform().SetPosition(arena.enemies[size_t(i)]);
            auto* c = o->AddComponent<CapsuleCollider>();
            c->radius = Arena::kEnemyRadius;
            c->height = Arena::kEnemyHeight;
            auto* rb = o->AddComponent<RigidBody>();
            rb->mass = Arena::kEnemyMass;
            rb->freezeRotation = true;
            auto* p = o->AddComponent<Pushed>();
            p->index = i;
            p->ticks = &ticks;
        }
        for (int i = 0; i < Arena::kBullets; ++i) {
            SceneObject* o = world.CreateObject("Bullet");
            o->AddComponent<SphereCollider>()->radius = Arena::kBulletRadius;
            o->AddComponent<RigidBody>()->collisionDetection = CollisionDetection::Continuous;
            auto* s = o->AddComponent<Shot>();
            s->shots = &shots;
            s->hits = &hits;
            s->escaped = &escaped;
        }
        for (int i = 0; i < 100; ++i) world.Frame(kTick); // settle
        hits = ticks = 0;
    }
    void Tick() { world.Frame(kTick); }
};

// ------------------------------------------------------------------ raw Bullet side

// The engine's defaults: colliders' friction, and what counts as touching.
constexpr float kFriction = 0.6f;
bool Counts(const btManifoldPoint& pt) { return pt.getDistance() <= 0.01f || pt.getAppliedImpulse() > 0; }

struct RawArena {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> enemies, bullets;
    std::vector<int> age;
    Shots shots;
    long tick = 0;
    long hits = 0;
    long ticks = 0;
    int escaped = 0;
    std::vector<char> hitNow;

    RawArena() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        Arena arena;
        for (const BoxPlacement& b : arena.boxes) {
            auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
            // The engine's margin: inside thin boxes.
            shape->setMargin(std::max(std::min(0.04f, 0.1f * std::min({b.size.x, b.size.y, b.size.z})), 0.001f));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            o->setFriction(kFriction);
            world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                     btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            o->setActivationState(ISLAND_SLEEPING);
            shapes.push_back(std::move(shape));
            statics.push_back(std::move(o));
        }
        auto capsule = std::make_unique<btCapsuleShape>(Arena::kEnemyRadius, Arena::kEnemyHeight - 2 * Arena::kEnemyRadius);
        btVector3 inertia;
        capsule->calculateLocalInertia(Arena::kEnemyMass, inertia);
        for (const Vec3& p : arena.enemies) {
            btRigidBody::btRigidBodyConstructionInfo info(Arena::kEnemyMass, nullptr, capsule.get(), inertia);
            auto b = std::make_unique<btRigidBody>(info);
            b->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            b->setAngularFactor(0);
            b->setSleepingThresholds(0.05f, 0.05f);
            b->setFriction(kFriction);
            // Swept once a tick moves it farther than its radius, as the engine does for any body.
            b->setCcdMotionThreshold(Arena::kEnemyRadius);
            b->setCcdSweptSphereRadius(Arena::kEnemyRadius * 0.8f);
            world.addRigidBody(b.get());
            enemies.push_back(std::move(b));
        }
        shapes.push_back(std::move(capsule));
        auto sphere = std::make_unique<btSphereShape>(Arena::kBulletRadius);
        sphere->calculateLocalInertia(1, inertia);
        for (int i = 0; i < Arena::kBullets; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, sphere.get(), inertia);
            auto b = std::make_unique<btRigidBody>(info);
            b->setCcdMotionThreshold(Arena::kBulletRadius * 0.25f);
            b->setCcdSweptSphereRadius(Arena::kBulletRadius * 0.8f);
            b->setSleepingThresholds(0.05f, 0.05f);
            b->setFriction(kFriction);
            b->setUserIndex(i);
            world.addRigidBody(b.get());
            bullets.push_back(std::move(b));
            age.push_back(0);
            Launch(i);
        }
        shapes.push_back(std::move(sphere));
        hitNow.assign(bullets.size(), 0);
        for (int i = 0; i < 100; ++i) Tick();
        hits = ticks = 0;
    }
    ~RawArena() {
        for (auto& b : bullets) world.removeRigidBody(b.get());
        for (auto& b : enemies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
    void Launch(int i) {
        Vec3 from, v;
        shots.Next(from, v);
        btRigidBody* b = bullets[size_t(i)].get();
        const btVector3& at = b->getWorldTransform().getOrigin();
        if (Outside(Vec3(at.x(), at.y(), at.z()))) ++escaped;
        btTransform t(btQuaternion::getIdentity(), btVector3(from.x, from.y, from.z));
        b->setWorldTransform(t);
        b->setInterpolationWorldTransform(t);
        b->setLinearVelocity(btVector3(v.x, v.y, v.z));
        b->activate(true);
        // Where sweeps of other bodies see it from now on, as the engine does for a teleport.
        if (b->getBroadphaseHandle()) world.updateSingleAabb(b);
        age[size_t(i)] = 0;
    }
    // What a game on raw Bullet does each tick: push, step, relaunch the bullets that hit something.
    void Tick() {
        for (size_t i = 0; i < enemies.size(); ++i) {
            const Vec3 f = EnemyPush(int(i), tick);
            enemies[i]->activate(true);
            enemies[i]->applyCentralForce(btVector3(f.x, f.y, f.z));
        }
        for (size_t i = 0; i < bullets.size(); ++i)
            if (++age[i] > 60) Launch(int(i));
        world.stepSimulation(kTick, 0);
        ++tick;
        ++ticks;
        std::fill(hitNow.begin(), hitNow.end(), 0);
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
            bool touching = false;
            for (int p = 0; p < pm->getNumContacts() && !touching; ++p) touching = Counts(pm->getContactPoint(p));
            if (!touching) continue;
            for (const btCollisionObject* o : {pm->getBody0(), pm->getBody1()}) {
                const int i = o->getUserIndex();
                if (i >= 0 && size_t(i) < bullets.size() && bullets[size_t(i)].get() == o) hitNow[size_t(i)] = 1;
            }
        }
        for (size_t i = 0; i < bullets.size(); ++i)
            if (hitNow[i]) {
                ++hits;
                Launch(int(i));
            }
    }
};

double HitsPerTick(long hits, long ticks) { return ticks > 0 ? double(hits) / double(ticks) : 0; }

// One side alone.
template <class ArenaSide>
void ArenaTick(benchmark::State& state) {
    ArenaSide a;
    for (auto _ : state) a.Tick();
    state.counters["hits/tick"] = HitsPerTick(a.hits, a.ticks);
    state.counters["through walls"] = a.escaped;
}
BENCHMARK(ArenaTick<EngineArena>)->Name("BM_ArenaTickEngine")->Unit(benchmark::kMicrosecond);
BENCHMARK(ArenaTick<RawArena>)->Name("BM_ArenaTickRawBullet")->Unit(benchmark::kMicrosecond);

// Both arenas ticked in the same iterations: the figure to watch on a busy machine.
void BM_ArenaTickInterleaved(benchmark::State& state) {
    EngineArena e;
    RawArena r;
    const bench::Medians m = bench::Alternate(state, [&] { e.Tick(); }, [&] { r.Tick(); });
    state.counters["engine_us"] = m.firstNs / 1000;
    state.counters["raw_us"] = m.secondNs / 1000;
    state.counters["ratio"] = m.ratio();
    bench::ReportRatio("physics tick, engine / raw Bullet (300 static boxes, 30 pushed capsules, 60 bullets; "
                       "median, interleaved)",
                       m.ratio(), 1.3);
    char line[160];
    std::snprintf(line, sizeof line, "engine %.2f, raw %.2f (through walls: engine %d, raw %d)",
                  HitsPerTick(e.hits, e.ticks), HitsPerTick(r.hits, r.ticks), e.escaped, r.escaped);
    bench::ReportNote("arena bullet hits a tick", line);
}
BENCHMARK(BM_ArenaTickInterleaved)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

PS_BENCH_RATIO("physics tick, engine / raw Bullet (separate runs)", "BM_ArenaTickEngine", "BM_ArenaTickRawBullet", 1.3);

} // namespace
