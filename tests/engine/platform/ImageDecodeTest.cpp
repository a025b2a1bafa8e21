/*
 * Checks ImageDecode::Decode on pictures the test makes itself, so no image files are needed.
 * stb_image_write encodes known pixels into memory through Collect, and the decoded RGBA is
 * compared with what went in. The refusal test then feeds it bytes that are damaged, too large or
 * of another format, and expects an error message for each.
 */
#include "engine/platform/ImageDecode.h"

#include "engine/platform/Base64.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

namespace ps {
namespace {

// user is the output vector. The encoder may deliver its output in several pieces, so each one is
// appended.
void Collect(void* user, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(user);
    auto* p = static_cast<std::uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

// 3x2 RGBA: red, green, blue / white, transparent black, half-transparent grey.
const std::vector<std::uint8_t> kPixels = {
    255, 0, 0, 255,   0, 255, 0, 255,  0, 0, 255, 255,
    255, 255, 255, 255, 0, 0, 0, 0,    128, 128, 128, 128,
};

std::vector<std::uint8_t> Png(int w, int h, const std::uint8_t* rgba, int channels = 4) {
    std::vector<std::uint8_t> out;
    // The last argument is the row stride in bytes: rows are packed without padding, so rgba must
    // hold w * h * channels bytes.
    stbi_write_png_to_func(Collect, &out, w, h, channels, rgba, w * channels);
    return out;
}

TEST(ImageDecode, DecodesPngToRgbaRowsFromTheTop) {
    auto r = ImageDecode::Decode(Png(3, 2, kPixels.data()));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->width, 3);
    EXPECT_EQ(r->height, 2);
    // PNG is lossless, so an exact match is fair. The grey pixel must come back as 128 with alpha
    // 128, which rules out colours premultiplied by alpha.
    EXPECT_EQ(r->rgba, kPixels);
}

TEST(ImageDecode, ExpandsRgbToOpaqueRgba) {
    const std::uint8_t rgb[] = {10, 20, 30, 40, 50, 60};
    auto r = ImageDecode::Decode(Png(2, 1, rgb, 3));
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->rgba, (std::vector<std::uint8_t>{10, 20, 30, 255, 40, 50, 60, 255}));
}

TEST(ImageDecode, DecodesJpegFromBase64AsTheHostSendsIt) {
    std::vector<std::uint8_t> gray(16 * 16 * 3, 200);
    std::vector<std::uint8_t> jpeg;
    stbi_write_jpg_to_func(Collect, &jpeg, 16, 16, 3, gray.data(), 95);
    auto bytes = Base64::Decode(Base64::Encode(jpeg));
    ASSERT_TRUE(bytes.ok());
    auto r = ImageDecode::Decode(*bytes);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->width, 16);
    EXPECT_EQ(r->height, 16);
    // JPEG is lossy, so even a flat grey may shift slightly; alpha is not stored in it and must be
    // filled in as 255.
    EXPECT_NEAR(r->rgba[0], 200, 3);
    EXPECT_EQ(r->rgba[3], 255);
}

TEST(ImageDecode, RefusesWhatIsNoPictureAndOversizedHeaders) {
    const auto png = Png(3, 2, kPixels.data());
    auto truncated = png;
    truncated.resize(png.size() / 2);
    // A valid header announcing 9000 x 9000 pixels (324 MB decoded), with no data behind it.
    auto huge = png;
    // Keeps the 8-byte signature and the 25-byte IHDR chunk. Width starts at byte 16 and height at
    // byte 20, both big-endian: 0x2328 is 9000.
    huge.resize(33);
    for (int i : {16, 20}) {
        huge[i] = 0; huge[i + 1] = 0; huge[i + 2] = 0x23; huge[i + 3] = 0x28;
    }
    std::vector<std::uint8_t> tga(18 + 4, 0); // a headerless format the loader would otherwise guess at
    // An uncompressed true-colour TGA of 1 x 1 pixel at 32 bits: 18 header bytes and 4 bytes of
    // pixel.
    tga[2] = 2; tga[12] = 1; tga[14] = 1; tga[16] = 32;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "no image"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"other format", tga, "not a PNG or JPEG"},
        {"truncated png", truncated, ""},
        {"huge header", huge, "exceeds the limit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = ImageDecode::Decode(c.bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error().empty());
        EXPECT_NE(r.error().find(c.error), std::string::npos) << r.error();
    }
    // The same PNG decodes under the default limit, so only the limit of 2 can refuse it here, and
    // the message must give the picture's size.
    auto limited = ImageDecode::Decode(png, 2);
    EXPECT_FALSE(limited.ok());
    EXPECT_NE(limited.error().find("3x2"), std::string::npos) << limited.error();
}

} // namespace
} // namespace ps
