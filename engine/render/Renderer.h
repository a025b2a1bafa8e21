#pragma once
// Draws a world's gathered RenderScene and a UI draw list. The shell calls Render() once per
// frame, after world.Frame(); GLRenderer draws with OpenGL, NullRenderer only counts.
#include <cstddef>

namespace ps {

class World;
class UiDrawList;

struct RenderStats {
    size_t views = 0;
    size_t meshDraws = 0;     // mesh renderers drawn over all views
    size_t triangles = 0;
    size_t culled = 0;
    size_t billboards = 0;
    size_t lineStrips = 0;
    size_t uiQuads = 0;
    size_t uiTexts = 0;
    size_t uiBatches = 0;
    size_t drawCalls = 0;     // every draw call of the frame (GL backend)
    size_t uiDrawCalls = 0;
    size_t programsBuilt = 0; // shader programs compiled and linked during the frame (GL backend)
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Render(World& world, const UiDrawList& ui) = 0;
    // Drawable size in pixels (the shell passes the window's, which differs from the window size
    // on high-density screens).
    virtual void SetViewportSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    const RenderStats& stats() const { return stats_; }

protected:
    RenderStats stats_;
    int width_ = 1280, height_ = 720;
};

} // namespace ps
