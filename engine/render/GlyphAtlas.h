#pragma once
// Glyph bitmaps packed on demand into one two-channel atlas, keyed by code point and pixel
// size, so Chinese and Latin text of any size draw from the same texture. Channel 0 is the
// glyph's coverage; channel 1 its distance field over a margin around it (1 on the glyph,
// falling to 0 kMargin pixels away), so the shader draws an outline of any width up to
// kMaxOutline with a single texture read. The atlas grows taller when full
// (positions stay valid: UVs are computed against the current size), and starts over at the
// next BeginFrame when even the largest size is full.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/Font.h"

namespace ps {

struct AtlasGlyph {
    int x = 0, y = 0, w = 0, h = 0; // in the atlas, margin included; w == 0 for blanks
    int xoff = 0, yoff = 0;         // atlas rect's top-left relative to the pen on the baseline
};

class GlyphAtlas : public GrowingAtlas {
public:
    static constexpr int kMargin = 5;     // outline room, pixels
    static constexpr int kMaxOutline = 4; // widest outline the margin allows

    explicit GlyphAtlas(const Font& font, int width = 1024, int height = 512, int maxHeight = 4096);

    // Starts a frame: an atlas that overflowed last frame is cleared here.
    void BeginFrame();
    const AtlasGlyph& Get(uint32_t codepoint, int pixelSize);

    // pixels(): two bytes per pixel (coverage, distance).
    size_t glyphCount() const { return glyphs_.size(); }

private:
    const Font& font_;
    std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
    GlyphBitmap scratch_;
    std::vector<uint8_t> padded_; // coverage with the margin around it
    void WriteGlyph(int x, int y, int w, int h);
    bool warned_ = false;
};

} // namespace ps
