/*
 * Moves the object out from its start position to a random target and back, then picks the next
 * target. PickTarget also restarts the clock that Tick measures against.
 */
#include "game/combat/WiggleEffect.h"

#include "engine/anim/AnimFields.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace ps::game {

void WiggleEffect::Describe(TypeBuilder<WiggleEffect>& b) {
    anim_fields::CurveField(b, "curve", &WiggleEffect::curve);
    b.Field("distance", &WiggleEffect::distance).Field("speed", &WiggleEffect::speed);
}

void WiggleEffect::OnFirstActivate() {
    startPos = transform().position();
    PickTarget();
}

void WiggleEffect::PickTarget() {
    toPos = startPos + Vec3(Random::Range(-1.f, 1.f) * distance.x, Random::Range(-1.f, 1.f) * distance.y,
                            Random::Range(-1.f, 1.f) * distance.z);
    timeStart = float(Time::Now());
}

void WiggleEffect::Tick() {
    if (!(speed > 0)) return; // no time per wiggle: stand still rather than divide by it
    float t = (float(Time::Now()) - timeStart) / speed;
    float a = curve.Evaluate(t);
    if (t > 1) {
        PickTarget();
        return;
    }
    // The time t picks the leg and the curve value a places the object: a = 0.25 is halfway out, a
    // = 0.75 halfway back.
    if (t < 0.5f) transform().SetPosition(glm::mix(startPos, toPos, 2 * a));
    else transform().SetPosition(glm::mix(toPos, startPos, (a - 0.5f) * 2));
}

} // namespace ps::game
