#pragma once
// A ribbon left behind a moving object (bullet tracers, rocket smoke): the object's position is
// recorded once a frame after the late ticks, points older than `time` fall off, and the strip
// narrows from `startWidth` at the object to `endWidth` at the tail, coloured along
// `colorGradient` (0 at the object, 1 at the tail).
#include <vector>

#include "engine/anim/Curves.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/render/RenderQueue.h"

namespace ps {

class EffectSystem;

class TrailRenderer : public Component {
public:
    static void Describe(TypeBuilder<TrailRenderer>& b);

    float time = 0.5f;             // seconds a point lives
    float startWidth = 0.1f;
    float endWidth = 0;
    Gradient colorGradient;
    float minVertexDistance = 0.1f; // a new point once the object moved this far
    bool emitting = true;           // false: no new points, the old ones still fade
    BlendMode blend = BlendMode::Alpha;

    // Forgets every point (a pooled projectile launched again must not draw a streak from
    // where it last flew).
    void Clear() { points_.clear(); }
    int pointCount() const { return int(points_.size()); }

    // Drops expired points and records the object's position at scaled time `now`.
    void Record(double now);
    void Draw(RenderQueue& queue, double now) const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Point {
        Vec3 position;
        double time;
    };
    std::vector<Point> points_; // oldest first
    Vec3 head_{0, 0, 0};        // the object's position at the last record
    bool hasHead_ = false;
    EffectSystem* system_ = nullptr;
};

} // namespace ps
