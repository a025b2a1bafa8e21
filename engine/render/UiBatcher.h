#pragma once
// Turns a UiDrawList into one vertex array of quads and a few batches. Every quad, sprite and
// glyph of a frame shares one shader and two atlases (glyphs, sprites), so a batch only ends
// where the clip rect changes. Shapes (rounded corners, borders, soft shadows, fills) are
// drawn by a signed-distance fragment shader from the per-vertex fields below; fills are cut
// into the geometry here (a shorter bar, a fan of triangles for a clock wipe), so the shader
// does no per-pixel fill test.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiDrawList.h"

namespace ps {

class Font;
class GlyphAtlas;
class SpriteAtlas;

enum UiVertexMode : int { kUiShape = 0, kUiSprite = 1, kUiGlyph = 2, kUiShadow = 3 };

struct UiVertex {
    Vec2 position;   // screen pixels
    Vec2 uv;         // atlas pixels: glyph atlas for glyphs, sprite atlas for the rest (plain
                     // shapes point at its white texels)
    Vec2 local;      // pixels from the shape's centre, before rotation
    Vec2 half;       // the shape's half size
    uint32_t color;  // fill (RGBA8)
    uint32_t color2; // border colour, or a glyph's outline colour
    Vec4 shape;      // corner radius, border / outline width, shadow softness, mode
};

struct UiBatch {
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
    bool clipped = false;
    UiRect clip; // screen pixels, when clipped
};

class UiBatcher {
public:
    // Any of these may be null: text needs the font and glyph atlas, sprites the sprite atlas.
    UiBatcher(const Font* font, GlyphAtlas* glyphs, SpriteAtlas* sprites);

    void Build(const UiDrawList& list);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiBatch>& batches() const { return batches_; }
    size_t quadCount() const { return vertices_.size() / 4; }

private:
    void AddQuadItem(const UiQuad& q);
    void AddTextItem(const UiText& t);
    void SetClip(bool clipped, const UiRect& clip);
    bool Hidden(const UiRect& bounds) const;
    void Emit(const Vec2 corners[4], const Vec2 uv[4], const Vec2 local[4], const Vec2& half, uint32_t color,
              uint32_t color2, const Vec4& shape);

    const Font* font_;
    GlyphAtlas* glyphs_;
    SpriteAtlas* sprites_;
    TextLayout layout_;
    std::vector<UiVertex> vertices_;
    std::vector<UiBatch> batches_;
    std::vector<UiRect> clipStack_;
    bool warnedNoFont_ = false;
};

} // namespace ps
