// Terrorists and zombies sent at a standing player in a tight bunch end up around him side by
// side, never inside one another, and the zombies still bite; bodies that do stand inside others
// move out.
#include <algorithm>
#include <vector>

#include "engine/content/Resources.h"
#include "game/combat/ObjectPooler.h"
#include "game/enemies/AIBigBoss.h"
#include "game/enemies/AITerroist.h"
#include "game/enemies/EnemyCommon.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

using State = AITerroist::State;

class SpacingTest : public EnemyFixture {};

TEST_F(SpacingTest, ABunchSentAtTheStandingPlayerKeepsABodyApart) {
    struct Case {
        const char* key;
        float standsWithin; // zombies stand round him at 2.2 units, terrorists stop to aim under 15
        bool bites;
        float seconds;      // a terrorist goes hiding after six seconds of aimed fire
    };
    constexpr float kBodyWidth = 0.84f; // the enemies' capsules are 0.42 across the middle
    for (const Case& c : {Case{"Enemy3", 2.5f, true, 8}, Case{"Enemy1", 15, false, 4}}) {
        SCOPED_TRACE(c.key);
        World::Get().UnloadSceneObjects();
        BuildLevel({Item(c.key, 6), Item("BulletEnemy", 40), Item("Blood", 8)});
        controller->hp = 1000000; // he stands through it all
        const Vec3 me = player->transform().position();
        std::vector<AITerroist*> bunch;
        for (int i = 0; i < 6; ++i) {
            SceneObject* o = ObjectPooler::Take(c.key);
            ASSERT_NE(o, nullptr);
            // Twenty units ahead of him, a body's width apart or less: some start inside others.
            o->transform().SetPositionAndRotation({me.x + 0.4f * float(i % 3) - 0.4f, 0, me.z + 20 + 0.3f * float(i / 3)},
                                                 Euler(0, 180, 0));
            o->SetActive(true);
            bunch.push_back(o->GetComponent<AITerroist>());
        }
        SyncPhysics(world);
        const int hpBefore = controller->hp;
        Seconds(c.seconds);
        float closest = 1e9f;
        for (size_t i = 0; i < bunch.size(); ++i) {
            const Vec3 p = bunch[i]->transform().position();
            EXPECT_TRUE(bunch[i]->state == State::ATTACK || bunch[i]->state == State::ATTACKSHOOT)
                << "enemy " << i << " in state " << int(bunch[i]->state) << " at " << enemy::FlatDistance(p, me);
            EXPECT_LT(enemy::FlatDistance(p, me), c.standsWithin) << "enemy " << i;
            for (size_t j = i + 1; j < bunch.size(); ++j)
                closest = std::min(closest, enemy::FlatDistance(p, bunch[j]->transform().position()));
        }
        EXPECT_GT(closest, kBodyWidth * 0.95f);
        if (c.bites) {
            EXPECT_LT(controller->hp, hpBefore);
        }
    }
}


// Bodies found inside others move out even when they stand still: two zombies on one spot (two
// brought in through the same spawn node) step apart, and one inside the boss leaves it, the boss
// keeping its place.
TEST_F(SpacingTest, BodiesOnOneSpotMoveApartAndTheBossDoesNotGiveWay) {
    BuildLevel({Item("Enemy3", 3)});
    const Vec3 me = player->transform().position();
    SceneObject* boss = Resources::Instantiate("Prefabs/Enemies/Boss");
    ASSERT_NE(boss, nullptr);
    const Vec3 bossAt(me.x + 6, 0, me.z + 25);
    boss->transform().SetPositionAndRotation(bossAt, Euler(0, 180, 0));
    boss->GetComponent<AIBigBoss>()->layerMask = 0; // blind: it stands where it is
    boss->SetActive(true);
    struct Standing {
        Vec3 at;
        AITerroist* zombie = nullptr;
    };
    std::vector<Standing> three = {{{me.x - 6, 0, me.z + 25}}, {{me.x - 6, 0, me.z + 25}}, {bossAt + Vec3(0.3f, 0, 0)}};
    for (Standing& s : three) {
        SceneObject* o = ObjectPooler::Take("Enemy3");
        ASSERT_NE(o, nullptr);
        o->transform().SetPositionAndRotation(s.at, Euler(0, 180, 0));
        o->SetActive(true);
        s.zombie = o->GetComponent<AITerroist>();
        s.zombie->state = State::IDLE; // the player is dead: it does nothing of its own
        s.zombie->agent->SetEnabled(false);
    }
    SyncPhysics(world);
    Seconds(1);
    EXPECT_GT(enemy::FlatDistance(three[0].zombie->transform().position(), three[1].zombie->transform().position()), 0.8f);
    EXPECT_GT(enemy::FlatDistance(three[2].zombie->transform().position(), bossAt), 1.2f); // 0.42 and the boss's 0.84
    EXPECT_LT(enemy::FlatDistance(boss->transform().position(), bossAt), 1e-3f);
}

} // namespace
} // namespace ps::game::test
