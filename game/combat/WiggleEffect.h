#pragma once
// A small idle motion (pickups): out to a random point within `distance` of the start and back,
// once every `speed` seconds, shaped by `curve`. A `speed` of 0 or less stands still.
#include "engine/anim/Curves.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace ps::game {

class WiggleEffect : public Behaviour {
public:
    static void Describe(TypeBuilder<WiggleEffect>& b);

    FloatCurve curve = FloatCurve::Linear(0, 1);
    Vec3 distance{0, 0.2f, 0};
    float speed = 1; // seconds per wiggle
    Vec3 startPos{0, 0, 0};
    Vec3 toPos{0, 0, 0};
    float timeStart = 0;

    void OnFirstActivate() override;
    void Tick() override;

private:
    void PickTarget();
};

} // namespace ps::game
