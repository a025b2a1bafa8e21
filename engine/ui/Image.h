#pragma once
// A rectangle of colour or a sprite, in our rounded-panel style: corner radius, border and drop
// shadow (sizes in canvas units). A filled image shows part of itself: a bar along x or y, or a
// clock-face wipe (fillOrigin: horizontal 0 left / 1 right; vertical 0 bottom / 1 top; radial
// 0 bottom, 1 right, 2 top, 3 left).
#include <cstdint>
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/ui/Graphic.h"

namespace ps {

enum class ImageType : uint8_t { Simple, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& b);

    std::string sprite; // "" = plain colour; else a sprite name (assets/resources/<name>.png)
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 1};
    float shadowSize = 0;
    Color shadowColor{0, 0, 0, 0.35f};
    Vec2 shadowOffset{0, -3}; // canvas units, y up: below the panel by default

    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's picture (one canvas unit per pixel); false when the
    // sprite is unknown or the object has no LayoutRect.
    bool SetNativeSize();

    void Emit(UiDrawList& list, const UiScreenRect& where, float groupAlpha) const override;
};

} // namespace ps
