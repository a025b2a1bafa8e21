#pragma once
// Seedable uniform random numbers shared by the whole game (one stream, so a recorded seed
// replays the same run).
#include <cstdint>

#include "engine/core/Math.h"

namespace ps {

class Random {
public:
    static void Seed(uint32_t seed);
    static uint32_t CurrentSeed();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float Range(float min, float max);
    static float Value(); // [0, 1]
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static Vec2 InsideUnitCircle();
    static uint32_t Next();
};

} // namespace ps
