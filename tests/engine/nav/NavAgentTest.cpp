// Agents on a baked navigation mesh: around obstacles, halted and resumed, speed changes,
// unreachable targets, and objects moved or switched off under them.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/nav/NavFixture.h"

namespace ps::test {
namespace {

// A 24 x 24 floor with a wall across the middle that leaves gaps only at its ends.
struct WallScene : NavScene {
    WallScene() {
        Floor(12);
        Box("Wall", Vec3(0, 1, 0), Vec3(1, 2, 14)); // z from -7 to 7
        EXPECT_TRUE(nav->Bake());
        EXPECT_GT(nav->polygonCount(), 0);
    }
};

TEST(NavAgentTest, WalksAroundAnObstacleToAPoint) {
    WallScene s;
    NavAgent* a = s.Agent("Enemy", Vec3(-6, 0, 0));
    a->speed = 6;
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination(Vec3(6, 0, 0)));
    EXPECT_TRUE(a->pathPending());

    float widest = 0;
    bool facedMotion = false;
    int frames = 0;
    for (; frames < 900; ++frames) {
        s.world.Frame(kFrame);
        const Vec3 p = a->transform().position();
        widest = std::max(widest, std::fabs(p.z));
        // Never through the wall (half width 0.5, agent radius 0.5).
        if (std::fabs(p.x) < 0.9f) {
            ASSERT_GT(std::fabs(p.z), 7.2f) << "frame " << frames;
        }
        EXPECT_NEAR(p.y, 0, 0.15f);
        const Vec3 v = a->velocity();
        if (glm::length(v) > 3 && glm::dot(glm::normalize(Vec3(v.x, 0, v.z)), a->transform().forward()) > 0.95f) {
            facedMotion = true;
        }
        if (glm::length(Vec2(p.x - 6, p.z)) < 0.1f) break;
    }
    EXPECT_LT(frames, 900) << "never arrived";
    EXPECT_GT(widest, 7.2f); // went round an end of the wall
    EXPECT_TRUE(facedMotion);
    EXPECT_TRUE(a->hasPath());
    EXPECT_EQ(a->pathStatus(), NavPathStatus::Complete);
    s.Frames(30);
    EXPECT_LT(a->remainingDistance(), 0.1f);
    EXPECT_LT(glm::length(a->velocity()), 0.3f);
}

TEST(NavAgentTest, HaltedKeepsItsDestinationAndResumes) {
    WallScene s;
    NavAgent* a = s.Agent("Enemy", Vec3(-6, 0, 0));
    ASSERT_TRUE(a->SetDestination(Vec3(6, 0, 0)));
    s.Frames(60);
    const float before = a->remainingDistance();
    EXPECT_GT(before, 8);
    EXPECT_LT(before, 20);

    a->isStopped = true; // as the fields of a scene or a behaviour set it
    s.Frames(60);
    EXPECT_LT(glm::length(a->velocity()), 0.01f);
    const Vec3 held = a->transform().position();
    s.Frames(60);
    EXPECT_LT(glm::distance(a->transform().position(), held), 1e-3f);
    EXPECT_TRUE(a->hasPath());
    EXPECT_GT(a->remainingDistance(), 5); // the way ahead is still known

    a->Resume();
    EXPECT_GT(s.WalkTo(a, Vec3(6, 0, 0), 0.2f, 900), 0);
}

TEST(NavAgentTest, SpeedChangesTakeEffect) {
    NavScene s;
    s.Floor(30);
    ASSERT_TRUE(s.nav->Bake());
    NavAgent* a = s.Agent("Runner", Vec3(-25, 0, 0));
    a->speed = 2;
    a->acceleration = 20;
    ASSERT_TRUE(a->SetDestination(Vec3(25, 0, 0)));
    s.Frames(90);
    EXPECT_NEAR(glm::length(a->velocity()), 2, 0.05f);
    const float x0 = a->transform().position().x;
    s.Frames(60);
    EXPECT_NEAR(a->transform().position().x - x0, 2, 0.1f);

    a->speed = 6;
    s.Frames(30);
    EXPECT_NEAR(glm::length(a->velocity()), 6, 0.05f);
    const float x1 = a->transform().position().x;
    s.Frames(60);
    EXPECT_NEAR(a->transform().position().x - x1, 6, 0.1f);
}

TEST(NavAgentTest, UnreachableTargetsEndAtTheNearestReachablePoint) {
    NavScene s;
    s.Floor(12);
    // A closed pen around (6, 0, 6): its inside is an island the agent cannot reach.
    s.Box("PenN", Vec3(6, 1, 8), Vec3(5, 2, 0.4f));
    s.Box("PenS", Vec3(6, 1, 4), Vec3(5, 2, 0.4f));
    s.Box("PenE", Vec3(8.3f, 1, 6), Vec3(0.4f, 2, 4));
    s.Box("PenW", Vec3(3.7f, 1, 6), Vec3(0.4f, 2, 4));
    // A tall block: its top is walkable but out of reach.
    s.Box("Block", Vec3(-6, 1.5f, 6), Vec3(4, 3, 4));
    ASSERT_TRUE(s.nav->Bake());

    struct Case {
        const char* what;
        Vec3 target;
        float nearest; // sideways distance from the target to the nearest point the agent can reach
        NavPathStatus status;
    } cases[] = {
        // An island: out by the pen's long sides, 2.2 + the agent radius.
        {"inside the pen", Vec3(6, 0, 6), 2.7f, NavPathStatus::Partial},
        // An island up high: round the block's foot, 2 + the agent radius.
        {"on the block", Vec3(-6, 3, 6), 2.5f, NavPathStatus::Partial},
        // Off the mesh but next to reachable floor: just outside, not inside the pen.
        {"inside a pen wall", Vec3(6, 1, 4), 0.7f, NavPathStatus::Complete},
    };
    for (const Case& c : cases) {
        NavAgent* a = s.Agent(c.what, Vec3(-6, 0, -6));
        a->speed = 6;
        ASSERT_TRUE(a->SetDestination(c.target)) << c.what;
        s.Frames(400);
        const Vec3 p = a->transform().position();
        const float off = glm::length(Vec2(p.x - c.target.x, p.z - c.target.z));
        EXPECT_NEAR(off, c.nearest, 0.25f) << c.what << " ended at " << p.x << ", " << p.z;
        if (c.target.x > 0) {
            EXPECT_LT(p.z, 4.5f) << c.what; // never in the pen
        }
        EXPECT_EQ(a->pathStatus(), c.status) << c.what;
        EXPECT_LT(glm::length(a->velocity()), 0.1f) << c.what;
        EXPECT_LT(a->remainingDistance(), 0.15f) << c.what;
        a->gameObject()->SetActive(false); // out of the way of the next one
    }
    // Nowhere near the mesh at all.
    NavAgent* a = s.Agent("Lost", Vec3(-6, 0, -6));
    EXPECT_FALSE(a->SetDestination(Vec3(500, 0, 0)));
    EXPECT_EQ(a->pathStatus(), NavPathStatus::Invalid);
    EXPECT_FALSE(a->hasPath());

    std::vector<Vec3> corners;
    EXPECT_EQ(s.nav->CalculatePath(Vec3(-6, 0, -6), Vec3(6, 0, 6), corners), NavPathStatus::Partial);
    EXPECT_EQ(s.nav->CalculatePath(Vec3(-6, 0, -6), Vec3(0, 0, -6), corners), NavPathStatus::Complete);
    ASSERT_EQ(corners.size(), 2u);
}

TEST(NavAgentTest, FollowsItsObjectWhenMovedAndLeavesTheCrowdWhenDisabled) {
    WallScene s;
    NavAgent* a = s.Agent("Zombie", Vec3(-6, 0, 0));
    SceneObject* o = a->gameObject();
    s.Frames(2);
    // A behaviour walking it by hand, a little each frame: the agent slides along with it.
    for (int i = 0; i < 30; ++i) {
        o->transform().Translate(Vec3(0, 0, 0.05f), true);
        s.Frames(1);
    }
    EXPECT_NEAR(o->transform().position().z, 1.5f, 0.05f);
    // Pushed into the wall, it stays out of the wall.
    for (int i = 0; i < 60; ++i) {
        o->transform().Translate(Vec3(0.1f, 0, 0), true);
        s.Frames(1);
    }
    EXPECT_LT(o->transform().position().x, -0.9f);

    // Switched off, it leaves the crowd; moved far and back on, it joins where it now is.
    a->SetEnabled(false);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_EQ(s.nav->agentCount(), 0u);
    o->transform().SetPosition(Vec3(6, 0, -3));
    a->SetEnabled(true);
    EXPECT_TRUE(a->isOnNavMesh());
    s.Frames(5);
    EXPECT_NEAR(o->transform().position().x, 6, 0.05f);
    // A teleport by a spawner is a warp, not a slide.
    o->transform().SetPosition(Vec3(-6, 0, -3));
    s.Frames(1);
    EXPECT_NEAR(o->transform().position().x, -6, 0.05f);
    EXPECT_TRUE(a->Warp(Vec3(6, 0, 6)));
    EXPECT_NEAR(o->transform().position().x, 6, 0.05f);
}

TEST(NavAgentTest, AgentsWaitForTheMeshAndTheSceneBakesIt) {
    RegisterPhysicsTypes();
    RegisterNavTypes();
    NavScene s;
    // An agent kept from the previous scene, with a destination set before any mesh exists.
    NavAgent* a = s.Agent("Early", Vec3(0, 0, 0));
    s.world.KeepAcrossScenes(a->gameObject());
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination(Vec3(5, 0, 0)));

    const auto scene = nlohmann::json::parse(R"({
      "name": "yard",
      "settings": {"navMesh": {"agentRadius": 0.3, "agentClimb": 0.3}},
      "objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Guard", "position": [-5, 0, -5], "components": [{"type": "NavAgent", "speed": 4, "stoppingDistance": 1}]}
      ]})");
    ASSERT_TRUE(SceneLoader::LoadNow("yard", -1, scene));
    EXPECT_TRUE(s.nav->baked());
    EXPECT_FLOAT_EQ(s.nav->settings().agentRadius, 0.3f);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_GT(s.WalkTo(a, Vec3(5, 0, 0), 0.2f, 300), 0); // the early destination is kept

    NavAgent* guard = s.world.Find("Guard")->GetComponent<NavAgent>();
    ASSERT_NE(guard, nullptr);
    EXPECT_FLOAT_EQ(guard->speed, 4);
    ASSERT_TRUE(guard->SetDestination(Vec3(-5, 0, 5)));
    s.Frames(300);
    EXPECT_NEAR(guard->transform().position().z, 4, 0.15f); // stops a metre short

    // Frames with time stopped do not move agents.
    ASSERT_TRUE(a->SetDestination(Vec3(-5, 0, 0)));
    s.world.time().timeScale = 0;
    const Vec3 p = a->transform().position();
    s.Frames(30);
    EXPECT_EQ(a->transform().position(), p);
}

TEST(NavMeshTest, SettingsFromSceneAndBadInput) {
    NavMeshSettings s;
    LogCapture log;
    Log::SetQuiet(true);
    EXPECT_TRUE(ReadNavMeshSettings(nlohmann::json::parse(R"({"agentRadius": 0.3, "agentClimb": 0.5, "maxAgents": 40})"), s));
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(s.agentClimb, 0.5f);
    EXPECT_EQ(s.maxAgents, 40);
    EXPECT_FALSE(ReadNavMeshSettings(nlohmann::json::parse(R"({"agentRadius": -1, "cellSize": "big", "colour": 1})"), s, "x.json"));
    EXPECT_FLOAT_EQ(s.agentRadius, 0.3f); // bad values leave the field as it was
    EXPECT_TRUE(log.Contains(LogLevel::Error, "x.json: navMesh.agentRadius"));
    EXPECT_TRUE(log.Contains("unknown key 'colour'"));
    Log::SetQuiet(false);

    NavScene scene;
    EXPECT_FALSE(scene.nav->Bake()); // nothing to stand on
    EXPECT_FALSE(scene.nav->baked());
    Vec3 out;
    EXPECT_FALSE(scene.nav->SamplePosition(Vec3(0), 1, out));
}

} // namespace
} // namespace ps::test
