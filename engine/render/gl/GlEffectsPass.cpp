#include "engine/render/gl/GlEffectsPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlShaders.h"

namespace ps {
namespace {

// How deep in front of a surface an effect of this size starts to fade: a third of its width,
// so a small dust puff on a wall keeps most of itself and a fireball on the floor ends softly.
float SoftDepth(float size) { return std::clamp(size * 0.35f, 0.03f, 0.8f); }

} // namespace

GlEffectsPass::~GlEffectsPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (depth_) glDeleteTextures(1, &depth_);
    if (depthFbo_) glDeleteFramebuffers(1, &depthFbo_);
}

// Built the first time there is something to draw: many frames (and most first frames) have no
// effects at all. A program that does not build is reported once and the effects skipped.
bool GlEffectsPass::ProgramReady(RenderStats& stats) {
    if (programState_ == kUnbuilt) {
        ++stats.programsBuilt;
        if (!program_.Build("effects", glsl::kEffectsVertex, glsl::kEffectsFragment,
                            {"aPos", "aUv", "aColor", "aKind", "aSoft"})) {
            programState_ = kFailed;
            return false;
        }
        viewProj_ = program_.Loc("uViewProj");
        eye_ = program_.Loc("uEye");
        fogColor_ = program_.Loc("uFogColor");
        fog_ = program_.Loc("uFog");
        depthTex_ = program_.Loc("uDepth");
        viewport_ = program_.Loc("uViewport");
        proj_ = program_.Loc("uProj");
        soft_ = program_.Loc("uSoft");
        programState_ = kBuilt;
    }
    return programState_ == kBuilt;
}

bool GlEffectsPass::BuildNext(RenderStats& stats) {
    if (programState_ != kUnbuilt) return false;
    ProgramReady(stats);
    return true;
}

bool GlEffectsPass::Init() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(FxVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FxVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FxVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(FxVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FxVertex, kind)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FxVertex, soft)));
    return true;
}

bool GlEffectsPass::CopyDepth(const GLint vp[4]) {
    if (!depthCopyWorks_ || vp[2] <= 0 || vp[3] <= 0) return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!depth_) {
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenFramebuffers(1, &depthFbo_);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depth_);
    if (vp[2] > depthW_ || vp[3] > depthH_) {
        depthW_ = std::max(depthW_, int(vp[2]));
        depthH_ = std::max(depthH_, int(vp[3]));
        // The usual format of a window's depth buffer, so a blit copies it as it is.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, depthW_, depthH_, 0, GL_DEPTH_STENCIL,
                     GL_UNSIGNED_INT_24_8, nullptr);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthFbo_);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(target));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, depthFbo_);
    glBlitFramebuffer(vp[0], vp[1], vp[0] + vp[2], vp[1] + vp[3], 0, 0, vp[2], vp[3], GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    if (glGetError() != GL_NO_ERROR) {
        // A depth buffer of another format: draw without the fade from now on.
        depthCopyWorks_ = false;
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        return false;
    }
    return true;
}

// Two triangles (a b c, a c d); the effects pass draws without an index buffer.
void GlEffectsPass::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2 uv[4], uint32_t ca,
                         uint32_t cb, float kind, float soft) {
    // Colours: a and d take ca (the start of a ribbon segment), b and c take cb.
    vertices_.push_back({a, uv[0], ca, kind, soft});
    vertices_.push_back({b, uv[1], cb, kind, soft});
    vertices_.push_back({c, uv[2], cb, kind, soft});
    vertices_.push_back({a, uv[0], ca, kind, soft});
    vertices_.push_back({c, uv[2], cb, kind, soft});
    vertices_.push_back({d, uv[3], ca, kind, soft});
}

void GlEffectsPass::Draw(const RenderView& v, const RenderQueue& q, RenderStats& stats) {
    vertices_.clear();
    Mat4 inv = glm::inverse(v.view);
    Vec3 camRight = Vec3(inv[0]), camUp = Vec3(inv[1]);

    // Ribbons: each segment is a quad whose width lies across the view.
    for (const LineStrip& s : q.strips()) {
        const LinePoint* p = &q.points()[s.first];
        float kind = 4 + (s.blend == BlendMode::Additive ? 10 : 0);
        for (uint32_t i = 0; i + 1 < s.count; ++i) {
            Vec3 a = p[i].position, b = p[i + 1].position;
            Vec3 along = b - a;
            Vec3 side = glm::cross(along, v.position - (a + b) * 0.5f);
            float len = glm::length(side);
            if (len < 1e-6f) continue; // pointing straight at the eye
            side /= len;
            Vec3 sa = side * (p[i].width * 0.5f), sb = side * (p[i + 1].width * 0.5f);
            const Vec2 uv[4] = {{0, -1}, {1, -1}, {1, 1}, {0, 1}};
            Quad(a - sa, b - sb, b + sb, a + sa, uv, PackColor(p[i].color), PackColor(p[i + 1].color), kind,
                 SoftDepth(std::max(p[i].width, p[i + 1].width)));
        }
    }
    stats.lineStrips += q.strips().size();

    // Billboards far to near, so blended puffs stack the right way.
    const auto& bb = q.billboards();
    order_.resize(bb.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(), [&](uint32_t a, uint32_t b) {
        return glm::dot(bb[a].position - v.position, bb[a].position - v.position) >
               glm::dot(bb[b].position - v.position, bb[b].position - v.position);
    });
    for (uint32_t i : order_) {
        const Billboard& b = bb[i];
        float cs = 1, sn = 0;
        if (b.rotation != 0) {
            cs = std::cos(b.rotation * kDeg2Rad);
            sn = std::sin(b.rotation * kDeg2Rad);
        }
        Vec3 r = (camRight * cs + camUp * sn) * (b.size.x * 0.5f);
        Vec3 u = (camUp * cs - camRight * sn) * (b.size.y * 0.5f);
        const Vec2 uv[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        uint32_t c = PackColor(b.color);
        float kind = float(int(b.shape)) + (b.blend == BlendMode::Additive ? 10 : 0);
        Quad(b.position - r - u, b.position + r - u, b.position + r + u, b.position - r + u, uv, c, c, kind,
             SoftDepth(std::min(b.size.x, b.size.y)));
    }
    stats.billboards += bb.size();
    if (vertices_.empty() || !ProgramReady(stats)) return;

    GLint vp[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, vp);
    const bool soft = CopyDepth(vp);
    program_.Use();
    glUniform1i(depthTex_, 0);
    // The depth texture holds the viewport at its lower left corner.
    glUniform4f(viewport_, float(vp[0]), float(vp[1]), depthW_ > 0 ? 1.0f / float(depthW_) : 0.0f,
                depthH_ > 0 ? 1.0f / float(depthH_) : 0.0f);
    // Eye distance from a depth value, for a perspective view (either handedness):
    // proj[3][2] / (ndc - proj[2][2] * proj[2][3]).
    const bool perspective = v.projection[2][3] != 0;
    glUniform2f(proj_, v.projection[2][2] * v.projection[2][3], v.projection[3][2]);
    glUniform1f(soft_, !perspective ? 0.0f : soft ? 2.0f : 1.0f);
    glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniform3fv(eye_, 1, glm::value_ptr(v.position));
    glUniform3f(fogColor_, v.fogColor.r, v.fogColor.g, v.fogColor.b);
    glUniform3f(fog_, v.fogStart, v.fogEnd, v.fog ? 1.0f : 0.0f);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(FxVertex)), vertices_.data(), GL_STREAM_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE); // ribbons may turn either side towards the eye
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    if (soft) glBindTexture(GL_TEXTURE_2D, 0);
}

} // namespace ps
