// One crowd update of 30 agents through the engine's NavMesh (agents write their objects'
// positions and turn them), against a raw DetourCrowd update on the same mesh, in one run.
//
// Both sides do the same work: the same agent parameters (the engine's braking near the goal is
// off, raw Detour has none), the same goals (agent i's k-th goal is the same point on both
// sides, always on the open floor), and the same arrival rule (within 0.5 of the goal, checked
// by the benchmark, then the next goal). The goals a second of both sides are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "bench/common/Bench.h"
#include "engine/core/World.h"
#include "engine/nav/NavInternal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

using namespace ps;

namespace {

constexpr int kAgents = 30;
constexpr float kFrame = 1 / 60.0f;
constexpr float kReach = 0.5f;
constexpr float kSpeed = 5, kAcceleration = 8, kRadius = 0.5f, kHeight = 2;

struct Level {
    World world;
    PhysicsWorld* physics = world.AddSystem<PhysicsWorld>();
    NavMesh* nav = world.AddSystem<NavMesh>();
    std::vector<Vec2> crates; // centres of the 2 x 2 crates
    Level() {
        auto box = [&](Vec3 c, Vec3 s) {
            SceneObject* o = world.CreateObject("Box");
            o->transform().SetPosition(c);
            o->AddComponent<BoxCollider>()->size = s;
        };
        box(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> pos(-17, 17);
        for (int i = 0; i < 40; ++i) {
            const Vec3 c(pos(rng), 1, pos(rng));
            box(c, Vec3(2, 2, 2));
            crates.push_back(Vec2(c.x, c.z));
        }
        nav->Bake();
    }
    // Clear of every crate by more than an agent's radius.
    bool Open(const Vec3& p) const {
        for (const Vec2& c : crates)
            if (std::fabs(p.x - c.x) < 1 + kRadius + 0.2f && std::fabs(p.z - c.y) < 1 + kRadius + 0.2f) return false;
        return true;
    }
};

// Each agent draws its starts and goals from its own sequence, so that both sides give agent i
// the same k-th goal whatever order the agents arrive in.
struct Goals {
    const Level* level;
    std::vector<std::mt19937> rng;
    explicit Goals(const Level& l) : level(&l) {
        for (int i = 0; i < kAgents; ++i) rng.emplace_back(unsigned(100 + i));
    }
    Vec3 Next(int agent) {
        std::uniform_real_distribution<float> pos(-18, 18);
        for (;;) {
            const Vec3 p(pos(rng[size_t(agent)]), 0, pos(rng[size_t(agent)]));
            if (level->Open(p)) return p;
        }
    }
};

bool Reached(const float* at, const Vec3& goal) {
    return glm::length(Vec2(at[0] - goal.x, at[2] - goal.z)) < kReach;
}

struct EngineCrowd {
    Level& level;
    Goals goals{level};
    std::vector<NavAgent*> agents;
    std::vector<Vec3> goal;
    long reached = 0, frames = 0;
    explicit EngineCrowd(Level& l) : level(l) {
        for (int i = 0; i < kAgents; ++i) {
            SceneObject* o = level.world.CreateObject("Agent");
            o->transform().SetPosition(goals.Next(i));
            auto* a = o->AddComponent<NavAgent>();
            a->speed = kSpeed;
            a->acceleration = kAcceleration;
            a->radius = kRadius;
            a->height = kHeight;
            a->autoBraking = false;
            goal.push_back(goals.Next(i));
            a->SetDestination(goal.back());
            agents.push_back(a);
        }
        level.world.Frame(kFrame); // sets the frame time the update reads
    }
    void Update() {
        level.nav->Update();
        ++frames;
        for (int i = 0; i < kAgents; ++i) {
            const Vec3 p = agents[size_t(i)]->transform().position();
            if (Reached(&p.x, goal[size_t(i)])) {
                goal[size_t(i)] = goals.Next(i);
                agents[size_t(i)]->SetDestination(goal[size_t(i)]);
                ++reached;
            }
        }
    }
};

struct RawCrowd {
    Goals goals;
    std::unique_ptr<dtNavMesh, nav::MeshDeleter> mesh;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();
    dtQueryFilter filter;
    std::vector<Vec3> goal;
    long reached = 0, frames = 0;
    static constexpr float kExtents[3] = {2, 4, 2};

    explicit RawCrowd(const Level& level) : goals(level) {
        const NavMeshSettings settings = level.nav->settings();
        mesh = nav::BuildNavMesh(settings, level.physics->CollectStaticGeometry());
        query->init(mesh.get(), 2048);
        crowd->init(settings.maxAgents, std::max(settings.agentRadius * 2, 1.0f), mesh.get());
        dtObstacleAvoidanceParams op;
        std::memcpy(&op, crowd->getObstacleAvoidanceParams(1), sizeof(op));
        op.velBias = 0.5f;
        op.adaptiveDivs = 5;
        op.adaptiveRings = 2;
        op.adaptiveDepth = 2;
        crowd->setObstacleAvoidanceParams(1, &op);
        for (int i = 0; i < kAgents; ++i) {
            dtCrowdAgentParams p{};
            p.radius = kRadius;
            p.height = kHeight;
            p.maxAcceleration = kAcceleration;
            p.maxSpeed = kSpeed;
            p.collisionQueryRange = p.radius * 12;
            p.pathOptimizationRange = p.radius * 30;
            p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE;
            p.obstacleAvoidanceType = 1;
            const Vec3 start = goals.Next(i);
            dtPolyRef ref;
            float at[3];
            query->findNearestPoly(&start.x, kExtents, &filter, &ref, at);
            const int idx = crowd->addAgent(at, &p);
            goal.push_back(goals.Next(i));
            Send(idx, goal.back());
        }
    }
    ~RawCrowd() {
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }
    void Send(int idx, const Vec3& g) {
        dtPolyRef ref;
        float at[3];
        query->findNearestPoly(&g.x, kExtents, &filter, &ref, at);
        crowd->requestMoveTarget(idx, ref, at);
    }
    void Update() {
        crowd->update(kFrame, nullptr);
        ++frames;
        for (int i = 0; i < kAgents; ++i) {
            if (Reached(crowd->getAgent(i)->npos, goal[size_t(i)])) {
                goal[size_t(i)] = goals.Next(i);
                Send(i, goal[size_t(i)]);
                ++reached;
            }
        }
    }
};

double GoalsPerSecond(long reached, long frames) { return frames > 0 ? double(reached) / (double(frames) * kFrame) : 0; }

void BM_CrowdUpdateEngine(benchmark::State& state) {
    Level level;
    EngineCrowd c(level);
    for (auto _ : state) c.Update();
    state.counters["goals/s"] = GoalsPerSecond(c.reached, c.frames);
}
BENCHMARK(BM_CrowdUpdateEngine)->Unit(benchmark::kMicrosecond);

void BM_CrowdUpdateRawDetour(benchmark::State& state) {
    Level level; // for the same mesh
    RawCrowd c(level);
    for (auto _ : state) c.Update();
    state.counters["goals/s"] = GoalsPerSecond(c.reached, c.frames);
}
BENCHMARK(BM_CrowdUpdateRawDetour)->Unit(benchmark::kMicrosecond);

// Both crowds updated in the same iterations: the figure to watch on a busy machine.
void BM_CrowdUpdateInterleaved(benchmark::State& state) {
    Level level;
    EngineCrowd e(level);
    RawCrowd r(level);
    const bench::Medians m = bench::Alternate(state, [&] { e.Update(); }, [&] { r.Update(); });
    state.counters["engine_us"] = m.firstNs / 1000;
    state.counters["raw_us"] = m.secondNs / 1000;
    state.counters["ratio"] = m.ratio();
    bench::ReportRatio("crowd update of 30 agents, engine / raw DetourCrowd (median, interleaved)", m.ratio(), 1.3);
    // How far apart the two crowds' agents ended up, and how many goals they reached.
    float apart = 0;
    int agentsApart = 0;
    for (int i = 0; i < kAgents; ++i) {
        const Vec3 p = e.agents[size_t(i)]->transform().position();
        const float* q = r.crowd->getAgent(i)->npos;
        const float d = glm::length(Vec2(p.x - q[0], p.z - q[2]));
        apart = std::max(apart, d);
        agentsApart += d > 0.01f;
    }
    char line[160];
    std::snprintf(line, sizeof line, "engine %.2f, raw %.2f (goals %ld and %ld; %d agents apart, by up to %.2g)",
                  GoalsPerSecond(e.reached, e.frames), GoalsPerSecond(r.reached, r.frames), e.reached, r.reached,
                  agentsApart, double(apart));
    bench::ReportNote("crowd goals reached a second", line);
}
BENCHMARK(BM_CrowdUpdateInterleaved)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

PS_BENCH_RATIO("crowd update, engine / raw DetourCrowd (separate runs)", "BM_CrowdUpdateEngine",
               "BM_CrowdUpdateRawDetour", 1.3);

} // namespace
