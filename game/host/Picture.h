#pragma once
// A picture handed to a screen by the host channel: decoded pixels the host sent (Base64 PNG or JPEG)
// or a built-in picture. Either way `sprite` names it for drawing: the resource name of a built-in
// picture, or the sprite-library name under which the host's pixels were registered.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/ImageDecode.h"

namespace ps::game {

struct Picture {
    std::string sprite;                 // name to draw it by; empty when not registered for drawing
    std::shared_ptr<const DecodedImage> image; // host pixels, rows from the top; null for a built-in picture
    Vec2 pivot{0.5f, 0.5f};             // fraction of the size, from the lower-left corner

    int width() const { return image ? image->width : 0; }
    int height() const { return image ? image->height : 0; }
};

// Null means "no picture".
using PictureRef = std::shared_ptr<const Picture>;

} // namespace ps::game
