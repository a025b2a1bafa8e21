/*
 * Checks the Input state that game code polls, by feeding it raw events as a platform layer would.
 * Feed calls take effect when the world runs its next frame with InputSystem in it, so each test
 * feeds, runs a frame and then reads. Down and up edges, touch phases and mouse deltas describe
 * one frame and must be read before the next one. Held keys, smoothed axes and fingers still down
 * carry over between frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace ps;

namespace {
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is reached through static calls, so its state outlives a test. Resetting before
        // and after keeps held keys and queued events from leaking into the next one.
        Input::Reset();
        world.AddSystem<InputSystem>();
    }
    void TearDown() override { Input::Reset(); }
    void Frame(float dt = 0.1f) { world.Frame(dt); }
    World world;
};

// Bundles the three answers about a key so that one comparison checks them together: a right
// "held" with a stray edge still fails.
struct KeyEdges {
    bool held, down, up;
    bool operator==(const KeyEdges&) const = default;
};
KeyEdges Key(const char* name) { return {Input::GetKey(name), Input::GetKeyDown(name), Input::GetKeyUp(name)}; }
} // namespace

TEST_F(InputTest, KeyEdgesLastOneFrameEach) {
    Input::FeedKey("space", true);
    EXPECT_EQ(Key("space"), (KeyEdges{false, false, false})) << "applied at the start of the next frame";
    Frame();
    EXPECT_EQ(Key("space"), (KeyEdges{true, true, false}));
    Frame();
    EXPECT_EQ(Key("space"), (KeyEdges{true, false, false}));
    Input::FeedKey("space", true); // key repeat from the platform: no new edge
    Frame();
    EXPECT_EQ(Key("space"), (KeyEdges{true, false, false}));
    Input::FeedKey("space", false);
    Frame();
    EXPECT_EQ(Key("space"), (KeyEdges{false, false, true}));
    Frame();
    EXPECT_EQ(Key("space"), (KeyEdges{false, false, false}));
}

TEST_F(InputTest, TapBetweenTwoFramesIsSpreadOverTwoFrames) {
    Input::FeedKey("left shift", true);
    Input::FeedKey("left shift", false);
    Input::FeedKey("left shift", true);
    // Three changes of one key are queued, and each frame applies one: down, then up, then down
    // again. Applied in a single frame, they would hide the tap from code that polls once per
    // frame.
    Frame();
    EXPECT_EQ(Key("left shift"), (KeyEdges{true, true, false}));
    Frame();
    EXPECT_EQ(Key("left shift"), (KeyEdges{false, false, true}));
    Frame();
    EXPECT_EQ(Key("left shift"), (KeyEdges{true, true, false}));

    Input::FeedMouseButton(0, true, {10, 10});
    Input::FeedMouseButton(0, false, {10, 10});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TouchPhasesFromLandingToRemoval) {
    Input::FeedTouch(3, TouchPhase::Began, {100, 200});
    Input::FeedTouch(3, TouchPhase::Moved, {105, 200}); // same frame: still the landing frame
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(105, 200));
    // The finger moved 5 to the right before the frame, which shows in position but not in the
    // delta: a landing frame reports no movement.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(0, 0));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(3, TouchPhase::Moved, {110, 190});
    Input::FeedTouch(3, TouchPhase::Moved, {120, 180});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (105, 200) by way of (110, 190) to (120, 180): the delta spans the whole frame, 15 and
    // -20, not just the last move.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(15, -20)) << "moves of one frame add up";
    Input::FeedTouch(3, TouchPhase::Ended, {120, 180});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1) << "a lifted finger is listed in the frame it lifts";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, QuickTapAndSeveralFingers) {
    Input::FeedTouch(0, TouchPhase::Began, {10, 10});
    Input::FeedTouch(1, TouchPhase::Began, {500, 10});
    Input::FeedTouch(0, TouchPhase::Ended, {10, 10}); // lifted before the first frame saw it
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 0 is already up, but its Ended waits for the next frame, so that Began is seen first.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // The index is a place in the list and not an identity: once finger 0 is gone, finger 1 moves
    // to index 0. Follow a finger by fingerId.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    LogCapture logs;
    Log::SetQuiet(true);
    // An index past the end logs an error and gives a Canceled touch, so the caller still gets a
    // value.
    EXPECT_EQ(Input::GetTouch(5).phase, TouchPhase::Canceled);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "out of range"));
    Log::SetQuiet(false);
}

TEST_F(InputTest, AxesSmoothedAndRaw) {
    Input::FeedKey("d", true);
    Frame(0.1f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // The axis climbs by 3 per second, so 0.1 s gives 0.3. The next half second would bring it to
    // 1.8, and it is held at 1.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.3f, 1e-5f);
    Frame(0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    // Reversing snaps through zero before heading the other way.
    Input::FeedKey("d", false);
    Input::FeedKey("left", true);
    Frame(0.1f);
    // The change from 1 starts again at 0 and then moves 0.3 to the left. Without the snap it
    // would still read 0.7 to the right.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.3f, 1e-5f);
    Input::FeedKey("left", false);
    Frame(0.05f);
    // The fall to rest also runs at 3 per second: -0.3 + 0.05 * 3 = -0.15.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.15f, 1e-5f) << "back to rest by gravity";
    // Both directions held cancel out.
    Input::FeedKey("w", true);
    Input::FeedKey("s", true);
    Frame();
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);

    // The first position gets a frame of its own, so the movement measured next runs between two
    // known points.
    Input::FeedMouseMove({100, 100});
    Frame();
    Input::FeedMouseMove({120, 90});
    Frame();
    // Movement is scaled by 0.1: 20 to the right gives 2. The y value drops from 100 to 90, and
    // the sign is turned to give +1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 1.0f) << "moving up is positive";
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

    LogCapture logs;
    Log::SetQuiet(true);
    EXPECT_EQ(Input::GetAxis("Horizontall"), 0.0f);
    EXPECT_FALSE(Input::GetKey("spacebar"));
    EXPECT_FALSE(Input::GetKey("spacebar"));
    // Three lookups fail, but "spacebar" fails twice and is logged once, which leaves two errors.
    EXPECT_EQ(logs.Count(LogLevel::Error), 2) << "each unknown name is reported once";
    Log::SetQuiet(false);
}

TEST_F(InputTest, GamepadSticksButtonsAndDirection) {
    Input::FeedGamepadConnected(true, "pad");
    Input::FeedGamepadAxis(GamepadAxis::LeftX, 0.1f); // inside the dead zone
    Input::FeedGamepadButton(GamepadButton::DpadUp, true);
    Input::FeedGamepadAxis(GamepadAxis::RightTrigger, 0.8f);
    Input::FeedGamepadButton(GamepadButton::B, true);
    Frame();
    EXPECT_TRUE(Input::gamepadConnected());
    EXPECT_EQ(Input::leftStick(), Vec2(0, 0));
    EXPECT_EQ(Input::gamepadDirection(), Vec2(0, 1)) << "the d-pad while the stick rests";
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.0f);
    // A trigger is fed as an axis, yet pulled to 0.8 it also answers as a button under its own
    // name.
    EXPECT_TRUE(Input::GetGamepadButtonDown("right trigger"));
    EXPECT_TRUE(Input::GetGamepadButton("b"));
    Input::FeedGamepadAxis(GamepadAxis::LeftX, -0.6f);
    Input::FeedGamepadAxis(GamepadAxis::LeftY, 0.8f);
    Frame();
    // The d-pad is still held up, but a stick outside its dead zone takes over. The pair has
    // length 1 and comes back unchanged.
    EXPECT_EQ(Input::gamepadDirection(), Vec2(-0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.6f) << "analog, not smoothed";
    Input::FeedGamepadConnected(false);
    Frame();
    EXPECT_FALSE(Input::GetGamepadButton("b"));
    EXPECT_TRUE(Input::GetGamepadButtonUp("b")) << "unplugging lets go of held buttons";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
}

TEST_F(InputTest, MouseAsFingerZero) {
    Input::SetMouseAsTouch(true);
    Input::FeedMouseButton(0, true, {50, 60});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetTouch(0).fromMouse);
    Input::FeedMouseMove({70, 60});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
    Input::FeedMouseMove({80, 60});
    Input::FeedMouseButton(0, false, {80, 60});
    Frame();
    // The move and the release fall in the same frame, and the finger reports Ended, not Moved.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::FeedMouseMove({90, 60}); // not pressed: no finger
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
    Input::FeedKey("w", true);
    Input::FeedMouseButton(1, true, {1, 1});
    Input::FeedTouch(2, TouchPhase::Began, {5, 5});
    Frame();
    Input::ReleaseAll();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("w"));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    ASSERT_EQ(Input::touchCount(), 1);
    // Canceled instead of Ended lets a game tell a forced release from a finger that was really
    // lifted. The touch stays listed for this one frame.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::anyKey());
}
