/*
 * Maps progress from 0 to 1 onto an easing curve picked by an enum value, and converts those
 * values to and from their names. Evaluate settles the end points first and then applies one
 * formula, with the bounce and elastic families all derived from a single "out" helper each. The
 * name table is indexed by the enum's integer value in both directions, so its order has to match
 * the enum's. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace ps {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness that meet at 1. Since n = d * d, the first reaches 1 at t = 1
// / d; the later ones dip to 0.75, 0.9375 and 0.984375, so each bounce is a quarter as deep as the
// one before.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float p = 0.3f;
    // A decaying sine around 1. The p / 4 shift puts the sine at -1 when t = 0, so the curve
    // starts at 0; at t = 0.15 it overshoots to about 1.35. At t = 1 the formula would give about
    // 1.0005, hence the early return.
    return std::pow(2.0f, -10 * t) * std::sin((t - p / 4) * (2 * kPi) / p) + 1;
}

const char* const kNames[] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};
constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));
} // namespace

// Input outside 0 to 1 is clamped, but results are not: the Back and Elastic curves leave that
// range on the way.
float Evaluate(Ease ease, float t) {
    // The end points are exact for every curve, whatever rounding the formulas carry.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    // Each half is a scaled copy of the plain curve, and they meet at 0.5. For t = 0.75 the second
    // gives 1 - 0.125 / 2 = 0.9375.
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    // At t = 0 this would be 2^-10, about 0.001, so the clamp above is what makes it start at 0.
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    // Dips below 0 before rising: about -0.1 near t = 0.42.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        const float s = kBack * 1.525f;
        return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s + 1) * 2 * t - s)) / 2
                        : (std::pow(2 * t - 2, 2.0f) * ((s + 1) * (t * 2 - 2) + s) + 2) / 2;
    }
    case Ease::InElastic: return 1 - OutElastic(1 - t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic:
        return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2;
    // An "in" curve is the "out" curve turned half around: t = 0.25 gives 1 - OutBounce(0.75),
    // about 0.027.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value without a case, which then behaves as Linear, the name EaseName
    // falls back to as well.
    return t;
}

const char* EaseName(Ease ease) {
    int i = int(ease);
    return i >= 0 && i < kCount ? kNames[i] : "Linear";
}

// Matching is exact and case-sensitive. On false `out` is left as it was, so a caller can preset a
// default.
bool ParseEase(std::string_view name, Ease& out) {
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = Ease(i);
            return true;
        }
    return false;
}

} // namespace ps
