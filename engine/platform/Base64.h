#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding). Decoding skips line breaks and spaces, which host
// shells insert into long pictures, and rejects anything else that is not part of the alphabet.
#include "engine/platform/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ps {

struct Base64 {
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Accepts padded input and input whose padding was left off; rejects bad characters, misplaced
    // padding, data after the padding and a length no encoder produces.
    static Result<std::vector<std::uint8_t>> Decode(std::string_view text);
};

} // namespace ps
