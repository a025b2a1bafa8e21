#include "engine/render/gl/GlWorldPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlShaders.h"

namespace ps {

GlWorldPass::~GlWorldPass() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

bool GlWorldPass::Init() {
    if (!world_.Build("world", glsl::kWorldVertex, glsl::kWorldFragment, {"aPos", "aNormal", "aUv", "aColor"}))
        return false;
    if (!sky_.Build("sky", glsl::kSkyVertex, glsl::kSkyFragment, {})) return false;
    glGenVertexArrays(1, &emptyVao_); // core profiles draw nothing without a bound array
    const GlProgram& p = world_;
    w_ = {p.Loc("uViewProj"), p.Loc("uModel"),      p.Loc("uNormalMat"),  p.Loc("uColor"),
          p.Loc("uEmissive"), p.Loc("uPattern"),    p.Loc("uSunDir"),     p.Loc("uSunColor"),
          p.Loc("uAmbient"),  p.Loc("uPointCount"), p.Loc("uPointPos"),   p.Loc("uPointColor"),
          p.Loc("uEye"),      p.Loc("uFogColor"),   p.Loc("uFog")};
    s_ = {sky_.Loc("uInvViewProj"), sky_.Loc("uEye"),    sky_.Loc("uTop"),
          sky_.Loc("uHorizon"),     sky_.Loc("uSunDir"), sky_.Loc("uSunColor")};
    return true;
}

void GlWorldPass::DrawSky(const RenderView& v, const RenderScene& scene, RenderStats& stats) {
    sky_.Use();
    Mat4 inv = glm::inverse(v.viewProjection);
    glUniformMatrix4fv(s_.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(s_.eye, 1, glm::value_ptr(v.position));
    glUniform3f(s_.top, v.skyTop.r, v.skyTop.g, v.skyTop.b);
    glUniform3f(s_.horizon, v.skyHorizon.r, v.skyHorizon.g, v.skyHorizon.b);
    glUniform3fv(s_.sunDir, 1, glm::value_ptr(scene.sunDirection));
    Vec3 sun = scene.hasSun ? scene.sunColor : Vec3(0);
    glUniform3fv(s_.sunColor, 1, glm::value_ptr(sun));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

void GlWorldPass::SetMaterial(const Material& m) {
    glUniform4f(w_.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform3f(w_.emissive, m.emissive.r, m.emissive.g, m.emissive.b);
    int flags = (m.vertexColors ? 1 : 0) | (m.unlit ? 2 : 0) | (m.worldUv ? 4 : 0);
    glUniform4f(w_.pattern, float(int(m.texture)), m.tileScale, m.patternStrength, float(flags));
}

void GlWorldPass::DrawMeshes(const RenderView& v, const RenderScene& scene, GlMeshCache& meshes, RenderStats& stats) {
    world_.Use();
    glUniformMatrix4fv(w_.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniform3fv(w_.eye, 1, glm::value_ptr(v.position));
    Vec3 sun = scene.hasSun ? scene.sunColor : Vec3(0);
    glUniform3fv(w_.sunDir, 1, glm::value_ptr(scene.sunDirection));
    glUniform3fv(w_.sunColor, 1, glm::value_ptr(sun));
    glUniform3f(w_.ambient, scene.ambient.r, scene.ambient.g, scene.ambient.b);
    Vec4 pos[RenderScene::kMaxPointLights];
    Vec3 col[RenderScene::kMaxPointLights];
    int n = 0;
    for (const PointLightData& p : scene.pointLights) {
        if (n == RenderScene::kMaxPointLights) break;
        pos[n] = Vec4(p.position, p.range);
        col[n++] = p.color;
    }
    glUniform1i(w_.pointCount, n);
    if (n) {
        glUniform4fv(w_.pointPos, n, glm::value_ptr(pos[0]));
        glUniform3fv(w_.pointColor, n, glm::value_ptr(col[0]));
    }
    glUniform3f(w_.fogColor, v.fogColor.r, v.fogColor.g, v.fogColor.b);
    glUniform3f(w_.fog, v.fogStart, v.fogEnd, v.fog ? 1.0f : 0.0f);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind outward faces as cross(b - a, c - a) in a left-handed world, which lands
    // clockwise on screen.
    glFrontFace(GL_CW);

    auto drawList = [&](const std::vector<DrawItem>& items) {
        const Mesh* boundMesh = nullptr;
        const Material* boundMat = nullptr;
        GLsizei count = 0;
        for (const DrawItem& d : items) {
            if (d.mesh != boundMesh) {
                const GlMeshCache::Entry& e = meshes.Get(*d.mesh);
                glBindVertexArray(e.vao);
                count = e.indexCount;
                boundMesh = d.mesh;
            }
            if (d.material != boundMat && !(boundMat && *d.material == *boundMat)) SetMaterial(*d.material);
            boundMat = d.material;
            glUniformMatrix4fv(w_.model, 1, GL_FALSE, glm::value_ptr(*d.world));
            glUniformMatrix3fv(w_.normalMat, 1, GL_FALSE, glm::value_ptr(*d.normal));
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
            ++stats.drawCalls;
            ++stats.meshDraws;
            stats.triangles += size_t(count / 3);
        }
    };
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawList(v.opaque);
    if (!v.transparent.empty()) {
        // Premultiplied output: blend ONE / ONE_MINUS_SRC_ALPHA; keep the depth of what is behind.
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        drawList(v.transparent);
        glDepthMask(GL_TRUE);
    }
}

} // namespace ps
