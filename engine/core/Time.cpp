/*
 * Reads and writes the frame clock of the current world, or a static fallback clock when no world
 * is current, so that timing calls work without a world. Values set on the fallback do not carry
 * over to a world.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace ps {
namespace {
TimeState& Fallback() {
    static TimeState t;
    return t;
}
} // namespace

TimeState& Time::State() {
    World* w = World::Current();
    return w ? w->time() : Fallback();
}

float Time::DeltaTime() { return State().deltaTime; }
float Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale becomes 0, which stops scaled time instead of running it backwards.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
double Time::Now() { return State().time; }
double Time::UnscaledNow() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() {
    World* w = World::Current();
    return w ? w->realtime() : 0.0;
}
long Time::FrameCount() { return State().frameCount; }

namespace detail {
double ScaledNow() { return Time::State().time; }
double RealNow() { return Time::State().unscaledTime; }
long FrameNow() { return Time::State().frameCount; }
} // namespace detail

} // namespace ps
