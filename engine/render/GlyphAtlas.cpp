#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ps {

GlyphAtlas::GlyphAtlas(const Font& font, int width, int height, int maxHeight)
    : font_(font), width_(width), height_(height), initialHeight_(height), maxHeight_(std::max(height, maxHeight)),
      pixels_(size_t(width) * size_t(height), 0), packer_(width, height), dirtyBottom_(height) {}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    packer_.Reset();
    height_ = initialHeight_;
    packer_.Grow(height_);
    pixels_.assign(size_t(width_) * size_t(height_), 0);
    dirtyTop_ = 0;
    dirtyBottom_ = height_;
    ++generation_;
}

void GlyphAtlas::BeginFrame() {
    if (!overflowed_) return;
    overflowed_ = false;
    Clear();
}

void GlyphAtlas::MarkUploaded() { dirtyTop_ = dirtyBottom_ = 0; }

const AtlasGlyph& GlyphAtlas::Get(uint32_t cp, int pixelSize) {
    uint64_t key = (uint64_t(cp) << 16) | uint64_t(pixelSize & 0xffff);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    AtlasGlyph g;
    font_.Rasterize(cp, float(pixelSize), scratch_);
    if (scratch_.width > 0) {
        int w = scratch_.width + 2 * kMargin, h = scratch_.height + 2 * kMargin;
        int x = 0, y = 0;
        bool placed = packer_.Pack(w, h, x, y);
        while (!placed && height_ < maxHeight_) {
            // Taller, same width: rows keep their offsets, so nothing packed so far moves.
            height_ = std::min(height_ * 2, maxHeight_);
            packer_.Grow(height_);
            pixels_.resize(size_t(width_) * size_t(height_), 0);
            dirtyTop_ = 0;
            dirtyBottom_ = height_;
            ++generation_;
            placed = packer_.Pack(w, h, x, y);
        }
        if (!placed) {
            // Full: this glyph is left blank for the rest of the frame and the atlas restarts next
            // frame with only what is on screen then.
            overflowed_ = true;
            if (!warned_) Log::Warning("glyph atlas is full; it will be rebuilt");
            warned_ = true;
            static const AtlasGlyph kBlank;
            return kBlank;
        }
        for (int row = 0; row < scratch_.height; ++row)
            std::copy_n(&scratch_.pixels[size_t(row) * size_t(scratch_.width)], scratch_.width,
                        &pixels_[size_t(y + kMargin + row) * size_t(width_) + size_t(x + kMargin)]);
        g = {x, y, w, h, scratch_.xoff - kMargin, scratch_.yoff - kMargin};
        if (dirtyTop_ >= dirtyBottom_) dirtyTop_ = y, dirtyBottom_ = y + h;
        else dirtyTop_ = std::min(dirtyTop_, y), dirtyBottom_ = std::max(dirtyBottom_, y + h);
    }
    return glyphs_.emplace(key, g).first->second;
}

} // namespace ps
