/*
 * Turns one input sample into one output sample, deriving low, band and high outputs from two
 * stored integrator states. The states carry over, so samples must arrive in order.
 */
#include "tools/sfx/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ps::sfx {

double Svf::Process(double in, double cutoff, double rate) {
    if (kind_ == FilterKind::None) return in;
    // tan() has its pole at half the rate; 0.45 stays below it.
    double fc = std::clamp(cutoff, 10.0, rate * 0.45);
    double g = std::tan(std::numbers::pi * fc / rate);
    double a1 = 1.0 / (1.0 + g * (g + k_));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = in - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (kind_) {
    case FilterKind::LowPass: return v2;
    case FilterKind::BandPass: return k_ * v1; // unity gain at the centre
    case FilterKind::HighPass: return in - k_ * v1 - v2;
    case FilterKind::None: break;
    }
    return in;
}

} // namespace ps::sfx
