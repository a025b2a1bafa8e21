/*
 * Draws a line through its positions as one strip, blending width and colour by point index.
 * Activation registers it with the world's EffectSystem, which then calls Draw each frame, and
 * deactivation takes it out again.
 */
#include "engine/anim/LineRenderer.h"

#include "engine/anim/AnimFields.h"
#include "engine/anim/EffectSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps {

// A bad index is logged and changes nothing; the list does not grow to fit it.
void LineRenderer::SetPosition(int index, const Vec3& p) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + (owner() ? owner()->name() : std::string("?")) + "': no point " +
                   std::to_string(index) + " of " + std::to_string(positionCount()));
        return;
    }
    positions[size_t(index)] = p;
}

void LineRenderer::Draw(RenderQueue& queue) const {
    const size_t n = positions.size();
    // One point makes no line, and would also make the division by total - 1 below a division by
    // zero.
    if (n < 2) return;
    const Mat4* toWorld = useWorldSpace ? nullptr : &transform().localToWorld();
    // A loop adds one more point that wraps to the first through i % n: four positions give five
    // points, the last at position 0 with t = 1. Blending goes by index, not distance, so uneven
    // spacing does not shift it.
    const size_t total = loop ? n + 1 : n;
    queue.BeginStrip(blend);
    for (size_t i = 0; i < total; ++i) {
        const float t = float(i) / float(total - 1);
        const Vec3& p = positions[i % n];
        queue.AddPoint({toWorld ? Vec3(*toWorld * Vec4(p, 1)) : p, startWidth + (endWidth - startWidth) * t,
                        Color::Lerp(startColor, endColor, t)});
    }
    queue.EndStrip();
}

void LineRenderer::OnActivate() {
    system_ = world().GetSystem<EffectSystem>();
    if (system_) system_->Add(this);
    else Log::Warning("LineRenderer on '" + owner()->name() + "': the world has no EffectSystem, it will not draw");
}

void LineRenderer::OnDeactivate() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
}

void LineRenderer::Describe(TypeBuilder<LineRenderer>& b) {
    b.Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("loop", &LineRenderer::loop)
        .EnumField("blend", &LineRenderer::blend, anim_fields::BlendNames());
}

} // namespace ps
