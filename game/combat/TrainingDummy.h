#pragma once
// A target of the firing range: it takes the "damage" the weapons send, as an enemy does, floats
// each hit's amount as a number, wobbles, falls over when its health is used up and stands up
// again with full health a little later. Only its `figure` (pivoting at the feet) moves, so the
// collider on the dummy itself stays where it was put.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

class TrainingDummy : public Behaviour {
public:
    static void Describe(TypeBuilder<TrainingDummy>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(TrainingDummy)

    static constexpr float kDownAngle = 82;  // degrees back when it lies on the floor
    static constexpr float kWobblePerHit = 9; // degrees back per hit, decaying

    int health = 300;       // hit points between two falls
    float standUpTime = 3;  // seconds on the floor
    Ref<SceneObject> figure; // the part that wobbles and falls; default: the child "Figure"

    int hp = 0;      // what is left until the next fall
    int taken = 0;   // every hit point received
    int falls = 0;   // times knocked down
    bool down = false;

    void OnFirstActivate() override;
    void Tick() override;
    void damage(int amount);

    // The figure's lean back, degrees.
    float tilt() const { return tilt_; }

private:
    void ShowNumber(int amount);
    float tilt_ = 0;
    float wobble_ = 0;
    float downFor_ = 0;
};

} // namespace ps::game
