/*
 * Checks two moving effects frame by frame: a pooled text that rises on the screen for a set time,
 * and an object that swings around its starting point. The fixture builds the player's world,
 * gives its camera a Camera, adds the HPEnemy rect and then pools two texts. Show fills in a
 * pooled copy and activates it; the tests then step 0.02 s frames and read position, scale and
 * active state.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "game/combat/TextEffect.h"
#include "game/combat/WiggleEffect.h"
#include "tests/game/combat/PoolFixture.h"

namespace ps::game::test {
namespace {

class FloatingEffectsTest : public PoolFixture {
protected:
    void SetUp() override {
        PoolFixture::SetUp();
        Build();
        camera->AddComponent<Camera>();
        SceneObject* hp = world.CreateObject("HPEnemy", world.Find("Canvas/Panel"));
        auto* r = hp->AddComponent<LayoutRect>();
        r->anchorMin = {0, 0};
        r->anchorMax = {1, 1};
        r->sizeDelta = {0, 0};
        MakePool({Item("TextEffect", 2)});
        Tick();
    }
    TextEffect* Show(const Vec3& anchor, float seconds) {
        SceneObject* o = ObjectPooler::Take("TextEffect");
        auto* t = o->GetComponent<TextEffect>();
        // The fields are set while the copy is still inactive because activation uses them: the
        // first test reads vy as 3.6 / 2.2 straight after Show, with no frame in between.
        t->pos3D = anchor;
        t->SetText("+500 HP");
        t->timeShowText = seconds;
        o->SetActive(true);
        return t;
    }
};

TEST_F(FloatingEffectsTest, AFloatingTextRisesShrinksWithDistanceAndEnds) {
    // The camera at (0, 1.7, 0) looks along +z.
    TextEffect* t = Show({0, -2, 10}, 2.2f);
    EXPECT_EQ(t->transform().parent()->gameObject()->name(), "HPEnemy");
    EXPECT_FLOAT_EQ(t->vy, 3.6f / 2.2f);
    Tick();
    ASSERT_TRUE(t->text->enabled());
    float y0 = t->transform().position().y;
    EXPECT_NEAR(t->transform().localScale().x, 1, 0.05f) << "10 units away: scale 1";
    Tick(50);
    EXPECT_LT(t->transform().position().y, y0) << "rises on the screen (y grows downward)";
    Tick(60); // past 2.2 s
    EXPECT_FALSE(t->owner()->activeSelf());
}

TEST_F(FloatingEffectsTest, ATextBehindTheCameraStaysHiddenButKeepsItsTimer) {
    TextEffect* t = Show({0, -2, -10}, 1.2f);
    Tick();
    EXPECT_FALSE(t->text->enabled());
    // 31 frames have run by the next check, 0.62 s of the 1.2 s; the 35 after it bring the total
    // to 1.32 s.
    Tick(30);
    EXPECT_TRUE(t->owner()->activeSelf());
    Tick(35);
    EXPECT_FALSE(t->owner()->activeSelf());
}

TEST_F(FloatingEffectsTest, AWiggleMovesOutAndBackAndStandsStillWithoutSpeed) {
    struct Case {
        float speed;
        bool moves;
    } cases[] = {{0.5f, true}, {0, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        SceneObject* o = world.CreateObject("Pickup");
        o->transform().SetPosition({5, 1, 5});
        auto* w = o->AddComponent<WiggleEffect>();
        w->speed = c.speed;
        w->distance = {0, 0.5f, 0};
        float furthest = 0;
        for (int i = 0; i < 40; ++i) {
            Tick();
            Vec3 p = o->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
            EXPECT_NEAR(p.x, 5, 1e-4f);
            EXPECT_LE(std::abs(p.y - 1), 0.5f + 1e-4f);
            furthest = std::max(furthest, std::abs(p.y - 1));
        }
        // The limits above would also hold for an object that never moves, so this check separates
        // the cases: with speed 0 or -1 the height must stay exactly 1.
        EXPECT_EQ(furthest > 0, c.moves);
        world.Destroy(o);
    }
}

} // namespace
} // namespace ps::game::test
