#pragma once
// Draws a UiDrawList: batches from the UiBatcher, one streamed vertex buffer, a shared quad
// index buffer, a scissor rect per batch. The glyph and sprite atlases share one RGBA texture
// (glyphs on top as distance/coverage, sprites below), so every UI pixel makes one read.
#include <memory>
#include <vector>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/UiBatcher.h"
#include "engine/render/gl/GlProgram.h"

namespace ps {

class Font;
class UiDrawList;
struct RenderStats;

class GlUiPass {
public:
    ~GlUiPass();
    // `font` may be null or unloaded: text is then skipped (and reported once).
    bool Init(const Font* font);
    // screenW/H: the UI's coordinate space (Screen size); fbW/H: the drawable in pixels.
    void Draw(const UiDrawList& list, float screenW, float screenH, int fbW, int fbH, RenderStats& stats);
    const UiBatcher& batcher() const { return *batcher_; }

private:
    static constexpr int kGlyphRows = 256, kSpriteRows = 256; // the atlases' first heights
    void UploadAtlases();
    void UploadGlyphRows(int top, int bottom);
    void EnsureIndices(size_t quads);

    GlProgram program_;
    GLint screen_ = -1, atlasScale_ = -1, spriteRow_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t indexQuads_ = 0;
    std::vector<uint32_t> indices_;
    GLuint atlasTex_ = 0;
    int atlasW_ = 0, atlasH_ = 0, glyphRows_ = 0; // texture size; sprites start at row glyphRows_
    uint32_t glyphGen_ = 0, spriteGen_ = 0;
    std::vector<uint8_t> rowScratch_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<SpriteAtlas> sprites_;
    std::unique_ptr<UiBatcher> batcher_;
};

} // namespace ps
