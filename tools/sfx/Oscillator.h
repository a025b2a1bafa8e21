#pragma once
// Band-limited-enough oscillators for offline rendering. Saw and square use polyBLEP so
// high notes do not fold back into harsh aliases at 22 kHz.
#include <cstdint>

namespace ps::sfx {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// Deterministic noise: the same recipe renders the same file bit for bit.
class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    uint32_t Next();
    double Bipolar(); // -1..1
private:
    uint32_t state_;
};

class Oscillator {
public:
    Oscillator(Wave wave, uint32_t seed) : wave_(wave), rng_(seed) {}

    // One sample at `freq` Hz. For noise, freq > 0 holds each random value for one period
    // (a gritty, pitched noise); freq <= 0 gives white noise.
    double Next(double freq, double rate, double duty);

private:
    Wave wave_;
    Rng rng_;
    double phase_ = 0.0;
    double held_ = 0.0;
};

} // namespace ps::sfx
