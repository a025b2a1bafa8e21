#include <gtest/gtest.h>

#include "shells/common/FrameLimiter.h"

using ps::shell::FrameLimiter;

namespace {
// Runs `frames` frames that each take `work` seconds (plus what the limiter asks to sleep) and
// returns the seconds they took.
double RunFrames(FrameLimiter& limiter, int frames, double work, double& now) {
    const double start = now;
    for (int i = 0; i < frames; ++i) now += limiter.SleepBefore(now) + work;
    return now - start;
}
} // namespace

TEST(FrameLimiter, HoldsAFastLoopToTheCap) {
    struct Case {
        int cap;
        bool vsync;
        double work;     // seconds a frame takes without sleeping
        double expected; // seconds 600 frames take
    };
    const Case cases[] = {
        {60, false, 1e-5, 10.0},      // no vsync: a loop of 100,000 frames a second is held to 60
        {30, false, 1e-5, 20.0},
        {60, false, 1.0 / 30, 20.0},  // a slow loop is never slowed further
        {60, true, 1.0 / 60, 10.0},   // vsync that paces is left alone
        {0, false, 1e-5, 600 * 1e-5}, // no cap
    };
    for (const Case& c : cases) {
        FrameLimiter limiter(c.cap, c.vsync);
        double now = 100;
        EXPECT_NEAR(RunFrames(limiter, 600, c.work, now), c.expected, c.expected * 0.02 + 0.05)
            << "cap " << c.cap << (c.vsync ? " with vsync" : "") << ", frames of " << c.work << " s";
    }
}

TEST(FrameLimiter, VsyncThatDoesNotPaceIsFoundOut) {
    // The driver grants vsync but swaps return at once (an off-screen driver).
    FrameLimiter limiter(60, true);
    EXPECT_FALSE(limiter.limiting());
    double now = 0;
    RunFrames(limiter, 60, 1e-5, now);
    EXPECT_TRUE(limiter.limiting());
    EXPECT_NEAR(RunFrames(limiter, 600, 1e-5, now), 10.0, 0.1);
}

TEST(FrameLimiter, AStallDoesNotMakeTheNextFramesRush) {
    FrameLimiter limiter(60, false);
    double now = 0;
    RunFrames(limiter, 10, 1e-5, now);
    now += 2.0; // a two-second stall
    const double before = now;
    RunFrames(limiter, 60, 1e-5, now);
    EXPECT_NEAR(now - before, 1.0, 0.05) << "the frames after a stall keep their pace";
}
