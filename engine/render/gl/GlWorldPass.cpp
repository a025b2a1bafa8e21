/*
 * Draws the sky dome and the meshes of a view, compiling up to four versions of the mesh program
 * on demand. Init prepares only the sky; Ready builds a mesh variant when DrawMeshes meets an item
 * that needs it, or earlier through BuildNext. DrawMeshes walks its list in the given order and
 * remembers the current program, mesh and material, so that neighbouring items sharing them cost
 * fewer GL calls. Both draw methods set the depth, blend and cull state they rely on and turn
 * depth writes back on before leaving.
 */
#include "engine/render/gl/GlWorldPass.h"

#include <cmath>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlShaders.h"

namespace ps {

GlWorldPass::~GlWorldPass() {
    if (domeVao_) glDeleteVertexArrays(1, &domeVao_);
    if (domeVbo_) glDeleteBuffers(1, &domeVbo_);
    if (domeIbo_) glDeleteBuffers(1, &domeIbo_);
}

// Builds a unit sphere around the origin: 14 rings of 25 vertices make 350 vertices, and 13 * 24
// cells of two triangles make 1872 indices.
void GlWorldPass::BuildDome() {
    // Elevations in degrees, dense near the horizon where sqrt() bends the gradient most.
    const float rings[] = {-90, -20, -5, 0, 3, 7, 12, 18, 26, 36, 48, 63, 78, 90};
    const int segments = 24, n = int(sizeof(rings) / sizeof(rings[0]));
    std::vector<Vec3> pos;
    std::vector<uint32_t> idx;
    for (int r = 0; r < n; ++r) {
        float e = glm::radians(rings[r]);
        // The last vertex of a ring repeats the position of the first, so each cell finds its
        // neighbour at index + 1 without wrapping around.
        for (int s = 0; s <= segments; ++s) {
            float a = float(s) / float(segments) * 6.2831853f;
            pos.push_back({std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)});
        }
    }
    for (int r = 0; r + 1 < n; ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on ring r, c and d on the ring above. For r = 1, s = 2 they are 27, 28,
            // 52 and 53. At the poles a ring shrinks to a point, and the flat triangles there draw
            // nothing.
            uint32_t a = uint32_t(r * (segments + 1) + s), b = a + 1, c = a + uint32_t(segments + 1), d = c + 1;
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    glGenVertexArrays(1, &domeVao_);
    glBindVertexArray(domeVao_);
    glGenBuffers(1, &domeVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, domeVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(pos.size() * sizeof(Vec3)), pos.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &domeIbo_);
    // Bound while domeVao_ is bound, so the vertex array remembers it and DrawSky only has to bind
    // the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    domeIndices_ = GLsizei(idx.size());
}

GlWorldPass::Variant* GlWorldPass::Ready(int i, RenderStats& stats) {
    // Each feature set is compiled the first time a mesh needs it: a scene that never draws a
    // patterned or a point-lit mesh never pays for that program, and the first frame only for
    // the ones it shows. A program that does not build is reported once and its meshes skipped.
    Variant& v = variants_[i];
    if (v.state == Variant::kUnbuilt) {
        ++stats.programsBuilt;
        // Index 3 gives PATTERN 1 and POINT_LIGHTS 1, index 2 only the lights. The bits must match
        // those DrawMeshes puts together in `want`.
        std::string defines = std::string("#define PATTERN ") + (i & 1 ? "1" : "0") + "\n#define POINT_LIGHTS " +
                              (i & 2 ? "1" : "0") + "\n";
        if (!v.program.Build("world", glsl::kWorldVertex, glsl::kWorldFragment, {"aPos", "aNormal", "aUv", "aColor"},
                             defines)) {
            // The failure is remembered, so later calls return null at once instead of compiling
            // again for every item.
            v.state = Variant::kFailed;
            return nullptr;
        }
        const GlProgram& p = v.program;
        // Uniform locations belong to one linked program, so each variant keeps its own set.
        v.viewProj = p.Loc("uViewProj"), v.model = p.Loc("uModel"), v.normalMat = p.Loc("uNormalMat");
        v.color = p.Loc("uColor"), v.emissive = p.Loc("uEmissive"), v.pattern = p.Loc("uPattern");
        v.sunDir = p.Loc("uSunDir"), v.sunColor = p.Loc("uSunColor"), v.ambient = p.Loc("uAmbient");
        v.pointCount = p.Loc("uPointCount"), v.pointPos = p.Loc("uPointPos"), v.pointColor = p.Loc("uPointColor");
        v.eye = p.Loc("uEye"), v.fogColor = p.Loc("uFogColor"), v.fog = p.Loc("uFog");
        v.state = Variant::kBuilt;
    }
    return v.state == Variant::kBuilt ? &v : nullptr;
}

// A failed build also returns true: the variant has left kUnbuilt, so the next call moves on to
// another. A caller looping until false therefore stops after at most four builds.
bool GlWorldPass::BuildNext(RenderStats& stats) {
    for (int i = 0; i < 4; ++i)
        if (variants_[i].state == Variant::kUnbuilt) {
            Ready(i, stats);
            return true;
        }
    return false;
}

// On false the dome is not built. Mesh variants are not touched here, so their failures show up
// only when one is needed.
bool GlWorldPass::Init() {
    if (!sky_.Build("sky", glsl::kSkyVertex, glsl::kSkyFragment, {"aPos"})) return false;
    skyViewProj_ = sky_.Loc("uViewProj");
    skyTop_ = sky_.Loc("uTop");
    skyHorizon_ = sky_.Loc("uHorizon");
    BuildDome();
    return true;
}

void GlWorldPass::DrawSky(const RenderView& v, const RenderScene&, RenderStats& stats) {
    sky_.Use();
    // Going through mat3 drops the view's translation, leaving rotation alone.
    Mat4 rotationOnly = v.projection * Mat4(glm::mat3(v.view)); // the dome travels with the eye
    glUniformMatrix4fv(skyViewProj_, 1, GL_FALSE, glm::value_ptr(rotationOnly));
    glUniform3f(skyTop_, v.skyTop.r, v.skyTop.g, v.skyTop.b);
    glUniform3f(skyHorizon_, v.skyHorizon.r, v.skyHorizon.g, v.skyHorizon.b);
    // Drawn after the opaque meshes at the far plane: covered pixels fail the depth test early
    // and are never shaded.
    glEnable(GL_DEPTH_TEST);
    // The dome sits at the depth the buffer is normally cleared to, so a strict GL_LESS would
    // reject it even where no mesh was drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE); // seen from inside
    glBindVertexArray(domeVao_);
    glDrawElements(GL_TRIANGLES, domeIndices_, GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// The program of `v` must already be in use, since glUniform writes to the current one.
void GlWorldPass::SetMaterial(const Variant& v, const Material& m) {
    glUniform4f(v.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(v.emissive, m.emissive.r, m.emissive.g, m.emissive.b);
    // The switches travel as one float: vertex colours plus world UVs give 1 + 4 = 5. Such small
    // integers are exact in a float.
    int flags = (m.vertexColors ? 1 : 0) | (m.unlit ? 2 : 0) | (m.worldUv ? 4 : 0);
    glUniform4f(v.pattern, float(int(m.texture)), m.tileScale, m.patternStrength, float(flags));
}

// Sets what stays the same for a whole DrawMeshes call, and leaves the variant's program in use
// for the material and matrix uniforms that follow.
void GlWorldPass::SetFrameUniforms(Variant& w, const RenderView& v, const RenderScene& scene) {
    w.program.Use();
    glUniformMatrix4fv(w.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniform3fv(w.eye, 1, glm::value_ptr(v.position));
    // A scene without a sun sends black, so the shader needs no separate switch for it.
    Vec3 sun = scene.hasSun ? scene.sunColor : Vec3(0);
    glUniform3fv(w.sunDir, 1, glm::value_ptr(scene.sunDirection));
    glUniform3fv(w.sunColor, 1, glm::value_ptr(sun));
    glUniform3f(w.ambient, scene.ambient.r, scene.ambient.g, scene.ambient.b);
    Vec4 pos[RenderScene::kMaxPointLights];
    Vec3 col[RenderScene::kMaxPointLights];
    int n = 0;
    for (const PointLightData& p : scene.pointLights) {
        // Lights past the limit are dropped in list order, not by distance or brightness. The
        // range travels in the fourth component of the position.
        if (n == RenderScene::kMaxPointLights) break;
        pos[n] = Vec4(p.position, p.range);
        col[n++] = p.color;
    }
    glUniform1i(w.pointCount, n);
    // With no lights the arrays keep their old contents; the count of 0 sent above tells the
    // shader how many entries are current.
    if (n) {
        glUniform4fv(w.pointPos, n, glm::value_ptr(pos[0]));
        glUniform3fv(w.pointColor, n, glm::value_ptr(col[0]));
    }
    glUniform3f(w.fogColor, v.fogColor.r, v.fogColor.g, v.fogColor.b);
    glUniform3f(w.fog, v.fogStart, v.fogEnd, v.fog ? 1.0f : 0.0f);
}

void GlWorldPass::DrawMeshes(const RenderView& v, const RenderScene& scene, GlMeshCache& meshes, RenderStats& stats,
                             bool transparent) {
    const std::vector<DrawItem>& items = transparent ? v.transparent : v.opaque;
    // Leaves before any GL state is changed.
    if (items.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind outward faces as cross(b - a, c - a) in a left-handed world, which lands
    // clockwise on screen.
    glFrontFace(GL_CW);
    if (transparent) {
        // Premultiplied output: blend ONE / ONE_MINUS_SRC_ALPHA; keep the depth of what is behind.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Depth testing stays on, so blended meshes are still hidden by nearer opaque ones, but
        // they do not hide each other through the depth buffer.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }

    // Reset on every call, because the next one may bring another view or scene while the programs
    // keep their old values.
    bool prepared[4] = {};
    int current = -1;
    const Mesh* boundMesh = nullptr;
    const Material* boundMat = nullptr;
    GLsizei count = 0;
    for (const DrawItem& d : items) {
        int want = (d.patterned ? 1 : 0) | (d.pointLit ? 2 : 0);
        if (want != current) {
            Variant* w = Ready(want, stats);
            // Only this item is skipped; `current` still names the last variant that was ready.
            if (!w) continue;
            if (!prepared[want]) SetFrameUniforms(*w, v, scene), prepared[want] = true;
            else w->program.Use();
            current = want;
            boundMat = nullptr; // material uniforms belong to the program
        }
        const Variant& w = variants_[current];
        // The vertex array is not part of the program, so the mesh binding and its count survive a
        // program switch, unlike the material.
        if (d.mesh != boundMesh) {
            const GlMeshCache::Entry& e = meshes.Get(*d.mesh);
            glBindVertexArray(e.vao);
            count = e.indexCount;
            boundMesh = d.mesh;
        }
        // The pointer test comes first as it is cheap; two separate materials with equal values
        // also skip the upload. After a program switch boundMat is null, which forces one.
        if (!boundMat || (d.material != boundMat && !(*d.material == *boundMat))) SetMaterial(w, *d.material);
        boundMat = d.material;
        glUniformMatrix4fv(w.model, 1, GL_FALSE, glm::value_ptr(*d.world));
        glUniformMatrix3fv(w.normalMat, 1, GL_FALSE, glm::value_ptr(*d.normal));
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        ++stats.meshDraws;
        stats.triangles += size_t(count / 3);
    }
    // A transparent pass turned depth writes off, and a depth clear would have no effect while
    // they stay off.
    glDepthMask(GL_TRUE);
}

} // namespace ps
