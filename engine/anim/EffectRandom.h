#pragma once
// A small random stream of its own for each effect, so that puffs of dust never shift the
// game's shared random sequence (a recorded seed replays the same fight with or without
// effects drawn).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace ps {

class EffectRandom {
public:
    void Seed(uint32_t seed) { state_ = seed ? seed : 0x9e3779b9u; }
    uint32_t Next() {
        // xorshift32
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Value() { return float(Next() >> 8) * (1.0f / 16777216.0f); } // [0, 1)
    float Range(float a, float b) { return a + (b - a) * Value(); }
    float Range(const Vec2& r) { return Range(r.x, r.y); }
    int Range(int a, int bInclusive) { return bInclusive <= a ? a : a + int(Next() % uint32_t(bInclusive - a + 1)); }
    Vec3 OnUnitSphere() {
        const float z = Range(-1.0f, 1.0f);
        const float a = Range(0.0f, 6.2831853f);
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return {r * std::cos(a), r * std::sin(a), z};
    }

private:
    uint32_t state_ = 0x9e3779b9u;
};

} // namespace ps
