/*
 * Turns a UI draw list into textured quads, using a vertex buffer refilled on each draw and an
 * index buffer that only grows. Init compiles the program, creates the atlases with the batcher
 * that works on them, and records the vertex layout. Draw depends on its order: batch the list,
 * bring the texture up to date with the atlases, make sure there are enough indices, set the
 * uniforms that depend on the texture size, then issue one draw call per batch whose clip is not
 * empty. A stored size and a generation per atlas decide whether the texture is rebuilt or only
 * its dirty rows are sent.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/gl/GlShaders.h"

namespace ps {

// A name is still 0 if Init never ran or failed early. The GL context has to be current here.
GlUiPass::~GlUiPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (atlasTex_) glDeleteTextures(1, &atlasTex_);
}

// On false neither the atlases nor the batcher exist. Draw and batcher() dereference them
// unchecked, so both need an Init that returned true.
bool GlUiPass::Init(const Font* font) {
    if (!program_.Build("ui", glsl::kUiVertex, glsl::kUiFragment,
                        {"aPos", "aUv", "aLocal", "aHalf", "aColor", "aColor2", "aShape"}))
        return false;
    // glUniform writes to the program in use, so this comes before the values that are set once
    // and kept.
    program_.Use();
    glUniform1i(program_.Loc("uAtlas"), 0);
    screen_ = program_.Loc("uScreen");
    atlasScale_ = program_.Loc("uAtlasScale");
    spriteRow_ = program_.Loc("uSpriteRow");
    glUniform1f(program_.Loc("uDistanceRange"), float(GlyphAtlas::kMargin));

    // Both atlases start about as tall as a screen of text and icons needs (the first frame of a
    // level fills about 110 glyph rows and 130 sprite rows) and double when they fill up: the
    // texture made, converted and uploaded before the first frame is a third of the full size.
    if (font && font->loaded()) glyphs_ = std::make_unique<GlyphAtlas>(*font, 1024, kGlyphRows);
    sprites_ = std::make_unique<SpriteAtlas>(SpriteLibrary::Instance(), 2048, kSpriteRows);
    // The batcher works through raw pointers to atlases owned here. It is declared after them in
    // the class, so it is destroyed first.
    batcher_ = std::make_unique<UiBatcher>(glyphs_ ? font : nullptr, glyphs_.get(), sprites_.get());

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const GLsizei stride = sizeof(UiVertex);
    auto attr = [&](GLuint i, GLint n, GLenum type, GLboolean norm, size_t offset) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, n, type, norm, stride, reinterpret_cast<void*>(offset));
    };
    // Attribute numbers follow the order of the names given to Build above; changing one list
    // means changing the other.
    attr(0, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, position));
    attr(1, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, uv));
    attr(2, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, local));
    attr(3, 2, GL_FLOAT, GL_FALSE, offsetof(UiVertex, half));
    // Normalized bytes: 255 reaches the shader as 1.0.
    attr(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color));
    attr(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(UiVertex, color2));
    attr(6, 4, GL_FLOAT, GL_FALSE, offsetof(UiVertex, shape));
    EnsureIndices(1024);

    glGenTextures(1, &atlasTex_);
    glBindTexture(GL_TEXTURE_2D, atlasTex_);
    // The texture has no mipmaps, and GL's default minifying filter needs them: left at that
    // default it would be incomplete and not sample properly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// The same six indices for every quad; grown (doubling) when a frame has more quads.
void GlUiPass::EnsureIndices(size_t quads) {
    if (quads <= indexQuads_) return;
    // 3000 quads on a first buffer of 1024 double to 2048, then 4096, which makes 24576 indices.
    size_t n = indexQuads_ ? indexQuads_ : 1024;
    while (n < quads) n *= 2;
    indices_.resize(n * 6);
    for (size_t q = 0; q < n; ++q) {
        uint32_t b = uint32_t(q * 4);
        uint32_t* o = &indices_[q * 6];
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 2 starts at vertex 8
        // and gives 8, 9, 10, 8, 10, 11.
        o[0] = b, o[1] = b + 1, o[2] = b + 2, o[3] = b, o[4] = b + 2, o[5] = b + 3;
    }
    // The index buffer binding is part of the vertex array's state, so binding vao_ is what makes
    // ibo_ the target of the upload below.
    glBindVertexArray(vao_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    indexQuads_ = n;
    indices_.clear();
    indices_.shrink_to_fit();
}

// Glyph texels go up as (distance, distance, distance, coverage).
void GlUiPass::UploadGlyphRows(int top, int bottom) {
    if (!glyphs_ || bottom <= top) return;
    const int w = glyphs_->width();
    // The atlas stores two bytes per texel, coverage then distance. At width 1024, rows 10 to 12
    // start at byte 20480 and their 2048 texels widen to 8192 bytes. The caller must have bound
    // the atlas texture.
    const uint8_t* src = glyphs_->pixels().data() + size_t(top) * size_t(w) * 2;
    rowScratch_.resize(size_t(w) * size_t(bottom - top) * 4);
    for (size_t i = 0, n = size_t(w) * size_t(bottom - top); i < n; ++i) {
        uint8_t cov = src[i * 2], dist = src[i * 2 + 1];
        uint8_t* o = &rowScratch_[i * 4];
        o[0] = o[1] = o[2] = dist;
        o[3] = cov;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, w, bottom - top, GL_RGBA, GL_UNSIGNED_BYTE, rowScratch_.data());
}

void GlUiPass::UploadAtlases() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTex_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int gw = glyphs_ ? glyphs_->width() : 0, gh = glyphs_ ? glyphs_->height() : 0;
    const int w = std::max(gw, sprites_->width()), h = gh + sprites_->height();
    // The stored sizes start at 0, so the first call lands here. Glyph growth also moves the
    // sprites' first row, which is why a new height resends both atlases and not just the one that
    // grew.
    const bool rebuild = w != atlasW_ || h != atlasH_ || (glyphs_ && glyphs_->generation() != glyphGen_) ||
                         sprites_->generation() != spriteGen_;
    if (rebuild) {
        // A size change or an atlas that started over: the whole texture again.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        atlasW_ = w, atlasH_ = h, glyphRows_ = gh;
        UploadGlyphRows(0, gh);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, gh, sprites_->width(), sprites_->height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        sprites_->pixels().data());
    } else {
        if (glyphs_ && glyphs_->dirty()) UploadGlyphRows(glyphs_->dirtyTop(), glyphs_->dirtyBottom());
        if (sprites_->dirty()) {
            int top = sprites_->dirtyTop(), rows = sprites_->dirtyBottom() - top;
            // Sprite rows are shifted down by the glyph height; without a font gh is 0 and sprites
            // start at the top.
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, gh + top, sprites_->width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                            sprites_->pixels().data() + size_t(top) * size_t(sprites_->width()) * 4);
        }
    }
    if (glyphs_) {
        glyphGen_ = glyphs_->generation();
        glyphs_->MarkUploaded();
    }
    spriteGen_ = sprites_->generation();
    sprites_->MarkUploaded();
}

void GlUiPass::Draw(const UiDrawList& list, float screenW, float screenH, int fbW, int fbH, RenderStats& stats) {
    // Batching comes before UploadAtlases, so the texture matches the atlas state this list's
    // vertices were built against.
    batcher_->Build(list);
    stats.uiQuads += list.quadCount();
    stats.uiTexts += list.textCount();
    stats.uiBatches = batcher_->batches().size();
    if (batcher_->batches().empty()) return;

    UploadAtlases();

    const auto& verts = batcher_->vertices();
    EnsureIndices(batcher_->quadCount());
    program_.Use();
    glUniform2f(screen_, screenW, screenH);
    // Read after UploadAtlases, which may have changed the texture size and the row where sprites
    // start.
    glUniform2f(atlasScale_, 1.0f / float(atlasW_), 1.0f / float(atlasH_));
    glUniform1f(spriteRow_, float(glyphRows_));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Respecifying the whole store lets the driver hand out fresh memory instead of waiting for
    // draws that still read the old vertices.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(UiVertex)), verts.data(), GL_STREAM_DRAW);

    glViewport(0, 0, fbW, fbH);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    float sx = screenW > 0 ? float(fbW) / screenW : 1, sy = screenH > 0 ? float(fbH) / screenH : 1;
    for (const UiBatch& b : batcher_->batches()) {
        if (b.clipped) {
            // An empty clip can show nothing, and glScissor rejects negative sizes.
            if (b.clip.w <= 0 || b.clip.h <= 0) continue;
            glEnable(GL_SCISSOR_TEST);
            // Scissor boxes count from the bottom-left in drawable pixels.
            GLint x = GLint(b.clip.x * sx), y = GLint(float(fbH) - b.clip.bottom() * sy);
            // With an 800x600 screen on a 1600x1200 drawable, a 200x100 clip at x 100 whose bottom
            // is at 150 becomes x 200, y 1200 - 300 = 900, size 400x200.
            glScissor(x, y, GLsizei(b.clip.w * sx + 0.5f), GLsizei(b.clip.h * sy + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the bound index buffer: a batch starting at quad
        // 10 begins at 10 * 6 * 4 = 240.
        glDrawElements(GL_TRIANGLES, GLsizei(b.quadCount * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(size_t(b.firstQuad) * 6 * sizeof(uint32_t)));
        ++stats.drawCalls;
        ++stats.uiDrawCalls;
    }
    // Scissor and depth mask also limit glClear, so leaving them set would affect a later clear.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

} // namespace ps
