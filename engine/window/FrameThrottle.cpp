#include "engine/window/FrameThrottle.h"

#include <epoxy/gl.h>

#include "engine/core/Log.h"

namespace ps {

FrameThrottle::~FrameThrottle() { Reset(); }

void FrameThrottle::Reset() {
    for (void* f : fences_) glDeleteSync(static_cast<GLsync>(f));
    fences_.clear();
}

void FrameThrottle::FrameDone() {
#if defined(__EMSCRIPTEN__)
    return; // the browser paces frames itself, and WebGL allows no waiting on a fence
#endif
    GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (!fence) {
        glFinish(); // no fences: the plain way to the same bound
        return;
    }
    fences_.push_back(fence);
    while (fences_.size() > depth_) {
        GLsync oldest = static_cast<GLsync>(fences_.front());
        fences_.pop_front();
        // The flush bit makes sure the fence (and the frame before it) reaches the GPU at all.
        // Waits in steps of 0.1 s, two seconds at most: a GPU that never finishes is not ours to
        // wait for forever (the frame goes on unpaced, and says so once).
        GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
        int steps = 0;
        while (glClientWaitSync(oldest, flags, 100'000'000) == GL_TIMEOUT_EXPIRED && ++steps < 20) flags = 0;
        if (steps == 20 && !warned_) {
            Log::Warning("the GPU has not finished a frame in two seconds; frames are no longer paced");
            warned_ = true;
        }
        glDeleteSync(oldest);
    }
    if (depth_ > 0) glFlush(); // this frame starts on the GPU while the CPU goes on
}

} // namespace ps
