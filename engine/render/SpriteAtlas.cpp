#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace ps {

SpriteAtlas::SpriteAtlas(SpriteLibrary& library, int width, int height, int maxHeight)
    : library_(library), width_(width), height_(height), initialHeight_(height),
      maxHeight_(std::max(height, maxHeight)), pixels_(size_t(width) * size_t(height) * 4, 0),
      packer_(width, height), dirtyBottom_(height) {
    ReserveWhite();
}

void SpriteAtlas::ReserveWhite() {
    int x = 0, y = 0;
    packer_.Pack(kWhiteSize, kWhiteSize, x, y); // the first item of an empty atlas: at (0, 0)
    for (int row = 0; row < kWhiteSize; ++row)
        std::memset(&pixels_[size_t(row) * size_t(width_) * 4], 255, size_t(kWhiteSize) * 4);
}

void SpriteAtlas::Clear() {
    entries_.clear();
    packer_.Reset();
    height_ = initialHeight_;
    packer_.Grow(height_);
    pixels_.assign(size_t(width_) * size_t(height_) * 4, 0);
    ReserveWhite();
    dirtyTop_ = 0;
    dirtyBottom_ = height_;
    ++generation_;
}

void SpriteAtlas::BeginFrame() {
    if (!overflowed_) return;
    overflowed_ = false;
    Clear();
}

bool SpriteAtlas::Place(Entry& e, const SpriteImage& s) {
    const DecodedImage& img = s.image;
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() < size_t(img.width) * size_t(img.height) * 4)
        return false;
    int w = img.width + 2, h = img.height + 2, x = 0, y = 0;
    bool placed = packer_.Pack(w, h, x, y);
    while (!placed && height_ < maxHeight_) {
        height_ = std::min(height_ * 2, maxHeight_);
        packer_.Grow(height_);
        pixels_.resize(size_t(width_) * size_t(height_) * 4, 0);
        dirtyTop_ = 0;
        dirtyBottom_ = height_;
        ++generation_;
        placed = packer_.Pack(w, h, x, y);
    }
    if (!placed) {
        overflowed_ = true;
        Log::Warning("sprite atlas is full; it will be rebuilt");
        return false;
    }
    // Copy with a one-pixel apron that repeats the picture's edge.
    for (int row = -1; row <= img.height; ++row) {
        int sy = std::clamp(row, 0, img.height - 1);
        for (int col = -1; col <= img.width; ++col) {
            int sx = std::clamp(col, 0, img.width - 1);
            std::memcpy(&pixels_[(size_t(y + 1 + row) * size_t(width_) + size_t(x + 1 + col)) * 4],
                        &img.rgba[(size_t(sy) * size_t(img.width) + size_t(sx)) * 4], 4);
        }
    }
    e.rect = {x + 1, y + 1, img.width, img.height};
    if (dirtyTop_ >= dirtyBottom_) dirtyTop_ = y, dirtyBottom_ = y + h;
    else dirtyTop_ = std::min(dirtyTop_, y), dirtyBottom_ = std::max(dirtyBottom_, y + h);
    return true;
}

const AtlasSprite* SpriteAtlas::Get(std::string_view name) {
    auto it = entries_.find(name);
    const SpriteImage* s = library_.Find(name);
    if (it != entries_.end() && (!s || it->second.revision == s->revision)) return it->second.ok ? &it->second.rect : nullptr;
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    e.revision = s ? s->revision : 0;
    e.ok = s && Place(e, *s);
    return e.ok ? &e.rect : nullptr;
}

} // namespace ps
