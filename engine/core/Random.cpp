/*
 * Draws every number from one shared Mersenne Twister, so results depend on the seed and the order
 * of calls. The vector functions retry until a point fits, so the number of draws they use varies.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace ps {
namespace {
struct Stream {
    uint32_t seed = 12345;
    std::mt19937 engine{12345};
};
Stream& stream() {
    static Stream s;
    return s;
}
} // namespace

void Random::Seed(uint32_t seed) {
    stream().seed = seed;
    stream().engine.seed(seed);
}
uint32_t Random::CurrentSeed() { return stream().seed; }
uint32_t Random::Next() { return stream().engine(); }

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Uses 64 bits because hi - lo can exceed an int. Range(3, 7) has span 4, so a draw of 10
    // gives 3 + 2 = 5.
    uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
    return int(int64_t(lo) + int64_t(Next() % span));
}

// Keeps the top 24 bits, which a float holds exactly; the largest draw gives exactly 1.
float Random::Value() { return float(Next() >> 8) / float((1u << 24) - 1); }

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        Vec3 v{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        Vec3 v = InsideUnitSphere();
        float l = glm::length(v);
        if (l > 1e-3f) return v / l;
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        Vec2 v{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

} // namespace ps
