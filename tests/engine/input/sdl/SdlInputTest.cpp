/*
 * Checks how SdlInput turns SDL events into Input state. A test builds an SDL_Event by hand,
 * passes it to HandleEvent, runs a world frame so that InputSystem applies what was fed, and then
 * reads Input. No window or device is opened, so the adapter's own rules are what is tested:
 * names, scaling, finger numbers and which events it drops.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInput.h"

using namespace ps;

namespace {
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        world.AddSystem<InputSystem>();
        // SDL gives finger positions as fractions from 0 to 1. With this area, (0.5, 0.5) becomes
        // (500, 250); the unequal sides would expose swapped axes.
        sdl.SetTouchArea(1000, 500);
    }
    void TearDown() override { Input::Reset(); }
    // Device 1 stands for an ordinary touch device by default. A test passes SDL_MOUSE_TOUCHID to
    // imitate the fingers SDL makes up from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    World world;
    SdlInput sdl;
};
} // namespace

TEST_F(SdlInputTest, KeyNames) {
    // The main Return key and the keypad's Enter have separate names, so a game can tell them
    // apart.
    struct Case {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_a, "a"},         {SDLK_SPACE, "space"},   {SDLK_LSHIFT, "left shift"}, {SDLK_ESCAPE, "escape"},
                 {SDLK_F3, "f3"},       {SDLK_F9, "f9"},         {SDLK_UP, "up"},              {SDLK_LEFT, "left"},
                 {SDLK_RETURN, "return"}, {SDLK_KP_ENTER, "enter"}, {SDLK_KP_1, "[1]"},        {SDLK_LCTRL, "left ctrl"}};
    for (const Case& c : cases) EXPECT_EQ(SdlInput::KeyName(c.key), c.name);
}

TEST_F(SdlInputTest, KeysWithoutRepeats) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_w;
    sdl.HandleEvent(e);
    world.Frame(0.016f);
    EXPECT_TRUE(Input::GetKeyDown("w"));
    // A repeat and the release arrive before the same frame. The repeat must not delay the
    // release, which has to show in that frame.
    e.key.repeat = 1;
    sdl.HandleEvent(e);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    sdl.HandleEvent(e);
    world.Frame(0.016f);
    EXPECT_TRUE(Input::GetKeyUp("w"));
}

TEST_F(SdlInputTest, FingersScaledAndNumberedMouseCopiesDropped) {
    sdl.HandleEvent(Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f));
    sdl.HandleEvent(Finger(SDL_FINGERDOWN, 7002, 0.1f, 0.2f));
    // SDL's mouse copy of a finger, and SDL's finger copy of the mouse: both ignored.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.button = SDL_BUTTON_LEFT;
    sdl.HandleEvent(m);
    sdl.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.9f, 0.9f, SDL_MOUSE_TOUCHID));
    world.Frame(0.016f);
    ASSERT_EQ(Input::touchCount(), 2);
    // SDL's ids can be any number, so fingers are numbered from 0 in the order they land: 7001
    // becomes 0 and 7002 becomes 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(500, 250));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(100, 100));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    sdl.HandleEvent(Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
    // Finger 7001 is reported as Ended in this frame and is gone from the list in the next, where
    // 7003 appears under the number it gave up.
    world.Frame(0.016f);
    sdl.HandleEvent(Finger(SDL_FINGERDOWN, 7003, 0.3f, 0.3f)); // takes the freed number 0
    sdl.HandleEvent(Finger(SDL_FINGERMOTION, 7002, 0.2f, 0.2f));
    world.Frame(0.016f);
    ASSERT_EQ(Input::touchCount(), 2);
    // The list keeps the older finger first, so a reused number 0 stands after number 1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, MouseWheelAndFocusLoss) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3, while Input calls it 1, so the adapter has to translate and
    // not just subtract one.
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 40;
    e.button.y = 30;
    sdl.HandleEvent(e);
    SDL_Event w{};
    w.type = SDL_MOUSEWHEEL;
    w.wheel.y = 1;
    w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    sdl.HandleEvent(w);
    world.Frame(0.016f);
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::mousePosition(), Vec2(40, 30));
    // A flipped wheel reports its values with the opposite sign, so the 1 is turned back into -1.
    EXPECT_EQ(Input::mouseScrollDelta().y, -1.0f);
    SDL_Event f{};
    f.type = SDL_WINDOWEVENT;
    f.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    sdl.HandleEvent(f);
    world.Frame(0.016f);
    // No button-up event was sent: losing the focus is what lets go of the button, as its real
    // release may go to another window.
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(SdlInputTest, ControllerEventsNeedAnOpenController) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = 0;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    sdl.HandleEvent(e);
    world.Frame(0.016f);
    // The event names controller 0, but none was opened through sdl, so the press is dropped.
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::A));
    EXPECT_FALSE(sdl.Rumble(1, 1, 100)) << "no pad, no rumble";
}
