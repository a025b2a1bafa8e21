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

TEST(FrameLimiter, ANewCapHoldsTheFramesOfEachSimulatedSecond) {
    // The player's cap changes while the game runs: 60, then 30, then none, then 60 with vsync
    // that does not pace. Each simulated second afterwards shows the new count.
    struct Step {
        int cap;
        bool vsync;
        int framesPerSecond; // -1: as many as the loop can make
    } steps[] = {{60, false, 60}, {30, false, 30}, {0, false, -1}, {60, true, 60}, {30, false, 30}};
    FrameLimiter limiter(60, false);
    double now = 50;
    const double work = 1e-4;
    for (const Step& s : steps) {
        limiter.SetCap(s.cap, s.vsync);
        EXPECT_EQ(limiter.cap(), s.cap);
        // A second to settle (vsync measured, the schedule started), then one counted.
        for (double end = now + 1; now < end;) now += limiter.SleepBefore(now) + work;
        int frames = 0;
        for (double end = now + 1; now < end; ++frames) now += limiter.SleepBefore(now) + work;
        if (s.framesPerSecond < 0) EXPECT_GT(frames, 5000) << "no cap";
        else EXPECT_NEAR(frames, s.framesPerSecond, 1) << "cap " << s.cap << (s.vsync ? " with vsync" : "");
    }
}
