#pragma once
// The web build's input: keys from the browser's keyboard events, and the touches and mouse events
// the page sends through the exported functions below, already in the game's screen pixels (the page
// converts client positions with the canvas offset and the device pixel ratio; origin top-left).
// Page touches replace the platform's own touch input; on a screen with no touch the left mouse
// button also acts as finger 0.
#include <functional>

namespace ps {

class WebInput {
public:
    // Starts listening to the keyboard; `hasTouch` says whether the device has a touch screen.
    static void Install(bool hasTouch);
    static void Uninstall();
    // While it returns true for a position, pointer input there is not the game's (an overlay).
    static void SetBlocked(std::function<bool()> blocked);
};

} // namespace ps

extern "C" {
// phase: 0 start, 1 move, 2 end, 3 cancel.
void ps_web_touch(int id, int phase, float x, float y);
// button: 0 left, 1 middle, 2 right (the DOM's numbering); down: 1 pressed, 0 released.
void ps_web_mouse_button(int button, int down, float x, float y);
void ps_web_mouse_move(float x, float y, float dx, float dy);
void ps_web_mouse_wheel(float dx, float dy);
void ps_web_key(const char* name, int down);
void ps_web_blur();
}
