#pragma once
// Billboards and line ribbons from the RenderQueue, turned to face the camera on the CPU and
// drawn in one blended call (premultiplied: additive items simply carry zero alpha).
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
    // Sets up the vertex layout; the program is built when there is first something to draw.
    bool Init();
    void Draw(const RenderView& view, const RenderQueue& queue, RenderStats& stats);

    struct FxVertex {
        Vec3 position;
        Vec2 uv;
        uint32_t color;
        float kind; // shape, +10 when additive
    };

private:
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2 uv[4], uint32_t ca, uint32_t cb,
              float kind);
    bool ProgramReady();
    enum { kUnbuilt, kBuilt, kFailed } programState_ = kUnbuilt;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint viewProj_ = -1, eye_ = -1, fogColor_ = -1, fog_ = -1;
    std::vector<FxVertex> vertices_;
    std::vector<uint32_t> order_;
};

} // namespace ps
