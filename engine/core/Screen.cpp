/*
 * Keeps one process-wide size and dpi; SetSize raises zero or negative sides to 1, so width and
 * height stay positive.
 */
#include "engine/core/Screen.h"

namespace ps {
namespace {
int g_width = 1280;
int g_height = 720;
float g_dpi = 96;
} // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
    g_width = w > 0 ? w : 1;
    g_height = h > 0 ? h : 1;
}
float Screen::dpi() { return g_dpi; }
void Screen::SetDpi(float dpi) { g_dpi = dpi; }

} // namespace ps
