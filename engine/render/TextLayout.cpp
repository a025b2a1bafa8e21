#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace ps {
namespace {

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000; }

// Closing punctuation that must not begin a line.
bool NoLineStart(uint32_t cp) {
    switch (cp) {
    case ',': case '.': case '!': case '?': case ';': case ':': case ')': case ']': case '}':
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1B:
    case 0xFF1A: case 0xFF09: case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0x201D:
    case 0x2019: case 0x2026: case 0xFF5E:
        return true;
    default:
        return false;
    }
}

// Opening punctuation that must not end a line.
bool NoLineEnd(uint32_t cp) {
    switch (cp) {
    case '(': case '[': case '{': case 0xFF08: case 0x300A: case 0x300C: case 0x300E: case 0x3010:
    case 0x201C: case 0x2018:
        return true;
    default:
        return false;
    }
}

} // namespace

bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) ||  // radicals, CJK symbols and punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||  // hangul
           (cp >= 0xF900 && cp <= 0xFAFF) ||  // compatibility ideographs
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // fullwidth forms
           (cp >= 0x20000 && cp <= 0x3FFFF);  // extension planes
}

void TextLayout::Layout(const Font& font, std::string_view text, const TextStyle& style, float width,
                        float height) {
    glyphs_.clear();
    lines_.clear();
    size_ = {0, 0};
    pixelSize_ = std::clamp(std::round(style.fontSize), 1.0f, 512.0f);
    ParseRichText(text, style.color, style.rich, chars_);

    const float px = pixelSize_;
    advances_.resize(chars_.size());
    for (size_t i = 0; i < chars_.size(); ++i) {
        uint32_t cp = chars_[i].codepoint;
        advances_[i] = cp == '\n' || cp == '\r' ? 0
                       : cp == '\t'             ? font.Advance(' ', px) * 4
                                                : font.Advance(cp, px);
    }

    // Line breaking: [start, end) ranges of chars_; a line's glyph run skips its leading spaces
    // after a soft break and the newline itself.
    const bool limit = style.wrap && width > 0;
    struct Range {
        size_t start, end;
    };
    auto emit = [&](Range r) {
        LaidLine line;
        line.first = uint32_t(glyphs_.size());
        float x = 0;
        float visible = 0;
        for (size_t i = r.start; i < r.end; ++i) {
            uint32_t cp = chars_[i].codepoint;
            if (cp == '\n' || cp == '\r') continue;
            glyphs_.push_back({cp, x, 0, chars_[i].color});
            x += advances_[i];
            if (!IsSpace(cp)) visible = x;
        }
        line.count = uint32_t(glyphs_.size()) - line.first;
        line.width = visible;
        lines_.push_back(line);
    };

    // May the line end right before chars_[k]? After a run of spaces, or between two CJK
    // characters unless punctuation would be stranded.
    auto canBreakBefore = [&](size_t k) {
        uint32_t cp = chars_[k].codepoint, prev = chars_[k - 1].codepoint;
        if (IsSpace(prev)) return !IsSpace(cp);
        if (IsSpace(cp)) return false;
        return (IsCjk(cp) || IsCjk(prev)) && !NoLineStart(cp) && !NoLineEnd(prev);
    };
    size_t start = 0;
    float pen = 0;
    size_t breakAt = 0; // the last position in this line where it may end (0: none yet)
    for (size_t i = 0; i < chars_.size(); ++i) {
        uint32_t cp = chars_[i].codepoint;
        if (cp == '\n') {
            emit({start, i});
            start = i + 1;
            pen = 0;
            breakAt = 0;
            continue;
        }
        if (i > start && canBreakBefore(i)) breakAt = i;
        if (limit && !IsSpace(cp) && pen + advances_[i] > width && i > start) {
            size_t cut = breakAt > start ? breakAt : i; // no break chance: cut the word here
            emit({start, cut});
            start = cut;
            // A soft break swallows the spaces it happened at.
            while (start < i && IsSpace(chars_[start].codepoint)) ++start;
            pen = 0;
            breakAt = 0;
            for (size_t k = start; k < i; ++k) {
                if (k > start && canBreakBefore(k)) breakAt = k;
                pen += advances_[k];
            }
            --i; // look at this character again, on the new line
            continue;
        }
        pen += advances_[i];
    }
    emit({start, chars_.size()});

    // Vertical placement: the first baseline sits one ascent below the top; the block's height
    // counts full line pitches between lines and the glyph extent of the last.
    FontLineMetrics m = font.LineMetrics(px);
    float pitch = m.lineHeight() * std::max(style.lineSpacing, 0.0f);
    float blockHeight = float(lines_.size() - 1) * pitch + m.ascent + m.descent;
    float widest = 0;
    for (const LaidLine& l : lines_) widest = std::max(widest, l.width);
    size_ = {widest, blockHeight};

    float top = 0;
    if (style.vAlign == UiVAlign::Middle) top = (height - blockHeight) * 0.5f;
    else if (style.vAlign == UiVAlign::Bottom) top = height - blockHeight;
    float boxWidth = width > 0 ? width : widest;
    for (size_t li = 0; li < lines_.size(); ++li) {
        LaidLine& line = lines_[li];
        line.baseline = top + m.ascent + float(li) * pitch;
        float dx = 0;
        if (style.hAlign == UiHAlign::Center) dx = (boxWidth - line.width) * 0.5f;
        else if (style.hAlign == UiHAlign::Right) dx = boxWidth - line.width;
        for (uint32_t g = line.first; g < line.first + line.count; ++g) {
            glyphs_[g].x += dx;
            glyphs_[g].baseline = line.baseline;
        }
    }
}

Vec2 TextLayout::Measure(const Font& font, std::string_view text, float fontSize, float maxWidth, bool rich,
                         float lineSpacing) {
    TextLayout layout;
    TextStyle style;
    style.fontSize = fontSize;
    style.rich = rich;
    style.lineSpacing = lineSpacing;
    style.wrap = maxWidth > 0;
    layout.Layout(font, text, style, maxWidth, 0);
    return layout.size();
}

} // namespace ps
