// The zombie's bite (from its chest, through a wall within reach, never when it faces the player
// more than four degrees off) and the score its death pays, in both languages.
#include "game/combat/ObjectPooler.h"
#include "game/combat/TextEffect.h"
#include "game/enemies/AIZombie.h"
#include "game/enemies/EnemyCommon.h"
#include "game/ui/LanguageManager.h"
#include "tests/game/enemies/EnemyFixture.h"

namespace ps::game::test {
namespace {

using State = AITerroist::State;

class ZombieTest : public EnemyFixture {
protected:
    AIZombie* Take(const Vec3& at, float yaw) {
        SceneObject* o = ObjectPooler::Take("Enemy3");
        if (!o) return nullptr;
        o->transform().SetPositionAndRotation(at, Euler(0, yaw, 0));
        o->SetActive(true);
        SyncPhysics(world);
        return o->GetComponent<AIZombie>();
    }
};

TEST_F(ZombieTest, ABiteFromTheFrontLeaves780Of800) {
    BuildLevel();
    AIZombie* z = Take({0, 0, 1.8f}, 180); // facing the player, 1.8 units in front of him
    ASSERT_NE(z, nullptr);
    z->StartRoutine(z->Shoot());
    EXPECT_EQ(PlayerHP(), 780);
    EXPECT_EQ(Label(CNController::textHP), "780/800");
    EXPECT_EQ(ActiveWithTag("Blood"), 1);
}

TEST_F(ZombieTest, ABiteThatMeetsAWallWithinReachStillHurts) {
    BuildLevel();
    Wall({0, 1.5f, 3}, {4, 3, 0.5f});
    AIZombie* z = Take({0, 0, 4.5f}, 180); // the wall is 1.5 units ahead, the player 4.5
    ASSERT_NE(z, nullptr);
    z->state = State::IDLE; // bites only when told, and stands where it is
    z->agent->SetEnabled(false);
    EXPECT_EQ(PlayerHP(), 800);
    z->StartRoutine(z->Shoot());
    EXPECT_EQ(PlayerHP(), 780);
    // Nothing within reach: no bite.
    z->transform().SetRotation(Euler(0, 0, 0));
    SyncPhysics(world);
    Seconds(1);
    z->StartRoutine(z->Shoot());
    EXPECT_EQ(PlayerHP(), 780);
}

TEST_F(ZombieTest, AZombieTurnsTowardThePlayerBeforeItBites) {
    struct Case {
        float off; // degrees between its facing and the player
        bool bitesAtOnce;
    };
    for (const Case& c : {Case{3, true}, Case{5, false}, Case{30, false}}) {
        SCOPED_TRACE(c.off);
        World::Get().UnloadSceneObjects();
        BuildLevel();
        AIZombie* z = Take({0, 0, 1.5f}, 180 + c.off); // close enough to stand and turn
        ASSERT_NE(z, nullptr);
        z->state = State::ATTACKSHOOT;
        Tick();
        EXPECT_EQ(z->isAttacking, c.bitesAtOnce);
        EXPECT_EQ(PlayerHP(), c.bitesAtOnce ? 780 : 800);
        EXPECT_LT(enemy::FacingAngle(z->transform(), player->transform().position()), 0.5f); // it turned
    }
}

TEST_F(ZombieTest, AKillPaysFiftyPointsWithAFloatingText) {
    struct Case {
        Language language;
        const char* text;
        const char* score;
    };
    for (const Case& c : {Case{Language::English, "+50 point", "Score : 50"}, Case{Language::Chinese, "+50 分数", "分数：50"}}) {
        World::Get().UnloadSceneObjects();
        GameSession::Reset();
        BuildLevel();
        LanguageManager::mLanguage = c.language;
        AIZombie* z = Take({0, 0, 20}, 180);
        ASSERT_NE(z, nullptr);
        z->damage(100000);
        EXPECT_EQ(Static::score, 50);
        EXPECT_EQ(Label(CNController::textScore), c.score);
        std::string shown;
        for (SceneObject* o : world.FindAllWithTag("TextEffect"))
            if (TextEffect* te = o->GetComponent<TextEffect>(); te && o->activeInHierarchy() && te->text) shown = te->text->text;
        EXPECT_EQ(shown, c.text);
    }
}

TEST_F(ZombieTest, HitPointsGrowOnCreationAndOnEachActivation) {
    Static::level = 2;
    BuildLevel({Item("Enemy3", 1)});
    AIZombie* z = Take({0, 0, 20}, 180);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->hhp, 200 + 30 * 2);
    z->owner()->SetActive(false);
    z = Take({0, 0, 20}, 180);
    EXPECT_EQ(z->hhp, 200 + 30 * 2 + 20 * 2);
}

} // namespace
} // namespace ps::game::test
