// The strafe's cached wall check answers like a fresh sweep at every step: walking up to a wall,
// sliding off the line; and what it met on a moving body is swept again. So does the approach's
// corridor, for a body walking at a point that moves a little every frame.
#include <functional>

#include "engine/physics/RigidBody.h"
#include "game/enemies/EnemyCommon.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

class StepProbeTest : public EnemyFixture {};

TEST_F(StepProbeTest, EachStepAgreesWithAFreshSweep) {
    BuildLevel({});
    Wall({0, 1.5f, 6}, {8, 3, 0.5f});
    SyncPhysics(world);
    struct Case {
        const char* what;
        Vec3 dir;
        Vec3 drift; // a sideways move each step, off the cached line
    };
    for (const Case& c : {Case{"straight at the wall", {0, 0, 1}, {0, 0, 0}},
                          Case{"slanting", glm::normalize(Vec3(0.3f, 0, 1)), {0, 0, 0}},
                          Case{"drifting sideways", {0, 0, 1}, {0.01f, 0, 0}},
                          Case{"away from it", {0, 0, -1}, {0, 0, 0}}}) {
        enemy::StepProbe probe;
        Vec3 feet(0, 0, 0);
        int blocked = 0;
        for (int i = 0; i < 120; ++i) {
            const bool fresh = enemy::StepBlocked(feet, c.dir, 0.5f, 0.4f, 1);
            ASSERT_EQ(probe.Blocked(feet, c.dir, 0.5f, 0.4f, 1), fresh) << c.what << ", step " << i;
            blocked += fresh;
            if (!fresh) feet += c.dir * 0.08f + c.drift;
        }
        EXPECT_EQ(blocked > 0, c.dir.z > 0) << c.what;
    }
}

// Both probes, the strafe's and the approach's.
TEST_F(StepProbeTest, AHitOnAMovingBodyIsNotKept) {
    enemy::StepProbe probe;
    enemy::StepCorridor corridor;
    struct Case {
        const char* what;
        std::function<bool(const Vec3& feet, const Vec3& dir)> blocked;
    };
    for (const Case& c : {Case{"strafe", [&](const Vec3& f, const Vec3& d) { return probe.Blocked(f, d, 0.5f, 0.4f, 1); }},
                          Case{"approach", [&](const Vec3& f, const Vec3& d) { return corridor.Blocked(f, d, 0.5f, 0.4f, 1); }}}) {
        World::Get().UnloadSceneObjects();
        BuildLevel({});
        SceneObject* door = Wall({0, 1.5f, 1}, {8, 3, 0.5f});
        door->AddComponent<RigidBody>()->isKinematic = true;
        SyncPhysics(world);
        EXPECT_TRUE(c.blocked({0, 0, 0}, {0, 0, 1})) << c.what;
        door->transform().SetPosition({0, 1.5f, 30}); // the door slides away: the way is free
        Tick();
        EXPECT_FALSE(c.blocked({0, 0, 0}, {0, 0, 1})) << c.what;
    }
}

// Walks a body at a target that moves each frame, stepping when the corridor says free and
// checking each answer against a fresh sweep of the body's own size.
TEST_F(StepProbeTest, TheApproachCorridorAgreesWithAFreshSweep) {
    BuildLevel({});
    Wall({0, 1.5f, 6}, {8, 3, 0.5f});   // across the way ahead
    Wall({2.2f, 1.5f, 0}, {0.5f, 3, 4}); // along the side, a little more than a body off
    Wall({-3, 0.2f, 2}, {1, 0.4f, 1});   // low, under the body's sweep
    SyncPhysics(world);
    struct Case {
        const char* what;
        Vec3 feet, target;
        Vec3 targetMove; // each frame
        int steps;
        bool meetsAWall;
    };
    for (const Case& c : {Case{"at a target behind the wall", {0, 0, 0}, {0, 0, 12}, {0.02f, 0, 0}, 150, true},
                          Case{"at a target circling off the side", {0, 0, -4}, {0, 0, 20}, {0.05f, 0, -0.01f}, 150, true},
                          Case{"along the side wall", {1.55f, 0, -3}, {1.55f, 0, 3}, {0, 0, 0.001f}, 120, false},
                          Case{"over the low block", {-3, 0, -2}, {-3, 0, 3.5f}, {0.003f, 0, 0}, 120, false},
                          Case{"away from everything", {0, 0, -2}, {0, 0, -30}, {0.01f, 0, 0.01f}, 150, false}}) {
        enemy::StepCorridor corridor;
        Vec3 feet = c.feet, target = c.target;
        int blocked = 0;
        for (int i = 0; i < c.steps; ++i) {
            const Vec3 dir = enemy::FlatDirection(feet, target);
            for (float distance : {0.48f, 0.5f}) { // frames of two lengths
                const bool fresh = enemy::StepBlocked(feet, dir, distance, 0.4f, 1);
                ASSERT_EQ(corridor.Blocked(feet, dir, distance, 0.4f, 1), fresh) << c.what << ", step " << i;
                blocked += fresh;
                if (!fresh) feet += dir * (distance - 0.4f);
            }
            target += c.targetMove;
        }
        EXPECT_EQ(blocked > 0, c.meetsAWall) << c.what;
    }
}

} // namespace
} // namespace ps::game::test
