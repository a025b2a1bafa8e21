// One crowd update of 30 agents through the engine's NavMesh (agents write their objects'
// positions and turn them), against a raw DetourCrowd update on the same mesh, in one run.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "engine/core/World.h"
#include "engine/nav/NavInternal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace ps;

namespace {

constexpr int kAgents = 30;
constexpr float kFrame = 1 / 60.0f;

struct Level {
    World world;
    PhysicsWorld* physics = world.AddSystem<PhysicsWorld>();
    NavMesh* nav = world.AddSystem<NavMesh>();
    Level() {
        auto box = [&](Vec3 c, Vec3 s) {
            SceneObject* o = world.CreateObject("Box");
            o->transform().SetPosition(c);
            o->AddComponent<BoxCollider>()->size = s;
        };
        box(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> pos(-17, 17);
        for (int i = 0; i < 40; ++i) box(Vec3(pos(rng), 1, pos(rng)), Vec3(2, 2, 2));
        nav->Bake();
    }
};

struct Targets {
    std::mt19937 rng{5};
    std::uniform_real_distribution<float> pos{-18, 18};
    Vec3 Next() { return Vec3(pos(rng), 0, pos(rng)); }
};

void BM_CrowdUpdateEngine(benchmark::State& state) {
    Level level;
    Targets targets;
    std::vector<NavAgent*> agents;
    std::vector<Vec3> goal;
    for (int i = 0; i < kAgents; ++i) {
        SceneObject* o = level.world.CreateObject("Agent");
        o->transform().SetPosition(targets.Next());
        auto* a = o->AddComponent<NavAgent>();
        a->speed = 5;
        goal.push_back(targets.Next());
        a->SetDestination(goal.back());
        agents.push_back(a);
    }
    level.world.Frame(kFrame); // sets the frame time the update reads
    long reached = 0;
    for (auto _ : state) {
        level.nav->Update();
        for (int i = 0; i < kAgents; ++i) {
            const Vec3 p = agents[size_t(i)]->transform().position();
            if (glm::length(Vec2(p.x - goal[size_t(i)].x, p.z - goal[size_t(i)].z)) < 0.5f) {
                goal[size_t(i)] = targets.Next();
                agents[size_t(i)]->SetDestination(goal[size_t(i)]);
                ++reached;
            }
        }
    }
    state.counters["goals/s"] = benchmark::Counter(double(reached) / (double(state.iterations()) * kFrame));
}
BENCHMARK(BM_CrowdUpdateEngine)->Unit(benchmark::kMicrosecond);

void BM_CrowdUpdateRawDetour(benchmark::State& state) {
    Level level; // for the same mesh
    const NavMeshSettings settings = level.nav->settings();
    auto mesh = nav::BuildNavMesh(settings, level.physics->CollectStaticGeometry());
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    query->init(mesh.get(), 2048);
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(settings.maxAgents, std::max(settings.agentRadius * 2, 1.0f), mesh.get());
    dtObstacleAvoidanceParams op;
    std::memcpy(&op, crowd->getObstacleAvoidanceParams(1), sizeof(op));
    op.velBias = 0.5f;
    op.adaptiveDivs = 5;
    op.adaptiveRings = 2;
    op.adaptiveDepth = 2;
    crowd->setObstacleAvoidanceParams(1, &op);
    dtQueryFilter filter;
    const float ext[3] = {2, 4, 2};
    Targets targets;
    std::vector<Vec3> goal;
    auto send = [&](int idx, const Vec3& g) {
        dtPolyRef ref;
        float at[3];
        query->findNearestPoly(&g.x, ext, &filter, &ref, at);
        crowd->requestMoveTarget(idx, ref, at);
    };
    for (int i = 0; i < kAgents; ++i) {
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2;
        p.maxAcceleration = 8;
        p.maxSpeed = 5;
        p.collisionQueryRange = p.radius * 12;
        p.pathOptimizationRange = p.radius * 30;
        p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE;
        p.obstacleAvoidanceType = 1;
        const Vec3 start = targets.Next();
        dtPolyRef ref;
        float at[3];
        query->findNearestPoly(&start.x, ext, &filter, &ref, at);
        const int idx = crowd->addAgent(at, &p);
        goal.push_back(targets.Next());
        send(idx, goal.back());
    }
    long reached = 0;
    for (auto _ : state) {
        crowd->update(kFrame, nullptr);
        for (int i = 0; i < kAgents; ++i) {
            const float* p = crowd->getAgent(i)->npos;
            if (glm::length(Vec2(p[0] - goal[size_t(i)].x, p[2] - goal[size_t(i)].z)) < 0.5f) {
                goal[size_t(i)] = targets.Next();
                send(i, goal[size_t(i)]);
                ++reached;
            }
        }
    }
    state.counters["goals/s"] = benchmark::Counter(double(reached) / (double(state.iterations()) * kFrame));
    dtFreeCrowd(crowd);
    dtFreeNavMeshQuery(query);
}
BENCHMARK(BM_CrowdUpdateRawDetour)->Unit(benchmark::kMicrosecond);

} // namespace
