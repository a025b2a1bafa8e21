#pragma once
// The sky gradient and the lit, fogged meshes of one view.
// Order per view: opaque meshes, the sky behind them, blended meshes.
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
    // Builds the sky; a mesh program is built when first drawn, or before through BuildNext.
    bool Init();
    // Builds one mesh program no mesh has needed yet; false when there is none left.
    bool BuildNext(RenderStats& stats);
    void DrawSky(const RenderView& view, const RenderScene& scene, RenderStats& stats);
    // The opaque list, or (transparent = true) the blended one.
    void DrawMeshes(const RenderView& view, const RenderScene& scene, GlMeshCache& meshes, RenderStats& stats,
                    bool transparent);

private:
    // One program per feature set: bit 0 = patterns, bit 1 = point lights.
    struct Variant {
        enum State { kUnbuilt, kBuilt, kFailed } state = kUnbuilt;
        GlProgram program;
        GLint viewProj, model, normalMat, color, emissive, pattern, sunDir, sunColor, ambient, pointCount, pointPos,
            pointColor, eye, fogColor, fog;
    };
    // The program of feature set `i`, built on first use; null when it does not build.
    Variant* Ready(int i, RenderStats& stats);
    void SetFrameUniforms(Variant& v, const RenderView& view, const RenderScene& scene);
    void SetMaterial(const Variant& v, const Material& m);

    Variant variants_[4];
    void BuildDome();
    GlProgram sky_;
    GLuint domeVao_ = 0, domeVbo_ = 0, domeIbo_ = 0;
    GLsizei domeIndices_ = 0;
    GLint skyViewProj_ = -1, skyTop_ = -1, skyHorizon_ = -1;
};

} // namespace ps
