#pragma once
// Attack-decay-sustain-release with exponential-looking decay and release, which is how
// struck and plucked things fade; a linear fade sounds like a volume knob.
namespace ps::sfx {

struct Envelope {
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.05;

    // Level at `t` seconds after the start for a gate (key held) of `gate` seconds.
    double Level(double t, double gate) const;
};

} // namespace ps::sfx
