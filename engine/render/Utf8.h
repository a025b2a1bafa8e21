#pragma once
// UTF-8 decoding that never reads past the end and turns malformed bytes into U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ps::utf8 {

inline constexpr uint32_t kReplacement = 0xFFFD;

// Decodes the code point at text[i] and advances i past it; false at the end.
bool Next(std::string_view text, size_t& i, uint32_t& cp);

} // namespace ps::utf8
