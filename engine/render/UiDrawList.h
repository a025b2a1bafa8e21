#pragma once
// What the UI wants drawn this frame, in screen pixels (origin top-left, y down), in painter's
// order: rounded/bordered/shadowed quads, text and clip rectangles. The UI fills one list per
// frame and the renderer draws it in a few batches. Clear() keeps every buffer it grew, so a
// list reused frame after frame stops allocating once it has seen the busiest frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

struct UiRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const UiRect&) const = default;
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    // The overlap of two rects (zero size when they do not touch).
    static UiRect Intersect(const UiRect& a, const UiRect& b);
};

// How much of a quad is shown: a bar filling along one axis, or a clock-face wipe.
enum class UiFill : uint8_t { None, Horizontal, Vertical, Radial360 };

// Where a fill starts (UiQuad::fillOrigin). Horizontal: 0 left, 1 right. Vertical: 0 bottom,
// 1 top. Radial360: the edge the wipe starts from: 0 bottom, 1 right, 2 top, 3 left.

enum class UiHAlign : uint8_t { Left, Center, Right };
enum class UiVAlign : uint8_t { Top, Middle, Bottom };

struct UiQuad {
    UiRect rect;
    Color color{1, 1, 1, 1};
    // "" draws a plain colour; otherwise a sprite by name: a PNG under assets/resources/<name>.png
    // or one registered in code (SpriteLibrary). The sprite is tinted by `color`.
    std::string sprite;
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor{0, 0, 0, 1};
    float shadowSize = 0; // soft drop shadow spread in pixels; 0 = none
    Color shadowColor{0, 0, 0, 0.35f};
    Vec2 shadowOffset{0, 3};
    UiFill fill = UiFill::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float rotation = 0; // degrees about the rect centre, clockwise on screen
};

struct UiText {
    UiRect rect;
    std::string text; // UTF-8
    float fontSize = 24;
    Color color{1, 1, 1, 1};
    UiHAlign hAlign = UiHAlign::Left;
    UiVAlign vAlign = UiVAlign::Top;
    bool wrap = true;
    bool rich = true; // <color=#rrggbb[aa]>..</color>, <b>..</b> (drawn as regular)
    float outlineWidth = 0; // pixels
    Color outlineColor{0, 0, 0, 1};
    float lineSpacing = 1; // multiple of the font's line height
};

enum class UiItemKind : uint8_t { Quad, Text, PushClip, PopClip };

struct UiItem {
    UiItemKind kind;
    uint32_t index; // into quads(), texts() or clips()
};

class UiDrawList {
public:
    void Clear();

    // Copies the item into the list (reusing the slot's buffers).
    void AddQuad(const UiQuad& quad);
    void AddText(const UiText& text);
    // A reset slot to fill in place, for callers that want no temporary at all.
    UiQuad& AddQuad();
    UiText& AddText();
    // Items between a push and its pop are clipped to the rect (intersected with the enclosing
    // clip). Unbalanced pops are ignored by the renderer and logged.
    void PushClip(const UiRect& rect);
    void PopClip();

    const std::vector<UiItem>& items() const { return items_; }
    const UiQuad& quad(uint32_t i) const { return quads_[i]; }
    const UiText& text(uint32_t i) const { return texts_[i]; }
    const UiRect& clip(uint32_t i) const { return clips_[i]; }
    size_t quadCount() const { return quadCount_; }
    size_t textCount() const { return textCount_; }
    bool empty() const { return items_.empty(); }

private:
    std::vector<UiItem> items_;
    std::vector<UiQuad> quads_; // slots; only the first quadCount_ are live
    std::vector<UiText> texts_;
    std::vector<UiRect> clips_;
    size_t quadCount_ = 0;
    size_t textCount_ = 0;
};

} // namespace ps
