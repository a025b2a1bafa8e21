/*
 * Walks UTF-8 text once and emits one styled character per code point. A recognised tag changes
 * the running colour or bold count and emits nothing; any other '<' falls through and is emitted
 * like ordinary text.
 */
#include "engine/render/RichText.h"

#include <string>

#include "engine/render/Utf8.h"

namespace ps {
namespace {

bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        const char* name;
        unsigned rgb;
    };
    static const Named kNames[] = {{"red", 0xff0000},   {"green", 0x00ff00}, {"blue", 0x0000ff},
                                   {"white", 0xffffff}, {"black", 0x000000}, {"yellow", 0xffff00},
                                   {"orange", 0xffa500}, {"grey", 0x808080}, {"gray", 0x808080}};
    for (const Named& n : kNames)
        if (name == n.name) {
            out = Color::FromHex(n.rgb);
            return true;
        }
    return false;
}

// One matching pair of quotes is stripped first, so "red" in quotes and bare red give the same
// colour. Names must match exactly, lower case included.
bool ParseColorValue(std::string_view v, Color& out) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == '#') return Color::Parse(std::string(v).c_str(), out);
    return NamedColor(v, out);
}

} // namespace

void ParseRichText(std::string_view text, const Color& base, bool markup, std::vector<StyledChar>& out) {
    out.clear();
    // Colours nest; a small fixed stack is plenty for UI strings (deeper tags keep the top one).
    constexpr int kDepth = 8;
    Color stack[kDepth];
    // Counts every open colour tag, even past the array's size, so closing tags still pair with
    // their openers; the array is touched only below kDepth.
    int depth = 0;
    // A count rather than a flag: after two openings and one closing, the text is still bold.
    int boldDepth = 0;
    Color current = base;
    size_t i = 0;
    while (i < text.size()) {
        if (markup && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // Bounds a tag to 31 characters between the brackets, so a distant '>' does not turn a
            // stretch of text into a tag.
            if (close != std::string_view::npos && close - i <= 32) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                Color c;
                if (tag.substr(0, 6) == "color=" && ParseColorValue(tag.substr(6), c)) {
                    if (depth < kDepth) stack[depth] = current;
                    ++depth;
                    // Markup colours keep the text's own transparency (a fading label fades its colours).
                    current = {c.r, c.g, c.b, c.a * base.a};
                } else if (tag == "/color") {
                    if (depth > 0) {
                        --depth;
                        current = depth < kDepth ? stack[depth] : current;
                    }
                } else if (tag == "b") {
                    ++boldDepth;
                } else if (tag == "/b") {
                    if (boldDepth > 0) --boldDepth;
                } else if (tag == "i" || tag == "/i" || tag.substr(0, 5) == "size=" || tag == "/size") {
                } else {
                    // Also reached by a colour tag whose value does not parse, which then shows as
                    // typed.
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        uint32_t cp;
        // This path has no other step forward, so the loop depends on Next advancing i.
        utf8::Next(text, i, cp);
        out.push_back({cp, current, boldDepth > 0});
    }
}

} // namespace ps
