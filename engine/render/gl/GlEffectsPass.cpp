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

GlEffectsPass::~GlEffectsPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

// Built the first time there is something to draw: many frames (and most first frames) have no
// effects at all. A program that does not build is reported once and the effects skipped.
bool GlEffectsPass::ProgramReady() {
    if (programState_ == kUnbuilt) {
        if (!program_.Build("effects", glsl::kEffectsVertex, glsl::kEffectsFragment,
                            {"aPos", "aUv", "aColor", "aKind"})) {
            programState_ = kFailed;
            return false;
        }
        viewProj_ = program_.Loc("uViewProj");
        eye_ = program_.Loc("uEye");
        fogColor_ = program_.Loc("uFogColor");
        fog_ = program_.Loc("uFog");
        programState_ = kBuilt;
    }
    return programState_ == kBuilt;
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
    return true;
}

// Two triangles (a b c, a c d); the effects pass draws without an index buffer.
void GlEffectsPass::Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2 uv[4], uint32_t ca,
                         uint32_t cb, float kind) {
    // Colours: a and d take ca (the start of a ribbon segment), b and c take cb.
    vertices_.push_back({a, uv[0], ca, kind});
    vertices_.push_back({b, uv[1], cb, kind});
    vertices_.push_back({c, uv[2], cb, kind});
    vertices_.push_back({a, uv[0], ca, kind});
    vertices_.push_back({c, uv[2], cb, kind});
    vertices_.push_back({d, uv[3], ca, kind});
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
            Quad(a - sa, b - sb, b + sb, a + sa, uv, PackColor(p[i].color), PackColor(p[i + 1].color), kind);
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
        Quad(b.position - r - u, b.position + r - u, b.position + r + u, b.position - r + u, uv, c, c, kind);
    }
    stats.billboards += bb.size();
    if (vertices_.empty() || !ProgramReady()) return;

    program_.Use();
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
}

} // namespace ps
