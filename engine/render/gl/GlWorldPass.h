#pragma once
// The sky gradient and the lit, fogged meshes of one view.
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"

namespace ps {

struct RenderScene;
struct RenderView;
struct RenderStats;
struct Material;

class GlWorldPass {
public:
    ~GlWorldPass();
    bool Init();
    void DrawSky(const RenderView& view, const RenderScene& scene, RenderStats& stats);
    void DrawMeshes(const RenderView& view, const RenderScene& scene, GlMeshCache& meshes, RenderStats& stats);

private:
    void SetMaterial(const Material& m);
    GlProgram world_, sky_;
    GLuint emptyVao_ = 0;
    struct {
        GLint viewProj, model, normalMat, color, emissive, pattern, sunDir, sunColor, ambient, pointCount, pointPos,
            pointColor, eye, fogColor, fog;
    } w_{};
    struct {
        GLint invViewProj, eye, top, horizon, sunDir, sunColor;
    } s_{};
};

} // namespace ps
