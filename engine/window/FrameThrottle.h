#pragma once
// Keeps the GPU at most a set number of frames behind the CPU. A window's swap normally does this
// for us (the driver flushes and waits on an older frame), but a pbuffer's swap is a no-op: under
// the off-screen video driver nothing ever flushes or waits, the software rasteriser queues every
// frame's commands and buffers, and resident memory grows with each frame. A fence after each
// presented frame, and a wait on the one `depth` frames back, gives every surface the same pacing.
//
//     FrameThrottle throttle(1);
//     ... draw, swap ...
//     throttle.FrameDone(); // fence this frame, wait for the one before it
#include <cstddef>
#include <deque>

namespace ps {

class FrameThrottle {
public:
    // `depth` frames may be queued on the GPU while the CPU builds the next one (at least 0).
    explicit FrameThrottle(size_t depth = 1) : depth_(depth) {}
    ~FrameThrottle();
    FrameThrottle(const FrameThrottle&) = delete;
    FrameThrottle& operator=(const FrameThrottle&) = delete;

    // Call on the context's thread after presenting a frame: flushes it and waits, if need be,
    // until the GPU has finished the frame `depth` back.
    void FrameDone();
    // Drops the pending fences (before the context goes away).
    void Reset();
    size_t pending() const { return fences_.size(); }

private:
    size_t depth_;
    std::deque<void*> fences_; // GLsync, oldest first
};

} // namespace ps
