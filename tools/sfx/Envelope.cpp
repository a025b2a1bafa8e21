#include "tools/sfx/Envelope.h"

#include <algorithm>
#include <cmath>

namespace ps::sfx {

namespace {

// A falling curve from 1 at x=0 to exactly 0 at x=1.
double Fall(double x) {
    constexpr double k = 4.0;
    static const double tail = std::exp(-k);
    return (std::exp(-k * x) - tail) / (1.0 - tail);
}

// Anything shorter than half a millisecond would start with a click.
constexpr double kMinAttack = 0.0005;

double Ads(const Envelope& e, double t) {
    double attack = std::max(e.attack, kMinAttack);
    if (t < attack) return t / attack;
    t -= attack;
    if (e.decay > 0.0 && t < e.decay) return e.sustain + (1.0 - e.sustain) * Fall(t / e.decay);
    return e.sustain;
}

} // namespace

double Envelope::Level(double t, double gate) const {
    if (t < 0.0) return 0.0;
    if (t < gate) return Ads(*this, t);
    double r = t - gate;
    double release = std::max(this->release, kMinAttack);
    if (r >= release) return 0.0;
    return Ads(*this, gate) * Fall(r / release);
}

} // namespace ps::sfx
