#pragma once
// Where a particle starts and which way it flies, in the emitter's local space.
//   Point:  at the origin, in any direction
//   Sphere: anywhere inside `radius`, flying outward
//   Cone:   from a disc of `radius` across the local +Z axis, within `angle` degrees of +Z
#include <cstdint>

#include "engine/anim/EffectRandom.h"
#include "engine/core/Math.h"

namespace ps {

enum class EmitterShape : uint8_t { Point, Sphere, Cone };

struct EmitterSpawn {
    Vec3 position{0, 0, 0};
    Vec3 direction{0, 0, 1}; // unit
};

EmitterSpawn SampleEmitter(EmitterShape shape, float radius, float angle, EffectRandom& rng);

} // namespace ps
