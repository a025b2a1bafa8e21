#pragma once
// UI sprites by name: pictures registered from code (icons drawn from shapes, pictures fetched
// from the web) or PNG files under assets/resources/<name>.png, read on first use. A name that
// cannot be found is reported once and then drawn as a plain quad.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/render/StringMap.h"
#include "engine/platform/ImageDecode.h"

namespace ps {

struct SpriteImage {
    DecodedImage image;
    uint32_t revision = 0; // changes when the name is registered again
};

class SpriteLibrary {
public:
    static SpriteLibrary& Instance();

    // Adds or replaces a sprite. Pixels are RGBA, rows from the top.
    void Register(const std::string& name, DecodedImage image);
    // A sprite made when it is first asked for (icons painted from shapes): start-up paints only
    // the pictures its first screen shows. Replaced by a later Register of the name.
    using Painter = std::function<DecodedImage()>;
    void RegisterPainter(const std::string& name, Painter paint);
    void Remove(const std::string& name);
    // Whether a sprite of that name is registered or on disk, without reading or reporting it.
    bool Has(std::string_view name) const;
    // Null when there is no such sprite (registered or on disk).
    const SpriteImage* Find(std::string_view name);
    // Size in pixels (0, 0 when missing): for laying out a picture at its natural size.
    bool Size(std::string_view name, int& width, int& height);
    void Clear();
    size_t Count() const { return sprites_.size(); } // registered sprites and those read from disk

private:
    StringMap<SpriteImage> sprites_;
    StringMap<Painter> painters_;
    StringMap<bool> missing_;
    uint32_t nextRevision_ = 1;
};

} // namespace ps
