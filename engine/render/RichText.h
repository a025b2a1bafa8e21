#pragma once
// Turns UI text into styled characters. With markup on, <color=#rrggbb[aa]>..</color> (also a
// few colour names) and <b>..</b> are read; <i>, <size=..> are accepted and dropped; anything
// else that looks like a tag stays as literal text, so a stray '<' in a name is shown as typed.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ps {

struct StyledChar {
    uint32_t codepoint;
    Color color;
    bool bold = false;
};

// Appends to out (cleared first). `base` is the colour outside any <color> tag.
void ParseRichText(std::string_view text, const Color& base, bool markup, std::vector<StyledChar>& out);

} // namespace ps
