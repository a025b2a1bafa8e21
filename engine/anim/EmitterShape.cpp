#include "engine/anim/EmitterShape.h"

#include <algorithm>
#include <cmath>

namespace ps {

EmitterSpawn SampleEmitter(EmitterShape shape, float radius, float angle, EffectRandom& rng) {
    EmitterSpawn s;
    switch (shape) {
    case EmitterShape::Point:
        s.direction = rng.OnUnitSphere();
        break;
    case EmitterShape::Sphere: {
        s.direction = rng.OnUnitSphere();
        // The cube root spreads points evenly through the volume rather than bunching them at the centre.
        s.position = s.direction * (radius * std::cbrt(rng.Value()));
        break;
    }
    case EmitterShape::Cone: {
        const float a = rng.Range(0.0f, 6.2831853f);
        const float r = radius * std::sqrt(rng.Value());
        s.position = {r * std::cos(a), r * std::sin(a), 0};
        // Directions fan out from the axis by the spawn point's distance from it, so the cone
        // keeps its shape for any radius; a zero radius picks a random direction in the cone.
        const float spread = std::clamp(angle, 0.0f, 89.0f) * kDeg2Rad;
        const float frac = radius > 0 ? r / radius : std::sqrt(rng.Value());
        const float tilt = spread * frac;
        const float b = radius > 0 ? a : rng.Range(0.0f, 6.2831853f);
        s.direction = {std::sin(tilt) * std::cos(b), std::sin(tilt) * std::sin(b), std::cos(tilt)};
        break;
    }
    }
    return s;
}

} // namespace ps
