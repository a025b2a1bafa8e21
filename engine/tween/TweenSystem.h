#pragma once
// Steps every top-level tween of a world once per frame, after behaviours' ticks: scaled tweens
// by the frame's scaled delta (frozen at time scale 0), unscaled ones by the real delta. A tween
// whose target or link has died is dropped without callbacks. Tweens made while the system steps
// (in callbacks) start stepping on the next frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/TweenCore.h"

namespace ps {

class TweenSystem : public System {
public:
    int order() const override { return 100; }
    void Update() override;

    // The system of the current world (nullptr when it has none).
    static TweenSystem* Current();

    // Takes a new top-level tween.
    TweenCore* Add(std::unique_ptr<TweenCore> tween);
    // Gives a tween that has not started yet to a sequence; nullptr when it is not a waiting
    // top-level tween of this system.
    std::unique_ptr<TweenCore> Detach(TweenCore* tween);

    // Kills the tweens that animate `id` (an object, or a component of it) and the sequences
    // holding such a tween; with `complete` they jump to their end first. Returns how many.
    int Kill(ObjectId id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(ObjectId id) const;
    // Live top-level tweens (a sequence counts once).
    size_t count() const;

    // One step with explicit deltas (Update passes the world's).
    void Step(float scaledDelta, float unscaledDelta);

private:
    int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    void Merge();
    std::vector<std::unique_ptr<TweenCore>> active_;
    std::vector<std::unique_ptr<TweenCore>> added_; // made while stepping
    bool stepping_ = false;
};

} // namespace ps
