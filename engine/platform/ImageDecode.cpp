#include "engine/platform/ImageDecode.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>

namespace ps {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> magic) {
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// The decoder guesses formats loosely (a headerless TGA matches almost anything), so only the two
// formats pictures arrive in are let through, by their signatures.
bool IsPngOrJpeg(std::span<const std::uint8_t> bytes) {
    return StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'}) || StartsWith(bytes, {0xff, 0xd8, 0xff});
}

} // namespace

Result<DecodedImage> ImageDecode::Decode(std::span<const std::uint8_t> bytes, int maxSide) {
    using R = Result<DecodedImage>;
    if (bytes.empty()) return R::Fail("no image data");
    if (bytes.size() > size_t(INT_MAX)) return R::Fail("image data too large");
    if (!IsPngOrJpeg(bytes)) return R::Fail("not a PNG or JPEG image");

    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = int(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return R::Fail(std::string("unreadable image: ") + stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide)
        return R::Fail("image of " + std::to_string(w) + "x" + std::to_string(h) + " exceeds the limit of " +
                       std::to_string(maxSide) + "x" + std::to_string(maxSide));

    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, size, &w, &h, &channels, 4),
                                                     stbi_image_free);
    if (!pixels) return R::Fail(std::string("broken image: ") + stbi_failure_reason());
    // The header was checked above; the decoder must not have read a different size.
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return R::Fail("image size changed while decoding");

    DecodedImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(size_t(w) * size_t(h) * 4);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    return R::Ok(std::move(image));
}

} // namespace ps
