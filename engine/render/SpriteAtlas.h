#pragma once
// The UI sprites in use, packed into one RGBA atlas so every sprite quad of a frame shares one
// texture. Sprites come from the SpriteLibrary on first use; a re-registered sprite is packed
// again. Each sprite's border pixels are repeated one pixel outwards so filtering at its edge
// never picks up a neighbour.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/StringMap.h"
#include "engine/core/Math.h"
#include "engine/render/AtlasPacker.h"

namespace ps {

class SpriteLibrary;

struct AtlasSprite {
    int x = 0, y = 0, w = 0, h = 0; // the picture itself, inside its one-pixel apron
};

class SpriteAtlas : public GrowingAtlas {
public:
    // 2048 wide: a full-screen picture of 1280x720 or 1920x1080 (the key art, a host's start picture) fits.
    explicit SpriteAtlas(SpriteLibrary& library, int width = 2048, int height = 1024, int maxHeight = 4096);

    void BeginFrame();
    // A block of white texels: plain shapes sample here, so every UI pixel reads the atlas the
    // same way (no branch on whether a quad has a picture).
    static constexpr int kWhiteSize = 4;
    static Vec2 whiteTexel() { return {kWhiteSize * 0.5f, kWhiteSize * 0.5f}; }
    // Null when the sprite does not exist or does not fit.
    const AtlasSprite* Get(std::string_view name);

    // pixels(): four bytes per pixel (RGBA).

private:
    struct Entry {
        AtlasSprite rect;
        uint32_t revision = 0;
        bool ok = false;
    };
    void ReserveWhite();
    bool Pack(Entry& e, const struct SpriteImage& s);

    SpriteLibrary& library_;
    StringMap<Entry> entries_;
};

} // namespace ps
