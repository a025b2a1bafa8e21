#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/World.h"

namespace ps {

void AnimationSystem::Update() {
    const float dt = world_->time().deltaTime;
    // Stepping runs no game code, so the list cannot change under the loop.
    for (Animation* a : animations_) a->Step(dt);
}

void AnimationSystem::Add(Animation* a) {
    if (std::find(animations_.begin(), animations_.end(), a) == animations_.end()) animations_.push_back(a);
}

void AnimationSystem::Remove(Animation* a) { std::erase(animations_, a); }

} // namespace ps
