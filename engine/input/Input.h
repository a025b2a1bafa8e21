#pragma once
// What the player is pressing, as the shell reports it. The shell feeds events whenever they
// arrive (Feed*); they are applied at the start of the next frame (InputSystem, EarlyUpdate), so
// every frame sees one consistent state and each edge (GetKeyDown, GetKeyUp, a touch's Began and
// Ended) lasts exactly one frame. A press and release that arrive between two frames are spread
// over two frames, so a quick tap is never lost.
//
// Keys by name: "a".."z", "0".."9", "space", "return", "escape", "tab", "backspace", "up",
// "down", "left", "right", "left shift", "right shift", "left ctrl", "right ctrl", "left alt",
// "right alt", "f1".."f12", ... Mouse buttons: 0 left, 1 right, 2 middle. Positions are pixels
// with the origin at the top-left (y down).
//
// Axes: "Horizontal" (a/d, left/right arrows, gamepad left stick x, d-pad), "Vertical" (s/w,
// down/up arrows, left stick y, d-pad), each -1..1 and smoothed by GetAxis (raw: GetAxisRaw);
// "Mouse X", "Mouse Y" (mouse movement this frame, y up), "Mouse ScrollWheel".
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Touch.h"

namespace ps {

class Input {
public:
    // Keys.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    // Mouse. Present once the shell has reported any mouse event (or said so).
    static bool mousePresent();
    static Vec2 mousePosition();
    static Vec2 mouseDelta();
    static Vec2 mouseScrollDelta(); // y > 0: wheel turned away from the player
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Touches, in the order fingers landed. A finger lifted this frame is still listed (Ended).
    static int touchCount();
    static const Touch& GetTouch(int index); // out of range: an empty canceled touch, logged
    static bool touchSupported();
    static void SetTouchSupported(bool supported);
    // The on-screen touch controls (virtual sticks) follow this switch; UI touches do not.
    static bool touchEnabled();
    static void SetTouchEnabled(bool enabled);
    // For a screen with no touch device: the left mouse button also acts as finger 0.
    static bool mouseAsTouch();
    static void SetMouseAsTouch(bool on);

    // Axes.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // Gamepad.
    static bool gamepadConnected();
    static const std::string& gamepadName();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    static bool GetGamepadButton(std::string_view name); // by name, see Gamepad.h
    static bool GetGamepadButtonDown(std::string_view name);
    static bool GetGamepadButtonUp(std::string_view name);
    static Vec2 leftStick(); // dead zone applied; y up
    static Vec2 rightStick();
    static float leftTrigger();
    static float rightTrigger();
    // The left stick, or the d-pad while the stick rests.
    static Vec2 gamepadDirection();
    static void SetStickDeadZone(float deadZone);

    // Feeding, by the shell.
    static void FeedKey(std::string_view name, bool down);
    static void FeedMouseMove(const Vec2& position);
    // Relative movement given by the platform (pointer locked: the position does not move).
    static void FeedMouseMotion(const Vec2& position, const Vec2& delta);
    static void FeedMouseButton(int button, bool down, const Vec2& position);
    static void FeedMouseWheel(const Vec2& delta);
    static void FeedMousePresent(bool present);
    // Began, Moved, Ended or Canceled (Stationary is worked out each frame).
    static void FeedTouch(int fingerId, TouchPhase phase, const Vec2& position);
    static void FeedGamepadConnected(bool connected, std::string name = {});
    static void FeedGamepadButton(GamepadButton button, bool down);
    static void FeedGamepadAxis(GamepadAxis axis, float value);
    // Focus lost: every held key, button and finger is let go (edges next frame).
    static void ReleaseAll();

    // One feed call: what the queue keeps until the next frame, and what the feed observer sees.
    // The observer sees every Feed* call a shell makes (not the ones the feed makes itself), so a
    // recorder can keep them and feed them again in a replay. One observer; an empty function
    // removes it.
    struct FeedRecord {
        enum class Kind { Key, MouseMove, MouseMotion, MouseButton, Wheel, MousePresent, Touch, PadConnect,
                          PadButton, PadAxis, ReleaseAll } kind;
        std::string name; // key name, pad name
        int index = 0;    // mouse button, finger id, pad button or axis
        bool flag = false;
        Vec2 pos{0, 0}, delta{0, 0};
        float value = 0;
        TouchPhase phase = TouchPhase::Began;
    };
    static void SetFeedObserver(std::function<void(const FeedRecord&)> observer);

    // Frame steps: InputSystem calls BeginFrame at the start of each frame.
    static void BeginFrame(float unscaledDelta);
    // Forgets everything, queued events included (tests, a new session).
    static void Reset();
};

} // namespace ps
