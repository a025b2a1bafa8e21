// One physics tick of a busy arena through the engine, against raw Bullet stepping the same world
// the way a game would drive it directly (same broadphase, solver and settings), in one run.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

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
    RigidBody* body = nullptr;
    void OnFirstActivate() override { body = gameObject()->GetComponent<RigidBody>(); }
    void PhysicsTick() override { body->AddForce(EnemyPush(index, world().time().frameCount)); }
};

// A bullet past the outer walls went through one.
inline bool Outside(const Vec3& p) { return std::fabs(p.x) > Arena::kHalf + 0.2f || std::fabs(p.z) > Arena::kHalf + 0.2f; }

struct Shot : Behaviour {
    Shots* shots = nullptr;
    RigidBody* body = nullptr;
    int age = 0;
    int* hits = nullptr;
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
    // Any contact ends a flight, as in the raw version; one hit a tick at most.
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
    int hits = 0;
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
            o->AddComponent<Pushed>()->index = i;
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
    }
};

// ------------------------------------------------------------------ raw Bullet side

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
    int hits = 0;
    int escaped = 0;

    RawArena() {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        Arena arena;
        for (const BoxPlacement& b : arena.boxes) {
            auto shape = std::make_unique<btBoxShape>(btVector3(b.size.x, b.size.y, b.size.z) * 0.5f);
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(shape.get());
            o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(b.center.x, b.center.y, b.center.z)));
            o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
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
            world.addRigidBody(b.get());
            bullets.push_back(std::move(b));
            age.push_back(0);
            Launch(i);
        }
        shapes.push_back(std::move(sphere));
        for (int i = 0; i < 100; ++i) Tick();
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
        age[size_t(i)] = 0;
    }
    // What a game on raw Bullet does each tick: push, step, find the bullets that hit something.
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
        std::vector<int> hit;
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
            bool touching = false;
            // Swept bullets are often stopped by a predicted point before they touch: those count.
            for (int p = 0; p < pm->getNumContacts() && !touching; ++p) {
                const btManifoldPoint& pt = pm->getContactPoint(p);
                touching = pt.getDistance() <= 0.01f || pt.getAppliedImpulse() > 0;
            }
            if (!touching) continue;
            for (const btCollisionObject* o : {pm->getBody0(), pm->getBody1()})
                for (size_t i = 0; i < bullets.size(); ++i)
                    if (bullets[i].get() == o && std::find(hit.begin(), hit.end(), int(i)) == hit.end())
                        hit.push_back(int(i));
        }
        for (int i : hit) {
            ++hits;
            Launch(i);
        }
    }
};

void BM_ArenaTickEngine(benchmark::State& state) {
    EngineArena a;
    for (auto _ : state) a.world.Frame(kTick);
    state.counters["hits/tick"] = benchmark::Counter(double(a.hits) / double(state.iterations() + 100));
    state.counters["through walls"] = a.escaped;
}
BENCHMARK(BM_ArenaTickEngine)->Unit(benchmark::kMicrosecond);

void BM_ArenaTickRawBullet(benchmark::State& state) {
    RawArena a;
    for (auto _ : state) a.Tick();
    state.counters["hits/tick"] = benchmark::Counter(double(a.hits) / double(state.iterations() + 100));
    state.counters["through walls"] = a.escaped;
}
BENCHMARK(BM_ArenaTickRawBullet)->Unit(benchmark::kMicrosecond);

} // namespace

// The crowd benchmarks live in CrowdBench.cpp; the ratios of both are printed here.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Plain runs, or the median when repetitions are aggregated.
        for (const Run& r : runs) {
            const std::string base = r.run_name.function_name;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            if (r.run_type == Run::RT_Aggregate || !median_.count(base)) times_[base] = r.GetAdjustedRealTime();
            if (r.run_type == Run::RT_Aggregate) median_[base] = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto ratio = [&](const char* a, const char* b) {
            return times_.count(a) && times_.count(b) && times_[b] > 0 ? times_[a] / times_[b] : 0.0;
        };
        std::printf("\nratio physics tick, engine / raw Bullet (300 static boxes, 30 pushed capsules, 60 bullets): "
                    "%.2fx (target <= 1.3x)\n",
                    ratio("BM_ArenaTickEngine", "BM_ArenaTickRawBullet"));
        std::printf("ratio crowd update of 30 agents, engine / raw DetourCrowd: %.2fx\n",
                    ratio("BM_CrowdUpdateEngine", "BM_CrowdUpdateRawDetour"));
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> median_;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
