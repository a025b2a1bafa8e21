/*
 * Tallies a frame without drawing it: the gathered scene of the world's RenderSystem and the UI
 * list are read, and their counts go into the stats.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"

namespace ps {

void NullRenderer::Render(World& world, const UiDrawList& ui) {
    ++frames_;
    // Reset on each call, so a world without a RenderSystem reports only its UI counts.
    stats_ = {};
    if (RenderSystem* rs = world.GetSystem<RenderSystem>()) {
        const RenderScene& s = rs->scene();
        stats_.views = s.viewCount;
        stats_.culled = s.culled;
        for (size_t i = 0; i < s.viewCount; ++i) {
            const RenderView& v = s.views[i];
            for (const auto* list : {&v.opaque, &v.transparent})
                for (const DrawItem& d : *list) {
                    // Counted per view: a mesh seen by two cameras adds two draws.
                    ++stats_.meshDraws;
                    stats_.triangles += d.mesh->triangleCount();
                }
        }
        if (s.effects) {
            stats_.billboards = s.effects->billboards().size();
            stats_.lineStrips = s.effects->strips().size();
        }
    }
    stats_.uiQuads = ui.quadCount();
    stats_.uiTexts = ui.textCount();
}

} // namespace ps
