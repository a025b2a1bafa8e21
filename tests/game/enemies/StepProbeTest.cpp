// The strafe's cached wall check answers like a fresh sweep at every step: walking up to a wall,
// sliding off the line; and what it met on a moving body is swept again.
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

TEST_F(StepProbeTest, AHitOnAMovingBodyIsNotKept) {
    BuildLevel({});
    SceneObject* door = Wall({0, 1.5f, 1}, {8, 3, 0.5f});
    door->AddComponent<RigidBody>()->isKinematic = true;
    SyncPhysics(world);
    enemy::StepProbe probe;
    EXPECT_TRUE(probe.Blocked({0, 0, 0}, {0, 0, 1}, 0.5f, 0.4f, 1));
    door->transform().SetPosition({0, 1.5f, 30}); // the door slides away: the way is free
    Tick();
    EXPECT_FALSE(probe.Blocked({0, 0, 0}, {0, 0, 1}, 0.5f, 0.4f, 1));
}

} // namespace
} // namespace ps::game::test
