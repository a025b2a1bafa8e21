#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace ps {

GlyphAtlas::GlyphAtlas(const Font& font, int width, int height, int maxHeight)
    : GrowingAtlas(width, height, maxHeight, 2), font_(font) {}

void GlyphAtlas::BeginFrame() {
    if (GrowingAtlas::BeginFrame()) glyphs_.clear();
}

// Copies the rasterised glyph (in scratch_) into the atlas at (x, y) with its distance channel:
// for each pixel, the distance to the nearest covered pixel (a partly covered pixel counts as
// nearer by its coverage), searched within the margin. Done once per glyph.
void GlyphAtlas::WriteGlyph(int x, int y, int w, int h) {
    padded_.assign(size_t(w) * size_t(h), 0);
    for (int row = 0; row < scratch_.height; ++row)
        std::copy_n(&scratch_.pixels[size_t(row) * size_t(scratch_.width)], scratch_.width,
                    &padded_[size_t(row + kMargin) * size_t(w) + size_t(kMargin)]);
    const float range = float(kMargin);
    for (int py = 0; py < h; ++py) {
        for (int px = 0; px < w; ++px) {
            float best = range;
            for (int dy = -kMargin; dy <= kMargin; ++dy) {
                int qy = py + dy;
                if (qy < 0 || qy >= h) continue;
                for (int dx = -kMargin; dx <= kMargin; ++dx) {
                    int qx = px + dx;
                    if (qx < 0 || qx >= w) continue;
                    uint8_t c = padded_[size_t(qy) * size_t(w) + size_t(qx)];
                    if (!c) continue;
                    float d = std::sqrt(float(dx * dx + dy * dy)) + 0.5f - float(c) / 255.0f;
                    best = std::min(best, d);
                }
            }
            uint8_t* out = PixelAt(x + px, y + py);
            out[0] = padded_[size_t(py) * size_t(w) + size_t(px)];
            out[1] = uint8_t(std::lround(255.0f * (1.0f - std::clamp(best, 0.0f, range) / range)));
        }
    }
}

const AtlasGlyph& GlyphAtlas::Get(uint32_t cp, int pixelSize) {
    uint64_t key = (uint64_t(cp) << 16) | uint64_t(pixelSize & 0xffff);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    AtlasGlyph g;
    font_.Rasterize(cp, float(pixelSize), scratch_);
    if (scratch_.width > 0) {
        int w = scratch_.width + 2 * kMargin, h = scratch_.height + 2 * kMargin;
        int x = 0, y = 0;
        if (!Place(w, h, x, y)) {
            // Full: this glyph is left blank for the rest of the frame and the atlas restarts next
            // frame with only what is on screen then.
            if (!warned_) Log::Warning("glyph atlas is full; it will be rebuilt");
            warned_ = true;
            static const AtlasGlyph kBlank;
            return kBlank;
        }
        WriteGlyph(x, y, w, h);
        g = {x, y, w, h, scratch_.xoff - kMargin, scratch_.yoff - kMargin};
    }
    return glyphs_.emplace(key, g).first->second;
}

} // namespace ps
