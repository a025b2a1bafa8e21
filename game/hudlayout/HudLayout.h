#pragma once
// Where each touch control of the level HUD sits, how large and how opaque it is. A control's
// centre is a fraction of the canvas (0..1, y up), so one layout serves every window of a shape;
// its size is in canvas units (the HUD canvases are 720 units high) before its scale. The look
// area is an area control: it is meant to lie under the buttons, so it takes no part in overlaps.
//
// The layout is kept per window shape (landscape phone, tablet, desktop) as one JSON text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ps::game {

struct HudControl {
    std::string name;     // "Move", "Look", "Attack", "JumpBtn", ...
    Vec2 center{0.5f, 0.5f}; // fraction of the canvas, y up
    Vec2 size{100, 100};  // canvas units at scale 1
    float scale = 1;
    float opacity = 1;
    bool area = false;    // a touch area (no overlap check)
};

// A screen rectangle in canvas units, y up.
struct HudRect {
    Vec2 min{0, 0}, max{0, 0};
    bool Overlaps(const HudRect& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

enum class WindowShape { Phone, Tablet, Desktop };

class HudLayout {
public:
    static constexpr float kMinScale = 0.5f, kMaxScale = 2.0f;
    static constexpr float kMinOpacity = 0.2f, kMaxOpacity = 1.0f;

    std::vector<HudControl> controls;

    // The HUD as its resources place it, on a canvas of `canvas` units.
    static HudLayout Default(const Vec2& canvas);

    HudControl* Find(std::string_view name);
    const HudControl* Find(std::string_view name) const;

    HudRect RectOf(const HudControl& c, const Vec2& canvas) const;

    // Moves a control's centre to `center` (fraction), snapped to `grid` canvas units when above 0,
    // then held inside the canvas less `inset` units on the left and right.
    void Place(HudControl& c, Vec2 center, const Vec2& canvas, float inset, float grid = 0);
    // Holds every control inside (after a window change, a scale change or a reload).
    void HoldInside(const Vec2& canvas, float inset);
    void SetScale(HudControl& c, float scale, const Vec2& canvas, float inset);
    static float ClampOpacity(float v);

    // The left-handed swap: every control goes to the other side (x -> 1 - x).
    void Mirror();
    // Whether a control's disc overlaps another's (area controls never do).
    bool Overlapping(const HudControl& c, const Vec2& canvas) const;

    std::string ToJson() const;
    // Controls missing from the text keep `base`'s place; unknown ones are dropped, and values out of
    // range are clamped. Nothing when the text is not a layout.
    static std::optional<HudLayout> FromJson(std::string_view text, const HudLayout& base);

    static WindowShape ShapeOf(int widthPixels, int heightPixels);
    static std::string StoreKey(WindowShape shape); // "hudLayout.phone", ...
};

} // namespace ps::game
