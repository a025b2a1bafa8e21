// The frame cost of the busiest waves, headless: the mission's last level (10 riflemen fighting),
// ten times that (100 riflemen), and endless level 16 at 40 terrorists and zombies with the boss,
// against a plain Bullet + DetourCrowd loop that does the same kind of work in the same run: the
// same static boxes, one kinematic capsule and sphere per enemy moved with its crowd agent, one line
// cast per enemy a frame, and a bullet from each enemy every 0.3 s. Both sides step 1/60 s frames
// and physics at 0.02 s. Prints the ratio and the milliseconds a frame of each side.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "bench/common/Bench.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/EffectSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavInternal.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/ObjectPooler.h"
#include "game/enemies/AIBigBoss.h"
#include "game/enemies/EnemyTypes.h"
#include "game/state/GameSession.h"
#include "game/state/Static.h"
#include "game/ui/UiTypes.h"

using namespace ps;

namespace {

// A frame is shorter than a physics step: six frames make 0.1 s, which is five steps, so some
// frames run no physics. The median is taken over such a mix on the plain side.
constexpr float kFrame = 1 / 60.0f;
constexpr float kStep = 0.02f;
constexpr float kHalf = 40; // the yard is 80 x 80
constexpr int kCrates = 40;

// Full edge lengths, not half extents; the Bullet side halves them itself.
struct Box {
    Vec3 centre, size;
};

// The yard: a floor and crates, the same on both sides.
std::vector<Box> Yard() {
    // The floor is 1 thick and centred at -0.5, which puts its top at y = 0. It must stay at index
    // 0, because Posts skips that entry when it looks for crates.
    std::vector<Box> boxes = {{Vec3(0, -0.5f, 0), Vec3(2 * kHalf, 1, 2 * kHalf)}};
    // The fixed seed makes every call return the same yard, which is what lets Game and Raw call
    // this separately and still match.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-kHalf + 4, kHalf - 4);
    // kCrates is an upper limit, since a crate that falls within 6 of the origin is dropped and
    // not drawn again.
    for (int i = 0; i < kCrates; ++i) {
        Vec3 c(pos(rng), 1, pos(rng));
        if (glm::length(Vec2(c.x, c.z)) < 6) continue; // the player's spot stays clear
        boxes.push_back({c, Vec3(2, 2, 2)});
    }
    return boxes;
}

// Where the enemies start: on rings around the player, off the crates.
std::vector<Vec3> Posts(int n, const std::vector<Box>& yard) {
    // Seeded afresh on every call, so a shorter list is the beginning of a longer one: both sides
    // start their enemies at the same points, and the twelve waypoints are the first twelve posts.
    std::vector<Vec3> out;
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> angle(0, 6.2831853f), radius(12, 34);
    // Draws until n posts are accepted, so the yard must leave enough free room or this would not
    // end.
    while (int(out.size()) < n) {
        float a = angle(rng), r = radius(rng);
        Vec3 p(std::sin(a) * r, 0, std::cos(a) * r);
        bool clear = true;
        // A crate reaches 1 from its centre, so 1.8 leaves 0.8 around it. One axis beyond the
        // limit is enough: with a crate at x = 10 and the same z, a post at 11.5 is refused and
        // one at 11.9 is kept.
        for (size_t i = 1; i < yard.size(); ++i)
            clear = clear && (std::fabs(p.x - yard[i].centre.x) > 1.8f || std::fabs(p.z - yard[i].centre.z) > 1.8f);
        if (clear) out.push_back(p);
    }
    return out;
}

// The templates and components used by Game need their types known first, so this runs as a setup,
// before the benchmarks. The two RegisterUiTypes calls are different functions, one of the engine
// and one of the game.
void Setup() {
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterNavTypes();
    ps::RegisterUiTypes();
    game::RegisterUiTypes();
    game::RegisterCombatTypes();
    game::RegisterEnemyTypes();
}
PS_BENCH_SETUP(Setup);

// The game's side: the engine's systems, the yard on the level-geometry layer, a player, the pool
// and the enemies from their templates.
struct Game {
    World world;
    PhysicsWorld* physics = nullptr;
    NavMesh* nav = nullptr;
    long shotsBefore = 0;

    // Order matters here: the session is reset before the level is set, the mesh is baked once the
    // yard stands, and the pool is filled before the first enemy appears. Any figure other than
    // "mission" selects the endless mix.
    Game(const char* figure, int count, int level, bool boss) {
        game::GameSession::Reset();
        game::Static::level = level;
        Random::Seed(5);
        world.MakeCurrent();
        world.AddSystem<ContentSystem>();
        physics = world.AddSystem<PhysicsWorld>();
        nav = world.AddSystem<NavMesh>();
        world.AddSystem<AnimationSystem>();
        world.AddSystem<EffectSystem>();
        world.AddSystem<AudioSystem>();
        const auto yard = Yard();
        world.BeginBatch();
        for (const Box& b : yard) {
            SceneObject* o = world.CreateObject("Box");
            o->SetLayer(game::kTerrainLayer);
            o->transform().SetPosition(b.centre);
            o->AddComponent<BoxCollider>()->size = b.size;
        }
        SceneObject* player = world.CreateObject("Player");
        player->SetTag("Player");
        player->SetLayer(game::kPlayerLayer);
        player->transform().SetPosition({0, 1.25f, 0});
        auto* body = player->AddComponent<RigidBody>();
        body->isKinematic = true;
        auto* capsule = player->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 2.5f;
        SceneObject* wps = world.CreateObject("WaypointPathfinder");
        for (const Vec3& p : Posts(12, yard)) world.CreateObject("Waypoint", wps)->transform().SetPosition(p);
        world.EndBatch();
        NavMeshSettings s = nav->settings();
        s.agentRadius = 0.4f;
        // Has to cover the largest wave, 100 riflemen, as well as 40 enemies with the boss.
        s.maxAgents = 160;
        // Turns the layer number into a bit, so the mesh is built from the boxes and leaves out
        // the player's capsule. Raw reuses these settings for its own mesh.
        s.layerMask = 1u << game::kTerrainLayer;
        nav->SetSettings(s);
        nav->Bake();
        auto* pool = world.CreateObject("ObjectPooler")->AddComponent<game::ObjectPooler>();
        // The 120 enemy bullets equal the number Raw creates, so both sides have the same supply.
        pool->itemsToPool = {{120, "Prefabs/Pool/BulletEnemy", true}, {20, "Prefabs/Pool/Blood", true},
                             {20, "Prefabs/Pool/Smoke", true},        {8, "Prefabs/Pool/TextEffect", true},
                             {6, "Prefabs/Pool/BossPumpkin", true},   {4, "Prefabs/Pool/Explosion", true}};
        pool->Fill();
        int i = 0;
        for (const Vec3& p : Posts(count, yard)) {
            // Riflemen alternate their two looks; endless waves mix terrorists and zombies.
            std::string path = figure;
            // An even i gives terror01 and an odd one terror02. In the endless mix every third
            // enemy is Enemy3: of 40, the indices 2, 5, ... 38 make 13, and the other 27 are
            // Enemy1.
            if (path == "mission") path = i % 2 ? "Prefabs/Enemies/terror02" : "Prefabs/Enemies/terror01";
            else path = i % 3 == 2 ? "Prefabs/Pool/Enemy3" : "Prefabs/Pool/Enemy1";
            SceneObject* o = Resources::Instantiate(path);
            // The player stands at the origin, so the negated direction from the origin turns each
            // enemy towards the player: a post at (0, 0, 20) looks along (0, 0, -1).
            o->transform().SetPositionAndRotation(p, LookRotation(-FlatFacing(p)));
            o->SetActive(true);
            ++i;
        }
        // The boss comes on top of count, which is why Compare gives Raw one enemy more.
        if (boss) {
            SceneObject* b = Resources::Instantiate("Prefabs/Enemies/Boss");
            b->transform().SetPosition({0, 0, 20});
            b->SetActive(true);
        }
        // 120 frames are 2 s of game time, spent before any timing starts.
        for (int f = 0; f < 120; ++f) world.Frame(kFrame); // into the fight
    }
    // Drops the height and normalizes; a point on the vertical axis has no direction and would
    // divide by zero, so it gets kForward.
    static Vec3 FlatFacing(const Vec3& p) {
        Vec3 d(p.x, 0, p.z);
        return glm::length(d) > 0 ? glm::normalize(d) : kForward;
    }
    void Frame() {
        world.MakeCurrent();
        world.Frame(kFrame);
    }
    // Pooled bullets exist while they are put away, so the tag alone would count them too; the
    // active flag adds 1 for those in use and 0 for the rest.
    int ActiveBullets() {
        int n = 0;
        for (SceneObject* o : world.FindAllWithTag("BulletEnemy")) n += o->activeInHierarchy();
        return n;
    }
};

// The plain loop: Bullet and DetourCrowd driven directly.
struct Raw {
    // The declaration order is needed: members are constructed from top to bottom, and the
    // dynamics world takes pointers to the four objects above it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    // Owns every body, while the raw pointers in capsules, spheres, bullets and player refer to
    // these. Holding them by unique_ptr keeps the addresses valid when the vector grows.
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<btRigidBody*> capsules, spheres, bullets;
    btRigidBody* player = nullptr;
    std::unique_ptr<dtNavMesh, nav::MeshDeleter> mesh;
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    dtCrowd* crowd = dtAllocCrowd();
    dtQueryFilter filter;
    // Indexed by crowd agent, as are capsules and spheres.
    std::vector<Vec3> goals;
    std::mt19937 rng{17};
    float physicsDue = 0, fireClock = 0;
    size_t nextBullet = 0;
    long hits = 0, shots = 0;
    int count;
    // How far findNearestPoly searches from the point in each direction: 2 sideways and 4 up or
    // down.
    static constexpr float kExtents[3] = {2, 4, 2};

    // Takes ownership of the shape. Mass 0 makes a body that forces do not move, and its inertia
    // stays zero. The groups in use are 1 for kinematic bodies, 2 for the yard and 4 for bullets.
    btRigidBody* Add(btCollisionShape* shape, const Vec3& at, float mass, int group, int mask) {
        shapes.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btTransform t;
        t.setIdentity();
        t.setOrigin(btVector3(at.x, at.y, at.z));
        motions.push_back(std::make_unique<btDefaultMotionState>(t));
        bodies.push_back(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, motions.back().get(), shape, inertia)));
        btRigidBody* b = bodies.back().get();
        dynamics.addRigidBody(b, group, mask);
        return b;
    }
    // Bullet reads a kinematic body's place from its motion state at every step, but not once the
    // body sleeps; disabling deactivation keeps the enemies following their agents.
    btRigidBody* Kinematic(btCollisionShape* shape, const Vec3& at) {
        btRigidBody* b = Add(shape, at, 0, 1, -1);
        b->setCollisionFlags(b->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setActivationState(DISABLE_DEACTIVATION);
        return b;
    }

    // Needs a fully built Game, because it copies the navigation settings and collects the static
    // geometry from that world. Nothing of the game is kept afterwards.
    Raw(Game& game, int enemies) : count(enemies) {
        for (const Box& b : Yard())
            Add(new btBoxShape(btVector3(b.size.x / 2, b.size.y / 2, b.size.z / 2)), b.centre, 0, 2, -1);
        // Bullet's capsule height leaves out the two caps: 1.7 + 2 * 0.4 = 2.5, the height of the
        // game's player capsule.
        player = Kinematic(new btCapsuleShape(0.4f, 1.7f), {0, 1.25f, 0});
        const NavMeshSettings settings = game.nav->settings();
        mesh = nav::BuildNavMesh(settings, game.physics->CollectStaticGeometry(settings.layerMask));
        query->init(mesh.get(), 2048);
        crowd->init(enemies + 1, 1.0f, mesh.get());
        for (const Vec3& p : Posts(enemies, Yard())) {
            // The whole capsule is 1.46 + 2 * 0.42 = 2.3 high, so a centre at 1.15 puts its foot
            // on the floor.
            capsules.push_back(Kinematic(new btCapsuleShape(0.42f, 1.46f), p + Vec3(0, 1.15f, 0)));
            spheres.push_back(Kinematic(new btSphereShape(0.5f), p + Vec3(0, 1.3f, 0)));
            dtCrowdAgentParams a{};
            a.radius = 0.45f;
            a.height = 2.2f;
            a.maxAcceleration = 12;
            a.maxSpeed = 5;
            // Both ranges grow with the radius: 0.45 gives 5.4 here and 13.5 for the path
            // optimization.
            a.collisionQueryRange = a.radius * 12;
            a.pathOptimizationRange = a.radius * 30;
            a.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                            DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
            a.separationWeight = 2;
            dtPolyRef ref;
            float at[3];
            query->findNearestPoly(&p.x, kExtents, &filter, &ref, at);
            const int idx = crowd->addAgent(at, &a);
            // Must come before Send, which overwrites goals[idx]; the new agent's index is the
            // slot just pushed.
            goals.push_back(p);
            Send(idx);
        }
        for (int i = 0; i < 120; ++i) {
            // Unused bullets wait far below the floor, one unit apart. The mask ~4 keeps bullets
            // from colliding with each other.
            btRigidBody* b = Add(new btSphereShape(0.05f), {0, -50.f - float(i), 0}, 1, 4, ~4);
            // Adding a body to the world gives it the world's gravity, so clearing it earlier
            // would have no effect.
            b->setGravity(btVector3(0, 0, 0));
            // A fired bullet covers about 2.4 units in a step, more than a crate's width of 2, so
            // without the swept test it could pass through one.
            b->setCcdMotionThreshold(0.05f);
            b->setCcdSweptSphereRadius(0.05f);
            b->setActivationState(DISABLE_DEACTIVATION);
            bullets.push_back(b);
        }
    }
    // The bodies are destroyed before the dynamics world, being declared after it, so they have to
    // be taken out first. The crowd and the query go here while the mesh they use still exists.
    ~Raw() {
        for (auto& b : bodies) dynamics.removeRigidBody(b.get());
        dtFreeCrowd(crowd);
        dtFreeNavMeshQuery(query);
    }
    void Send(int idx) {
        std::uniform_real_distribution<float> pos(-kHalf + 3, kHalf - 3);
        Vec3 g(pos(rng), 0, pos(rng));
        dtPolyRef ref;
        float at[3];
        query->findNearestPoly(&g.x, kExtents, &filter, &ref, at);
        crowd->requestMoveTarget(idx, ref, at);
        // Stores the point found on the mesh rather than the random one, which may lie inside a
        // crate where the arrival test in Frame would never be met.
        goals[size_t(idx)] = Vec3(at[0], at[1], at[2]);
    }
    void Frame() {
        crowd->update(kFrame, nullptr);
        fireClock += kFrame;
        const bool volley = fireClock >= 0.3f;
        // Subtracting keeps the remainder, so volleys average 0.3 s apart, about 18 frames,
        // without drifting.
        if (volley) fireClock -= 0.3f;
        for (int i = 0; i < count; ++i) {
            const float* p = crowd->getAgent(i)->npos;
            // Compares x and z, leaving height out, and sends the agent on once it is within 0.5
            // of its goal.
            if (glm::length(Vec2(p[0] - goals[size_t(i)].x, p[2] - goals[size_t(i)].z)) < 0.5f) Send(i);
            btTransform t;
            t.setIdentity();
            t.setOrigin(btVector3(p[0], p[1] + 1.15f, p[2]));
            capsules[size_t(i)]->getMotionState()->setWorldTransform(t);
            t.setOrigin(btVector3(p[0], p[1] + 1.3f, p[2]));
            spheres[size_t(i)]->getMotionState()->setWorldTransform(t);
            // Sight: a line from the eyes to the player.
            const btVector3 from(p[0], p[1] + 2.5f, p[2]), to(0, 1.25f, 0);
            btCollisionWorld::ClosestRayResultCallback ray(from, to);
            // The ray meets the yard and the kinematic bodies but no bullets. It starts at 2.5,
            // above the enemy's own capsule, which ends at 2.3.
            ray.m_collisionFilterGroup = 8;
            ray.m_collisionFilterMask = 2 | 1;
            dynamics.rayTest(from, to, ray);
            // Counts when the player is the closest hit, so a crate or another enemy in between
            // blocks the view.
            hits += ray.hasHit() && ray.m_collisionObject == player;
            if (volley) {
                // Takes bullets in a ring, even ones still flying. With 100 enemies the first
                // volley uses 0 to 99, the second 100 to 119 and then 0 to 79.
                btRigidBody* b = bullets[nextBullet++ % bullets.size()];
                btTransform bt;
                bt.setIdentity();
                bt.setOrigin(btVector3(p[0], p[1] + 1.6f, p[2]));
                b->setWorldTransform(bt);
                // A reused bullet still has its old velocity, which would add to the new shot.
                b->setLinearVelocity(btVector3(0, 0, 0));
                btVector3 dir = (to - bt.getOrigin()).normalized();
                // The force acts for one physics step on a mass of 1: 6000 * 0.02 gives a speed of
                // 120.
                b->applyCentralForce(dir * 6000);
                ++shots;
            }
        }
        physicsDue += kFrame;
        // The first frame leaves 0.0167 due and runs no step; the second reaches 0.0333, runs one
        // and keeps 0.0133.
        while (physicsDue >= kStep) {
            physicsDue -= kStep;
            dynamics.stepSimulation(kStep, 1, kStep);
        }
    }
};

// The game is built first because Raw reads its mesh settings and geometry. Alternate times both
// frames within the same iterations, and its medians in nanoseconds become milliseconds here.
void Compare(benchmark::State& state, const char* what, const char* figure, int count, int level, bool boss) {
    Game g(figure, count, level, boss);
    Raw r(g, count + (boss ? 1 : 0));
    const bench::Medians m = bench::Alternate(state, [&] { g.Frame(); }, [&] { r.Frame(); });
    state.counters["game_ms"] = m.firstNs / 1e6;
    state.counters["raw_ms"] = m.secondNs / 1e6;
    state.counters["ratio"] = m.ratio();
    bench::ReportRatio(std::string(what) + ", game frame / plain Bullet + DetourCrowd frame", m.ratio(), 1.3);
    char line[200];
    std::snprintf(line, sizeof line, "game %.3f ms, plain %.3f ms a frame; enemy bullets in flight at the end %d",
                  m.firstNs / 1e6, m.secondNs / 1e6, g.ActiveBullets());
    bench::ReportNote(what, line);
}

void BM_MissionLevel20(benchmark::State& state) { Compare(state, "mission level 20, 10 riflemen", "mission", 10, 20, false); }
BENCHMARK(BM_MissionLevel20)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_HundredRiflemen(benchmark::State& state) { Compare(state, "100 riflemen", "mission", 100, 20, false); }
BENCHMARK(BM_HundredRiflemen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "endless" merely has to differ from "mission" to select the mixed wave; with the boss, Raw runs
// 41 agents.
void BM_EndlessLevel16(benchmark::State& state) {
    Compare(state, "endless level 16, 40 terrorists and zombies + boss", "endless", 40, 16, true);
}
BENCHMARK(BM_EndlessLevel16)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
