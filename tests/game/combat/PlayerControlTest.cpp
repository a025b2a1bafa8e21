#include "engine/physics/CharacterMover.h"
#include "game/combat/PlayerControl.h"
#include "tests/game/combat/PlayerFixture.h"

namespace ps::game::test {
namespace {

// The keyboard walker on a character mover (its object at the capsule's centre), apart from the player.
class PlayerControlTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Build();
        walker = world.CreateObject("Walker");
        walker->transform().SetPosition({20, 1.02f, 0});
        walker->AddComponent<CharacterMover>();
        control = walker->AddComponent<PlayerControl>();
        Frame();
    }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(1 / 50.f);
    }
    float Z() const { return walker->transform().position().z; }

    SceneObject* walker = nullptr;
    PlayerControl* control = nullptr;
};

TEST_F(PlayerControlTest, WalksAlongItsForwardAndShiftSpeedsUpOneFrame) {
    EXPECT_EQ(control->walk, 10) << "walk takes the authored speed";
    EXPECT_NE(control->controller.Get(), nullptr);
    Input::FeedKey("w", true);
    Frame(50); // the axis has reached 1
    float a = Z();
    Frame();
    float walkStep = Z() - a;
    EXPECT_NEAR(walkStep, 10 / 50.f, 0.01f);
    Input::FeedKey("left shift", true);
    a = Z();
    Frame();
    EXPECT_NEAR(Z() - a, 15 / 50.f, 0.015f) << "the frame shift goes down";
    a = Z();
    Frame();
    EXPECT_NEAR(Z() - a, walkStep, 0.01f) << "held shift no longer counts";
    Input::FeedKey("w", false);
    Input::FeedKey("left shift", false);
}

TEST_F(PlayerControlTest, IsPulledToTheGroundAheadAndCountsNoGroundAsZero) {
    // Ground three metres down: one frame brings the walker onto it (no gravity involved).
    world.Destroy(world.Find("Floor"));
    SceneObject* low = world.CreateObject("Low");
    low->transform().SetPosition({20, -3.5f, 0});
    low->AddComponent<BoxCollider>()->size = {40, 1, 40};
    Frame(2); // the old floor goes at the end of the first
    EXPECT_NEAR(walker->transform().position().y, -2, 0.05f) << "standing on the low ground";
    // Nothing below at all: the ground counts as height 0, so the walker rises to 0.
    world.Destroy(low);
    Frame(2);
    EXPECT_NEAR(walker->transform().position().y, 0, 0.02f);
}

} // namespace
} // namespace ps::game::test
