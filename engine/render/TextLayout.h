#pragma once
// Lays out UI text in a box: markup, line breaking (at spaces for Latin words, between any two
// Chinese/Japanese characters, never putting closing punctuation at the start of a line, cutting a
// word too long for a line by characters), line spacing and alignment. Pure arithmetic on the
// font's metrics, so it runs headless; the renderer turns the result into glyph quads.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RichText.h"
#include "engine/render/UiDrawList.h"

namespace ps {

class Font;

struct TextStyle {
    float fontSize = 24;
    Color color{1, 1, 1, 1};
    UiHAlign hAlign = UiHAlign::Left;
    UiVAlign vAlign = UiVAlign::Top;
    bool wrap = true;
    bool rich = true;
    float lineSpacing = 1;
};

struct LaidGlyph {
    uint32_t codepoint;
    float x;        // pen position, from the box's left edge
    float baseline; // from the box's top edge
    Color color;
};

struct LaidLine {
    uint32_t first = 0, count = 0; // glyph range
    float width = 0;               // without trailing spaces
    float baseline = 0;
};

// True for the characters that may be broken between (CJK ideographs, kana, hangul, fullwidth).
bool IsCjk(uint32_t cp);

class TextLayout {
public:
    // Lays out `text` in a box of width x height (width <= 0: no wrapping limit). The size is
    // rounded to whole pixels, the size glyphs are drawn at.
    void Layout(const Font& font, std::string_view text, const TextStyle& style, float width, float height);

    const std::vector<LaidGlyph>& glyphs() const { return glyphs_; }
    const std::vector<LaidLine>& lines() const { return lines_; }
    float pixelSize() const { return pixelSize_; }
    // Extent of the text itself: the widest line and the height of all lines.
    Vec2 size() const { return size_; }

    // Width and height the text needs (no wrapping when maxWidth <= 0).
    static Vec2 Measure(const Font& font, std::string_view text, float fontSize, float maxWidth = 0,
                        bool rich = true, float lineSpacing = 1);

private:
    std::vector<StyledChar> chars_;
    std::vector<float> advances_;
    std::vector<LaidGlyph> glyphs_;
    std::vector<LaidLine> lines_;
    float pixelSize_ = 0;
    Vec2 size_{0, 0};
};

} // namespace ps
