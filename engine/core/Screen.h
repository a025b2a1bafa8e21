#pragma once
// The screen the game draws to, in pixels (origin top-left, y down). Set by the shell; tests
// set it directly.

namespace ps {

struct SafeArea {
    float left = 0, top = 0, right = 0, bottom = 0; // insets in pixels
};

class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    static float dpi();
    static void SetDpi(float dpi);
    static float aspect() { return height() > 0 ? float(width()) / float(height()) : 1.0f; }
};

} // namespace ps
