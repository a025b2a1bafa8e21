/*
 * Leaves a fading strip behind a moving object. Record, called once a frame before Draw, drops
 * expired points and adds the current position when it is far enough from the last; Draw then
 * turns the points into a strip whose width and colour follow their age. Both take the same clock,
 * so ages match.
 */
#include "engine/anim/TrailRenderer.h"

#include <algorithm>

#include "engine/anim/AnimFields.h"
#include "engine/anim/EffectSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps {

void TrailRenderer::Record(double now) {
    const double oldest = now - double(std::max(time, 0.0f));
    // Points are stored oldest first, so everything before the first live one has expired. A time
    // of zero or less expires them all.
    auto firstLive = std::find_if(points_.begin(), points_.end(), [&](const Point& p) { return p.time > oldest; });
    points_.erase(points_.begin(), firstLive);

    head_ = transform().position();
    hasHead_ = true;
    // With emission off no points are added, but the expiry above goes on, so the remaining trail
    // shrinks away.
    if (!emitting) return;
    // Squared lengths are compared, which spares a square root: a minimum of 0.1 is tested as
    // 0.01.
    const float minDist2 = minVertexDistance * minVertexDistance;
    if (points_.empty() || glm::dot(head_ - points_.back().position, head_ - points_.back().position) >= minDist2)
        points_.push_back({head_, now});
}

void TrailRenderer::Draw(RenderQueue& queue, double now) const {
    if (points_.empty() || time <= 0) return;
    auto point = [&](const Vec3& position, double born) {
        // Age as a share of the trail's time: with a time of 2, a point born 0.5 s ago gets 0.25.
        // New points take startWidth, expiring ones endWidth.
        const float t = std::clamp(float((now - born) / double(time)), 0.0f, 1.0f);
        return LinePoint{position, startWidth + (endWidth - startWidth) * t, colorGradient.Evaluate(t)};
    };
    queue.BeginStrip(blend);
    // The strip always reaches the object, even between recorded points.
    if (emitting && hasHead_ && head_ != points_.back().position) queue.AddPoint(point(head_, now));
    // Newest to oldest, so the strip runs on from the head point without doubling back.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) queue.AddPoint(point(it->position, it->time));
    queue.EndStrip();
}

void TrailRenderer::OnActivate() {
    system_ = world().GetSystem<EffectSystem>();
    if (system_) system_->Add(this);
    else Log::Warning("TrailRenderer on '" + owner()->name() + "': the world has no EffectSystem, it will not draw");
}

void TrailRenderer::OnDeactivate() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
}

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& b) {
    b.Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth);
    anim_fields::GradientField(b, "colorGradient", &TrailRenderer::colorGradient);
    b.Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .EnumField("blend", &TrailRenderer::blend, anim_fields::BlendNames());
}

} // namespace ps
