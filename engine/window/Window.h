#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context (OpenGL ES 3.0 where core
// is not offered), vsync, event pumping and read-back of the frame to PNG. With
// SDL_VIDEODRIVER=offscreen it renders without any display (EGL), for tests and screenshots.
//
//     auto window = Window::Open("Pocket Strike", 1280, 720);
//     while (running) {
//         window->PollEvents([&](const SDL_Event& e) { ... });
//         world.Frame(dt); renderer.Render(world, ui);
//         window->Swap();
//     }
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/window/FrameThrottle.h"

struct SDL_Window;
union SDL_Event;

namespace ps {

class Window {
public:
    // Null (and logged) when no window or context can be made.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool fullscreen = false,
                                        bool resizable = true);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to `handler`; returns how many there were.
    int PollEvents(const std::function<void(const SDL_Event&)>& handler);
    // Presents the frame (after saving a requested screenshot from it), then waits until the GPU
    // is at most one frame behind (see FrameThrottle).
    void Swap();
    // False when the driver refuses (the frames are then not paced by the display).
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; } // what the last SetVsync obtained

    int width() const;  // window size in screen units
    int height() const;
    // Size of the GL drawable in pixels (larger than the window on high-density screens).
    void DrawableSize(int& width, int& height) const;
    bool isEs() const { return es_; } // the context is OpenGL ES
    void SetTitle(const std::string& title);

    // Reads the frame being drawn (call after rendering, before Swap): RGBA, top row first.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // Writes the frame being drawn to a PNG now (after rendering, before Swap).
    bool SaveScreenshot(const std::string& path) const;
    // Saves the next frame right before it is presented (for callers outside the draw loop).
    void RequestScreenshot(const std::string& path) { pendingShot_ = path; }

    SDL_Window* sdl() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
    bool vsync_ = false;
    std::string pendingShot_;
    FrameThrottle throttle_{1};
};

} // namespace ps
