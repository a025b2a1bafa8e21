#pragma once
// PNG and JPEG bytes to 8-bit RGBA pixels, rows from the top. Other formats are refused, and so is any
// picture larger than the limit, before its pixels are allocated.
#include "engine/platform/Result.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ps {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes
};

struct ImageDecode {
    static constexpr int kMaxSide = 8192;
    static Result<DecodedImage> Decode(std::span<const std::uint8_t> bytes, int maxSide = kMaxSide);
};

} // namespace ps
