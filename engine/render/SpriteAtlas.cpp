/*
 * Packs library sprites into a growing RGBA atlas on first use and remembers where each one went.
 * Get looks a name up, packing it again when its library revision has changed. When the base
 * class's BeginFrame returns true, the remembered places are dropped and the white block is placed
 * again, so rects from before that call must not be kept.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SpriteLibrary.h"

namespace ps {

SpriteAtlas::SpriteAtlas(SpriteLibrary& library, int width, int height, int maxHeight)
    : GrowingAtlas(width, height, maxHeight, 4), library_(library) {
    ReserveWhite();
}

void SpriteAtlas::ReserveWhite() {
    int x = 0, y = 0;
    Place(kWhiteSize, kWhiteSize, x, y); // the first item of an empty atlas: at (0, 0)
    for (int row = 0; row < kWhiteSize; ++row) std::memset(PixelAt(0, row), 255, size_t(kWhiteSize) * 4);
}

void SpriteAtlas::BeginFrame() {
    if (!GrowingAtlas::BeginFrame()) return;
    entries_.clear();
    ReserveWhite();
}

bool SpriteAtlas::Pack(Entry& e, const SpriteImage& s) {
    const DecodedImage& img = s.image;
    // Rejects images with too few bytes for their size, since the copy below reads width * height
    // * 4.
    if (img.width <= 0 || img.height <= 0 || img.rgba.size() < size_t(img.width) * size_t(img.height) * 4)
        return false;
    // Room for the apron: a 30 by 10 image takes 32 by 12, while the stored rect covers only the
    // picture.
    int w = img.width + 2, h = img.height + 2, x = 0, y = 0;
    if (!Place(w, h, x, y)) {
        Log::Warning("sprite atlas is full; it will be rebuilt");
        return false;
    }
    // Copy with a one-pixel apron that repeats the picture's edge.
    for (int row = -1; row <= img.height; ++row) {
        int sy = std::clamp(row, 0, img.height - 1);
        for (int col = -1; col <= img.width; ++col) {
            int sx = std::clamp(col, 0, img.width - 1);
            std::memcpy(PixelAt(x + 1 + col, y + 1 + row), &img.rgba[(size_t(sy) * size_t(img.width) + size_t(sx)) * 4], 4);
        }
    }
    e.rect = {x + 1, y + 1, img.width, img.height};
    return true;
}

const AtlasSprite* SpriteAtlas::Get(std::string_view name) {
    auto it = entries_.find(name);
    const SpriteImage* s = library_.Find(name);
    // Failures are remembered too, so a sprite that did not fit is not retried until its revision
    // changes or the entries are cleared. A packed sprite that has left the library is still
    // served.
    if (it != entries_.end() && (!s || it->second.revision == s->revision)) return it->second.ok ? &it->second.rect : nullptr;
    if (it == entries_.end()) it = entries_.emplace(std::string(name), Entry{}).first;
    Entry& e = it->second;
    e.revision = s ? s->revision : 0;
    e.ok = s && Pack(e, *s);
    return e.ok ? &e.rect : nullptr;
}

} // namespace ps
