/*
 * Finds places for items on shelves and keeps the pixel buffer, changed rows and generation in
 * step with the packer's height. Place packs, grows and retries; if that fails it only sets a
 * flag, and the next BeginFrame empties the atlas, so places handed out earlier in the frame stay
 * valid until then.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace ps {

bool AtlasPacker::Pack(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > width_) return false;
    // The lowest shelf that takes the item without wasting much more than a third of its height.
    Shelf* best = nullptr;
    // A 30-high shelf takes heights 20 to 30: 20 * 3 reaches 30 * 2, 19 * 3 does not.
    for (Shelf& s : shelves_)
        if (h <= s.height && h * 3 >= s.height * 2 && s.used + w <= width_)
            if (!best || s.height < best->height) best = &s;
    if (!best) {
        if (top_ + h > height_) return false;
        shelves_.push_back({top_, h, 0});
        top_ += h;
        best = &shelves_.back();
    }
    x = best->used;
    y = best->y;
    best->used += w;
    return true;
}

void AtlasPacker::Reset() {
    shelves_.clear();
    top_ = 0;
}

} // namespace ps

namespace ps {

GrowingAtlas::GrowingAtlas(int width, int height, int maxHeight, int channels)
    : width_(width), height_(height), initialHeight_(height), maxHeight_(std::max(height, maxHeight)),
      channels_(channels), pixels_(size_t(width) * size_t(height) * size_t(channels), 0), packer_(width, height),
      dirtyBottom_(height) {}

bool GrowingAtlas::BeginFrame() {
    if (!overflowed_) return false;
    overflowed_ = false;
    Clear();
    return true;
}

void GrowingAtlas::Clear() {
    packer_.Reset();
    height_ = initialHeight_;
    // Grow simply sets the height, so here it brings the packer back down to the initial one.
    packer_.Grow(height_);
    pixels_.assign(size_t(width_) * size_t(height_) * size_t(channels_), 0);
    dirtyTop_ = 0;
    dirtyBottom_ = height_;
    ++generation_;
}

bool GrowingAtlas::Place(int w, int h, int& x, int& y) {
    bool placed = packer_.Pack(w, h, x, y);
    while (!placed && height_ < maxHeight_) {
        // The last step is cut to the maximum: from 256 with a maximum of 1000, heights go 512,
        // then 1000.
        height_ = std::min(height_ * 2, maxHeight_);
        packer_.Grow(height_);
        pixels_.resize(size_t(width_) * size_t(height_) * size_t(channels_), 0);
        dirtyTop_ = 0;
        dirtyBottom_ = height_;
        ++generation_;
        placed = packer_.Pack(w, h, x, y);
    }
    if (!placed) {
        overflowed_ = true;
        return false;
    }
    MarkRows(y, y + h);
    return true;
}

void GrowingAtlas::MarkRows(int top, int bottom) {
    // An empty range is replaced, not widened: after an upload leaves 0..0, marking 40..60 must
    // not give 0..60.
    if (dirtyTop_ >= dirtyBottom_) {
        dirtyTop_ = top;
        dirtyBottom_ = bottom;
    } else {
        dirtyTop_ = std::min(dirtyTop_, top);
        dirtyBottom_ = std::max(dirtyBottom_, bottom);
    }
}

} // namespace ps
