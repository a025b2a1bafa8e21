#pragma once
// Frame timing. Scaled time follows the global time scale (0 freezes play, physics ticks and
// scaled routines); unscaled time and real time always advance.

namespace ps {

struct TimeState {
    float deltaTime = 0;          // scaled frame delta (fixedDeltaTime inside a physics tick)
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f; // physics tick
    float timeScale = 1;
    float maximumDeltaTime = 0.1f; // a long pause (window drag, tab switch) is clamped to this
    int maxPhysicsTicksPerFrame = 5;
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    double fixedTime = 0;
    long frameCount = 0;
    bool inPhysicsTick = false;
};

// Static accessors over the current world's time.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static double Now();          // scaled time since start
    static double UnscaledNow();  // unscaled time since start
    static double RealtimeSinceStartup();
    static long FrameCount();
    static TimeState& State();
};

} // namespace ps
