#pragma once
// The wall clock the game reads in a shell run: live (the system clock) or simulated (a start
// time plus the run's real frame time, for headless, scripted and replayed runs), plus an offset
// that scripts move ("clock +3600"). Reads are fixed for the length of a frame, so a recording
// needs one value per frame.
#include "engine/core/Clock.h"

namespace ps::shell {

class ShellClock final : public Clock {
public:
    enum class Mode { Live, Simulated };
    ShellClock(Mode mode, double start) : mode_(mode), start_(start), frameNow_(start) {}

    double Now() const override { return frameNow_ + offset_; }
    DateTime ToLocal(double epochSeconds) const override { return System().ToLocal(epochSeconds); }
    double FromLocal(const DateTime& local) const override { return System().FromLocal(local); }

    // Called once at the start of every frame; `runSeconds` is the run's unscaled time so far.
    void BeginFrame(double runSeconds) {
        frameNow_ = mode_ == Mode::Live ? System().Now() : start_ + runSeconds;
    }
    // Replays set the exact value recorded for the frame.
    void SetFrameNow(double now) { frameNow_ = now; }
    double frameNow() const { return frameNow_; }
    void Advance(double seconds) { offset_ += seconds; }
    double offset() const { return offset_; }

private:
    Mode mode_;
    double start_;
    double frameNow_;
    double offset_ = 0;
};

} // namespace ps::shell
