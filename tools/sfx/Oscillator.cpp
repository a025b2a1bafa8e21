/*
 * Produces waveforms and repeatable noise one sample at a time. Next computes a sample from the
 * current phase, kept in 0..1, and then advances it by the share of a period that one sample
 * covers.
 */
#include "tools/sfx/Oscillator.h"

#include <cmath>
#include <numbers>

namespace ps::sfx {

uint32_t Rng::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// Uses the top 24 bits, giving -1 up to just below 1.
double Rng::Bipolar() { return (Next() >> 8) * (2.0 / 16777216.0) - 1.0; }

namespace {

// Smooths the step of a naive waveform over one sample on each side of the discontinuity.
double PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

} // namespace

double Oscillator::Next(double freq, double rate, double duty) {
    double dt = freq / rate;
    if (dt < 0.0) dt = 0.0;
    // At most half a period per sample, so one subtraction is enough to wrap the phase.
    if (dt > 0.5) dt = 0.5;
    double t = phase_;
    double out = 0.0;
    switch (wave_) {
    case Wave::Sine:
        out = std::sin(2.0 * std::numbers::pi * t);
        break;
    case Wave::Saw:
        out = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
    case Wave::Square: {
        double d = duty <= 0.01 ? 0.01 : (duty >= 0.99 ? 0.99 : duty);
        out = t < d ? 1.0 : -1.0;
        out += PolyBlep(t, dt);
        // Shifts the phase so that the falling edge at d lands on 0, where PolyBlep expects a
        // step.
        double t2 = t + 1.0 - d;
        out -= PolyBlep(t2 - std::floor(t2), dt);
        // At duty 0.25 the mean is -0.5, so the levels become 1.5 and -0.5.
        out -= 2.0 * d - 1.0; // a narrow pulse sits off centre; keep it around zero
        break;
    }
    case Wave::Triangle:
        out = 4.0 * std::fabs(t - 0.5) - 1.0;
        break;
    case Wave::Noise:
        if (freq <= 0.0) return rng_.Bipolar();
        if (phase_ + dt >= 1.0 || held_ == 0.0) held_ = rng_.Bipolar();
        out = held_;
        break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

} // namespace ps::sfx
