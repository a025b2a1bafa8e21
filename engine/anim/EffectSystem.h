#pragma once
// Runs the effects of a world: particle systems step after the behaviours' Tick (scaled time),
// trails record after the late ticks, and then particles, trails and line renderers are drawn
// into the frame's RenderQueue (the RenderSystem's, unless one was set here).
#include <vector>

#include "engine/core/System.h"

namespace ps {

class LineRenderer;
class ParticleSystem;
class RenderQueue;
class TrailRenderer;

class EffectSystem : public System {
public:
    int order() const override { return 50; } // after animation, so effects follow posed bones
    void Update() override;
    void LateUpdate() override;

    // Draw into this queue instead of the RenderSystem's (nullptr: back to the RenderSystem).
    void SetQueue(RenderQueue* queue) { queue_ = queue; }

    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void Add(TrailRenderer* t);
    void Remove(TrailRenderer* t);
    void Add(LineRenderer* l);
    void Remove(LineRenderer* l);
    size_t particleSystemCount() const { return particles_.size(); }

private:
    RenderQueue* Queue() const;

    std::vector<ParticleSystem*> particles_;
    std::vector<TrailRenderer*> trails_;
    std::vector<LineRenderer*> lines_;
    RenderQueue* queue_ = nullptr;
};

} // namespace ps
