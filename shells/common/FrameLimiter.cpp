#include "shells/common/FrameLimiter.h"

#include <algorithm>

namespace ps::shell {
namespace {
// Frames measured before deciding whether vsync paces the loop.
constexpr int kMeasuredFrames = 30;
} // namespace

FrameLimiter::FrameLimiter(int cap, bool vsync) { SetCap(cap, vsync); }

void FrameLimiter::SetCap(int cap, bool vsync) {
    cap_ = cap > 0 ? cap : 0;
    period_ = cap_ > 0 ? 1.0 / cap_ : 0;
    limiting_ = cap_ > 0 && !vsync;
    next_ = -1;
    windowStart_ = -1;
    windowFrames_ = 0;
}

double FrameLimiter::SleepBefore(double now) {
    if (period_ <= 0) return 0;
    if (!limiting_) {
        // Trusting vsync: if 30 frames take clearly less than 30 periods, it is not pacing.
        if (windowStart_ < 0) windowStart_ = now;
        if (++windowFrames_ <= kMeasuredFrames) return 0;
        limiting_ = now - windowStart_ < kMeasuredFrames * period_ * 0.8;
        windowStart_ = now;
        windowFrames_ = 1;
        if (!limiting_) return 0;
    }
    // A frame that starts late (a slow frame, a stall) starts the schedule again instead of letting
    // the next ones run fast to catch up.
    if (next_ < 0 || now > next_ + period_) next_ = now;
    const double sleep = std::max(0.0, next_ - now);
    next_ += period_;
    return sleep;
}

} // namespace ps::shell
