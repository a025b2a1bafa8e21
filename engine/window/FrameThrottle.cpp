#include "engine/window/FrameThrottle.h"

#include <epoxy/gl.h>

namespace ps {

FrameThrottle::~FrameThrottle() { Reset(); }

void FrameThrottle::Reset() {
    for (void* f : fences_) glDeleteSync(static_cast<GLsync>(f));
    fences_.clear();
}

void FrameThrottle::FrameDone() {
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
        GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
        while (glClientWaitSync(oldest, flags, 100'000'000) == GL_TIMEOUT_EXPIRED) flags = 0;
        glDeleteSync(oldest);
    }
    if (depth_ > 0) glFlush(); // this frame starts on the GPU while the CPU goes on
}

} // namespace ps
