#pragma once
// One finger on the screen, in pixels (origin top-left, y down).
#include <cstdint>

#include "engine/core/Math.h"

namespace ps {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

const char* ToString(TouchPhase phase);

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 rawPosition{0, 0};   // where the finger first landed
    Vec2 deltaPosition{0, 0}; // movement since the last frame
    float deltaTime = 0;      // seconds since the touch last changed
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 1;
    float pressure = 1;
    bool fromMouse = false; // made from the left mouse button
};

} // namespace ps
