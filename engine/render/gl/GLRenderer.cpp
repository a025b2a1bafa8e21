/*
 * Draws a frame into the window's framebuffer: the GPU copies of dead meshes are freed first, then
 * each view of the world's scene is drawn in array order, then the UI. A view sets its own
 * viewport and scissor before the passes run, and the passes add to one stats record that is reset
 * per frame. Until Init has succeeded, Render only resets those stats. A world without views still
 * gets a cleared screen and its UI.
 */
#include "engine/render/gl/GLRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/GlEffectsPass.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlUiPass.h"
#include "engine/render/gl/GlWorldPass.h"

namespace ps {

// Defined here, where the pass types are complete, because unique_ptr cannot destroy a type that
// is only declared forward.
GLRenderer::GLRenderer() = default;

GLRenderer::~GLRenderer() {
    if (ready_) Mesh::TrackReleases(false);
}

bool GLRenderer::Init(const GLRendererOptions& options) {
    font_ = std::make_unique<Font>();
    std::string path = FontLocator::Find(options.font);
    // Without a file the Font object still exists, so the UI pass gets a valid pointer to an
    // unloaded font.
    if (!path.empty()) font_->LoadFile(path, options.fontFace);
    meshes_ = std::make_unique<GlMeshCache>();
    world_ = std::make_unique<GlWorldPass>();
    effects_ = std::make_unique<GlEffectsPass>();
    ui_ = std::make_unique<GlUiPass>();
    if (!world_->Init() || !effects_->Init() || !ui_->Init(font_.get())) {
        Log::Error("the GL renderer could not build its shaders");
        return false;
    }
    if (!ready_) Mesh::TrackReleases(true);
    ready_ = true;
    return true;
}

void GLRenderer::Render(World& world, const UiDrawList& ui) {
    stats_ = {};
    if (!ready_) return;
    meshes_->ReleaseDead();
    // The first frame builds only the programs it draws with, so that it comes soon; each frame
    // after it builds one more until all are, so the first shot's smoke or the first point-lit
    // room later on does not stall a frame of play on a compile.
    if (drewFirst_ && !warm_) warm_ = !world_->BuildNext(stats_) && !effects_->BuildNext(stats_);
    drewFirst_ = true;
    const int fbW = width_, fbH = height_;
    const float screenW = float(Screen::width()), screenH = float(Screen::height());
    const float sx = float(fbW) / screenW, sy = float(fbH) / screenH;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, fbW, fbH);
    // glClear obeys the scissor, the depth mask and the colour mask, so state left by earlier
    // drawing must be undone before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    RenderSystem* rs = world.GetSystem<RenderSystem>();
    const RenderScene* scene = rs ? &rs->scene() : nullptr;
    if (!scene || scene->viewCount == 0) {
        glClearColor(0.08f, 0.09f, 0.11f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        for (size_t i = 0; i < scene->viewCount; ++i) {
            const RenderView& v = scene->views[i];
            // The viewport in drawable pixels, GL counting rows from the bottom.
            GLint x = GLint(v.pixelRect.x * sx), w = GLint(v.pixelRect.z * sx + 0.5f);
            // With a 1080-row framebuffer at scale 1, a view at y 0 and 540 high gets GL y 540,
            // the upper half.
            GLint h = GLint(v.pixelRect.w * sy + 0.5f), y = GLint(float(fbH) - v.pixelRect.y * sy - float(h));
            if (w <= 0 || h <= 0) continue;
            glViewport(x, y, w, h);
            glEnable(GL_SCISSOR_TEST);
            // The viewport does not limit glClear; the scissor keeps the clears below inside this
            // view.
            glScissor(x, y, w, h);
            if (v.overlay) {
                // Colour stays, so the overlay lies over the earlier views, and fresh depth keeps
                // their geometry from hiding it.
                glClear(GL_DEPTH_BUFFER_BIT);
            } else {
                const Color& c = v.drawSky ? v.skyHorizon : v.clearColor;
                glClearColor(c.r, c.g, c.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            world_->DrawMeshes(v, *scene, *meshes_, stats_, false);
            if (!v.overlay && v.drawSky) world_->DrawSky(v, *scene, stats_);
            world_->DrawMeshes(v, *scene, *meshes_, stats_, true);
            if (!v.overlay && scene->effects) effects_->Draw(v, *scene->effects, stats_);
            glDisable(GL_SCISSOR_TEST);
            ++stats_.views;
        }
        stats_.culled = scene->culled;
    }
    ui_->Draw(ui, screenW, screenH, fbW, fbH, stats_);
}

} // namespace ps
