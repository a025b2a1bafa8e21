#pragma once
// Steps every active Animation once a frame, after the behaviours' Tick and routines, on
// scaled time (a time scale of 0 freezes the figures with the game).
#include <vector>

#include "engine/core/System.h"

namespace ps {

class Animation;

class AnimationSystem : public System {
public:
    int order() const override { return 40; }
    void Update() override;

    void Add(Animation* a);
    void Remove(Animation* a);
    size_t count() const { return animations_.size(); }

private:
    std::vector<Animation*> animations_;
};

} // namespace ps
