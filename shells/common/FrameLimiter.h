#pragma once
// Keeps a live loop at no more than its frame cap. A display that paces the swaps (vsync) sets the
// rate by itself and is left alone; where vsync is not available, or is granted but does not pace
// (an off-screen driver, some drivers), the loop waits out the rest of each frame's share of the
// second instead of running as fast as the processor allows.
namespace ps::shell {

class FrameLimiter {
public:
    // `cap` frames a second at most (0: no cap); `vsync` is what the window reported.
    FrameLimiter(int cap, bool vsync);
    // A new cap (the player's setting) and what the window now reports for vsync; the schedule
    // starts again.
    void SetCap(int cap, bool vsync);
    int cap() const { return cap_; }
    // Called when a frame starts, with a steady clock in seconds: how long to sleep first.
    double SleepBefore(double now);
    // Whether the frames are being held to the cap (vsync missing, or found not to pace).
    bool limiting() const { return limiting_; }

private:
    int cap_ = 0;
    double period_ = 0;
    bool limiting_ = false;
    double next_ = -1;       // when the next frame may start, while limiting
    double windowStart_ = -1; // while trusting vsync: the start of the frames being measured
    int windowFrames_ = 0;
};

} // namespace ps::shell
