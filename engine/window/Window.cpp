/*
 * Opens an SDL window with a GL context and carries each drawn frame from the back buffer to the
 * screen or into a PNG. Open leaves the new context current, and the read-back, the swap and the
 * throttle all rely on that. Swap sets the order at the end of a frame: pending screenshot,
 * present, fence. Both read-backs take the back buffer, whose contents are undefined once it has
 * been swapped, so they belong between rendering and Swap.
 */
#include "engine/window/Window.h"

#include <memory>

#include <epoxy/gl.h>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/window/PngWriter.h"

namespace ps {
namespace {

// Asks for a context of the given kind; null when the driver refuses.
SDL_GLContext TryContext(SDL_Window* w, bool es) {
    // These attributes are global SDL state read by the next context creation, so they must be set
    // before SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    return SDL_GL_CreateContext(w);
}

} // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool fullscreen,
                                     bool resizable) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (resizable) flags |= SDL_WINDOW_RESIZABLE;

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<Window> win(new Window);
    // Core 3.3 first; ES 3.0 (same shaders with another #version line) where core is missing.
    for (bool es : {false, true}) {
        // Clears the profile and version the previous pass asked for. The buffer sizes are set
        // before SDL_CreateWindow because the window's pixel format is chosen there, which is also
        // why each pass makes a new window.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        win->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        flags);
        if (!win->window_) {
            Log::Error(std::string("cannot open a window: ") + SDL_GetError());
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        win->context_ = TryContext(win->window_, es);
        if (win->context_) {
            win->es_ = es;
            break;
        }
        // The error text is read before the window is destroyed, as later SDL calls may replace
        // it.
        Log::Warning(std::string(es ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(win->window_);
        win->window_ = nullptr;
    }
    if (!win->context_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Both the swap interval and glGetString act on the current context, so this comes before
    // them. A refused vsync is only logged; the window is still usable.
    SDL_GL_MakeCurrent(win->window_, win->context_);
    if (!win->SetVsync(true)) Log::Info(std::string("no vsync on this driver: ") + SDL_GetError());
    Log::Info(std::string("GL context: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return win;
}

Window::~Window() {
    // The fences need a live context to be deleted. The throttle_ member is destroyed only after
    // this body, when the context is gone; by then its queue is empty and its own Reset makes no
    // GL call.
    if (context_) throttle_.Reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Drains the queue even with an empty handler; the events are then counted and dropped.
int Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    int n = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        ++n;
        if (handler) handler(e);
    }
    return n;
}

void Window::Swap() {
    // The path is cleared whether or not the save worked, so a failed screenshot is logged once
    // and not tried again every frame.
    if (!pendingShot_.empty()) {
        SaveScreenshot(pendingShot_);
        pendingShot_.clear();
    }
    SDL_GL_SwapWindow(window_);
    throttle_.FrameDone();
}

// The result tells whether the driver accepted the request, vsync_ whether pacing is on: a
// successful SetVsync(false) returns true and leaves vsync_ false.
bool Window::SetVsync(bool on) {
    // Adaptive vsync first (tears instead of stalling on a late frame), then plain.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return vsync_ = true;
    const bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    vsync_ = on && ok;
    return ok;
}

int Window::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int Window::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

void Window::DrawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

// Leaves the default framebuffer bound. The output arguments may already be changed when it
// returns false.
bool Window::ReadPixels(std::vector<uint8_t>& rgba, int& w, int& h) const {
    DrawableSize(w, h);
    if (w <= 0 || h <= 0) return false;
    rgba.resize(size_t(w) * size_t(h) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1); // rows are tightly packed, whatever the width
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL's first row is the bottom one; pictures start at the top.
    size_t stride = size_t(w) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside in. With h = 5, rows 0 and 4 then 1 and 3 trade places, and row
    // 2 stays.
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = &rgba[size_t(y) * stride];
        uint8_t* b = &rgba[size_t(h - 1 - y) * stride];
        std::copy(a, a + stride, row.begin());
        std::copy(b, b + stride, a);
        std::copy(row.begin(), row.end(), b);
    }
    return true;
}

bool Window::SaveScreenshot(const std::string& path) const {
    int w = 0, h = 0;
    DrawableSize(w, h);
    if (w <= 0 || h <= 0) {
        Log::Error("cannot read the frame back for " + path);
        return false;
    }
    // Left uninitialised: the read back writes every byte.
    std::unique_ptr<uint8_t[]> rgba(new uint8_t[size_t(w) * size_t(h) * 4]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.get());
    if (glGetError() != GL_NO_ERROR) {
        Log::Error("cannot read the frame back for " + path);
        return false;
    }
    // GL's first row is the bottom one: the rows are written from the last up, without a flip.
    // The screen is opaque whatever alpha the blending left behind: RGB only.
    const std::ptrdiff_t stride = std::ptrdiff_t(w) * 4;
    // Starts at the last row in memory and steps backwards: for w = 2, h = 3 the stride is 8, so
    // rows are taken from bytes 16, 8 and 0.
    return WritePngRows(path, rgba.get() + stride * (h - 1), -stride, w, h, true);
}

} // namespace ps
