/*
 * Tests how a second stick turns the player and the camera. The fixture puts one CNMouseLook for
 * yaw on the player and one for pitch on the camera, both reading the same ShootStick, and each
 * tick turns them by one frame. Recoil and sensitivity are statics shared by the look components,
 * so a test that changes them affects both. The last two tests call static functions and need no
 * world.
 */
#include "engine/platform/SaveStore.h"
#include "game/input/VariableJoystickShoot.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"
#include "tests/game/combat/PlayerFixture.h"

namespace ps::game::test {
namespace {

// Writes the stick's protected input directly, so a test can hold an exact deflection without
// touch events.
class ShootStick : public VariableJoystickShoot {
public:
    void Set(const Vec2& v) { input_ = v; }
};

class CNMouseLookTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Build comes first because the stick hangs under its canvas and the looks go on its
        // player and camera. The stick exists and is tagged before the looks are added, so they
        // can find it. The pitch look gets no target, which the first test relies on.
        Build();
        SceneObject* shoot = world.CreateObject("Shoot", world.Find("Canvas/Panel"));
        shoot->SetTag("Shoot");
        shoot->AddComponent<LayoutRect>();
        look = shoot->AddComponent<ShootStick>();
        yaw = player->AddComponent<CNMouseLook>();
        yaw->axes = RotationAxes::MouseX;
        yaw->targetTrans = player;
        pitch = camera->AddComponent<CNMouseLook>();
        pitch->axes = RotationAxes::MouseY;
        Tick();
    }
    float Yaw() const { return DeltaAngle(0, player->transform().eulerAngles().y); }
    // Degrees above the horizon of the camera's view.
    float Pitch() const { return glm::degrees(std::asin(camera->transform().forward().y)); }

    ShootStick* look = nullptr;
    CNMouseLook* yaw = nullptr;
    CNMouseLook* pitch = nullptr;
};

TEST_F(CNMouseLookTest, FindsItsStickAndCameraOnFirstActivation) {
    EXPECT_EQ(yaw->joystick.Get(), look);
    EXPECT_EQ(pitch->mainCam.Get(), camera);
    EXPECT_EQ(pitch->targetTrans.Get(), camera) << "an empty target is the camera";
    EXPECT_EQ(yaw->targetTrans.Get(), player);
}

TEST_F(CNMouseLookTest, YawIsUnclampedPitchIsClampedAndRecoilLiftsTheView) {
    look->Set({1, 1}); // degrees per frame
    Tick(30);
    EXPECT_NEAR(yaw->currentRotationX, 30, 1e-3f);
    EXPECT_NEAR(Yaw(), 30, 0.01f) << "right on the stick turns right";
    EXPECT_NEAR(pitch->currentRotationY, 30, 1e-3f);
    EXPECT_NEAR(Pitch(), 30, 0.01f) << "up on the stick looks up";
    Tick(70);
    EXPECT_NEAR(yaw->currentRotationX, 100, 1e-3f) << "yaw keeps turning";
    // 100 frames at 1 degree would give 100, as the yaw shows, but the pitch is held at 60.
    EXPECT_NEAR(pitch->currentRotationY, 60, 1e-3f) << "pitch stops at its limit";

    look->Set({0, 0});
    pitch->currentRotationY = 0;
    CNMouseLook::fireRateValue = 3;
    Tick();
    EXPECT_NEAR(Pitch(), 3, 0.01f) << "recoil lifts the view on top of the pitch";
    EXPECT_NEAR(pitch->currentRotationY, 0, 1e-5f) << "without changing the pitch itself";
}

TEST_F(CNMouseLookTest, BothAxesModeClampsYawToo) {
    pitch->axes = RotationAxes::MouseXAndY;
    pitch->maximumX = 45;
    look->Set({2, -1});
    Tick(40);
    // 40 frames at 2 degrees would be 80, so the yaw stops at the new maximum of 45, while the
    // pitch of -40 is within its limits.
    EXPECT_NEAR(pitch->rotationX, 45, 1e-3f);
    EXPECT_NEAR(pitch->rotationY, -40, 1e-3f);
}

// The look sensitivity (the classic menu's slider, saved as "sensitivy") scales every turn source the
// stick carries: 0.5 is the authored speed, 1.0 twice as fast, 0.25 half; a damaged value still turns.
TEST_F(CNMouseLookTest, SensitivityScalesTheTurnRate) {
    // At 0.5 a full tilt turns 1 degree per frame. The damaged -3 turns 0.1 degree per frame, as a
    // sensitivity of 0.05 would, so the view neither freezes nor reverses.
    struct Case {
        float sensitivity, degreesIn10Frames;
    } cases[] = {{0.5f, 10}, {1.0f, 20}, {0.25f, 5}, {-3.0f, 1}};
    for (const Case& c : cases) {
        Static::sensitivity = c.sensitivity;
        yaw->currentRotationX = 0;
        look->Set({1, 0});
        Tick(10);
        look->Set({0, 0});
        EXPECT_NEAR(yaw->currentRotationX, c.degreesIn10Frames, 1e-3f) << "sensitivity " << c.sensitivity;
    }
}

TEST_F(CNMouseLookTest, TheSavedSensitivityHoldsInTheNextLevel) {
    SaveStore::Current().SetFloat(SaveKeys::kSensitivity, 1.0f);
    Static::sensitivity = 0.5f;
    // A new look component plays the next level: on activation it must replace the static 0.5 with
    // the saved 1.0.
    CNMouseLook* fresh = world.CreateObject("Look2")->AddComponent<CNMouseLook>();
    fresh->axes = RotationAxes::MouseX;
    fresh->targetTrans = player;
    Tick();
    EXPECT_FLOAT_EQ(Static::sensitivity, 1.0f);
}

TEST(ClampAngle, WrapsOnceThenClamps) {
    // At most one turn is added or taken before clamping: -400 becomes -40, 365 becomes 5, and
    // -720 becomes -360, not 0.
    struct Case {
        float in, min, max, out;
    } cases[] = {{10, -60, 60, 10}, {-400, -60, 60, -40}, {400, -60, 60, 40},
                 {70, -60, 60, 60}, {-720, -360, 360, -360}, {365, 0, 360, 5}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CNMouseLook::ClampAngle(c.in, c.min, c.max), c.out) << c.in;
}

TEST(RecoilDecay, SettlesJustAtOrBelowZeroUntilTheNextShot) {
    const float dt = 1 / 60.f;
    CNMouseLook::fireRateValue = 1.2f; // one pistol shot sets it
    int frames = 0;
    while (CNMouseLook::fireRateValue > 0 && frames < 1000) {
        CNMouseLook::DecayFireRate(10.1f, dt);
        ++frames;
    }
    // Each frame takes 10.1/60 = 0.168, so 1.2 needs 8 frames and ends near -0.147, less than one
    // step below zero.
    EXPECT_EQ(frames, 8);
    EXPECT_LE(CNMouseLook::fireRateValue, 0);
    EXPECT_GT(CNMouseLook::fireRateValue, -10.1f * dt);
    float settled = CNMouseLook::fireRateValue;
    CNMouseLook::DecayFireRate(10.1f, dt);
    EXPECT_EQ(CNMouseLook::fireRateValue, settled) << "no further decay at or below zero";
    // The value is static, so it is cleared for the tests that follow.
    CNMouseLook::fireRateValue = 0;
}

} // namespace
} // namespace ps::game::test
