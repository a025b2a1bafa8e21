/*
 * Drives the registered effects in two phases: particles are simulated in Update, then LateUpdate
 * records the trails and draws everything into one queue. The lists hold plain pointers that this
 * system does not own, so an effect must be removed before it is destroyed.
 */
#include "engine/anim/EffectSystem.h"

#include <algorithm>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace ps {
namespace {
// A second registration is ignored; a duplicate entry would step and draw the same effect twice a
// frame.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
} // namespace

void EffectSystem::Update() {
    const float dt = world_->time().deltaTime;
    // Stepping runs no game code, so the list cannot change under the loop.
    for (ParticleSystem* p : particles_) p->Step(dt);
}

void EffectSystem::LateUpdate() {
    const double now = world_->time().time;
    // Recording comes before the queue check, so trails age and grow even when nothing is drawn.
    for (TrailRenderer* t : trails_) t->Record(now);
    RenderQueue* queue = Queue();
    if (!queue) return; // headless without a renderer: simulate, draw nothing
    for (ParticleSystem* p : particles_) p->Draw(*queue);
    for (TrailRenderer* t : trails_) t->Draw(*queue, now);
    for (LineRenderer* l : lines_) l->Draw(*queue);
}

RenderQueue* EffectSystem::Queue() const {
    if (queue_) return queue_;
    RenderSystem* render = world_->GetSystem<RenderSystem>();
    return render ? &render->queue() : nullptr;
}

void EffectSystem::Add(ParticleSystem* p) { AddOnce(particles_, p); }
void EffectSystem::Remove(ParticleSystem* p) { std::erase(particles_, p); }
void EffectSystem::Add(TrailRenderer* t) { AddOnce(trails_, t); }
void EffectSystem::Remove(TrailRenderer* t) { std::erase(trails_, t); }
void EffectSystem::Add(LineRenderer* l) { AddOnce(lines_, l); }
void EffectSystem::Remove(LineRenderer* l) { std::erase(lines_, l); }

} // namespace ps
