#pragma once
// State-variable filter (trapezoidal form): stays stable while its cutoff sweeps every
// sample, which the recipes rely on for "wah" and "whoosh" movements.
namespace ps::sfx {

enum class FilterKind { None, LowPass, HighPass, BandPass };

class Svf {
public:
    Svf(FilterKind kind, double q) : kind_(kind), k_(1.0 / (q > 0.05 ? q : 0.05)) {}
    double Process(double in, double cutoff, double rate);

private:
    FilterKind kind_;
    double k_;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

} // namespace ps::sfx
