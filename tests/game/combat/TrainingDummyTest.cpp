// The firing range's dummy: what a hit costs it, when it falls and stands up, and the number it
// floats for every hit.
#include "engine/render/Camera.h"
#include "game/combat/TextEffect.h"
#include "game/combat/TrainingDummy.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

// Every test gets one dummy with 300 health that lies for 3 s after a fall, and a pool of floating
// numbers for its hits to draw from.
class TrainingDummyTest : public PoolFixture {
protected:
    // The pool and the canvas panel exist before the dummy does, and its health and standUpTime
    // are set before the first Tick, so its first update already works with the test's values.
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        camera->AddComponent<Camera>();
        world.CreateObject("HPEnemy", world.Find("Canvas/Panel"))->AddComponent<LayoutRect>();
        MakePool({Item("TextEffect", 2, true)});
        SceneObject* o = world.CreateObject("Dummy");
        o->SetTag("Enemy");
        o->transform().SetPosition({0, 0, 6});
        world.CreateObject("Figure", o);
        dummy = o->AddComponent<TrainingDummy>();
        dummy->health = 300;
        dummy->standUpTime = 3;
        Tick();
    }
    // Pooled numbers stay in the world when switched off, so only those active in the hierarchy
    // count as shown.
    std::vector<std::string> Numbers() {
        std::vector<std::string> out;
        for (SceneObject* o : world.FindAllWithTag("TextEffect"))
            if (o->activeInHierarchy()) out.push_back(o->GetComponent<TextEffect>()->text->text);
        return out;
    }
    TrainingDummy* dummy = nullptr;
};

TEST_F(TrainingDummyTest, FallsWhenItsHealthIsGoneAndStandsUpWithAllOfIt) {
    struct Case {
        const char* what;
        std::vector<int> hits;
        int hp;
        bool down;
        int numbers;
    } cases[] = {
        {"two rifle hits", {40, 40}, 220, false, 2},
        {"a knife strike", {300}, 300, true, 1},
        {"more than it has", {250, 400}, 300, true, 2},
        {"nothing and less than nothing", {0, -50}, 300, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tick(300); // 6 s: the last case's dummy is up again and its numbers are gone
        // All hits of a row go out within one tick. In the third row 250 leaves 50, then 400 takes
        // more than is left: the dummy is down, yet both hits float a number.
        for (int h : c.hits) CombatMessages::damage.Send(*dummy->owner(), h);
        Tick();
        EXPECT_EQ(dummy->down, c.down);
        // The hp column is compared only for a dummy left standing, as with 300 - 40 - 40 = 220.
        if (!c.down) {
            EXPECT_EQ(dummy->hp, c.hp);
        }
        EXPECT_EQ(int(Numbers().size()), c.numbers);
        // The row without numbers must skip this, as index 0 of an empty list is out of range.
        if (c.numbers) {
            EXPECT_EQ(Numbers()[0], "-" + std::to_string(c.hits[0]));
        }
    }
}

TEST_F(TrainingDummyTest, HitsWhileItLiesCountNotAgainstTheNextStand) {
    SceneObject* figure = dummy->owner()->Find("Figure");
    CombatMessages::damage.Send(*dummy->owner(), 300);
    Tick(30); // 0.6 s
    EXPECT_NEAR(dummy->tilt(), TrainingDummy::kDownAngle, 0.01f);
    EXPECT_LT(figure->transform().up().y, 0.2f) << "it lies on its back";
    EXPECT_GT(figure->transform().up().z, 0.9f) << "away from the side its face looks to (-z)";
    // This hit finds the dummy already down: taken grows to 300 + 200 = 500, falls stays at 1, and
    // the next stand still begins with 300 rather than 100.
    CombatMessages::damage.Send(*dummy->owner(), 200);
    EXPECT_EQ(dummy->falls, 1);
    EXPECT_EQ(dummy->taken, 500) << "every hit is counted and shown";
    Tick(180); // 3.6 s: past its three seconds on the floor
    EXPECT_FALSE(dummy->down);
    EXPECT_EQ(dummy->hp, 300);
    Tick(60);
    EXPECT_NEAR(dummy->tilt(), 0, 0.01f);
    EXPECT_NEAR(figure->transform().up().y, 1, 1e-4f);
}

} // namespace
} // namespace ps::game::test
