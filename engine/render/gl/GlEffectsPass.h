#pragma once
// Billboards and line ribbons from the RenderQueue, turned to face the camera on the CPU and
// drawn in one blended call (premultiplied: additive items simply carry zero alpha).
//
// Soft edges against the world: the view's depth is copied into a texture before the effects
// are drawn, and each fragment fades out as it nears the surface behind it, so a puff that
// reaches into the floor or a wall ends in a soft round edge instead of the straight line
// where its flat quad meets the surface. Fragments right in front of the eye fade too. Where the
// depth cannot be copied (a context that refuses it) the effects are drawn without that fade.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlProgram.h"

namespace ps {

class RenderQueue;
struct RenderView;
struct RenderStats;

class GlEffectsPass {
public:
    ~GlEffectsPass();
    // Sets up the vertex layout; the program is built when there is first something to draw, or
    // before through BuildNext.
    bool Init();
    void Draw(const RenderView& view, const RenderQueue& queue, RenderStats& stats);
    // Builds the program before anything needs it; false when it is already built (or failed).
    bool BuildNext(RenderStats& stats);

    struct FxVertex {
        Vec3 position;
        Vec2 uv;
        uint32_t color;
        float kind; // shape, +10 when additive
        float soft; // world units over which it fades out in front of a surface
    };

private:
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2 uv[4], uint32_t ca, uint32_t cb,
              float kind, float soft);
    bool ProgramReady(RenderStats& stats);
    enum { kUnbuilt, kBuilt, kFailed } programState_ = kUnbuilt;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint viewProj_ = -1, eye_ = -1, fogColor_ = -1, fog_ = -1;
    GLint depthTex_ = -1, viewport_ = -1, proj_ = -1, soft_ = -1;
    // Copies the viewport's depth into depth_; false when the context refuses.
    bool CopyDepth(const GLint viewport[4]);
    GLuint depth_ = 0, depthFbo_ = 0;
    int depthW_ = 0, depthH_ = 0;
    bool depthCopyWorks_ = true;
    std::vector<FxVertex> vertices_;
    std::vector<uint32_t> order_;
};

} // namespace ps
