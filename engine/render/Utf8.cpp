#include "engine/render/Utf8.h"

namespace ps::utf8 {

bool Next(std::string_view s, size_t& i, uint32_t& cp) {
    if (i >= s.size()) return false;
    auto byte = [&](size_t k) { return uint32_t(uint8_t(s[k])); };
    uint32_t b0 = byte(i);
    int extra;
    uint32_t minimum;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        cp = kReplacement;
        ++i;
        return true;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + size_t(k) >= s.size() || (byte(i + size_t(k)) & 0xC0) != 0x80) {
            // Truncated sequence: replace the lead byte and resume at the next one.
            cp = kReplacement;
            i += size_t(k);
            return true;
        }
        cp = (cp << 6) | (byte(i + size_t(k)) & 0x3F);
    }
    i += size_t(extra) + 1;
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    return true;
}

} // namespace ps::utf8
