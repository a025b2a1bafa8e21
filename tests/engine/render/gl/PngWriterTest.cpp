/*
 * Writes a noise image to a temporary PNG through WritePngRows, decodes it with ImageDecode and
 * counts the bytes that differ from the source. The same picture goes through twice, once walked
 * downwards with its alpha and once walked upwards without it, so row order and channel handling
 * are both covered. The last checks are of calls that must fail.
 */
#include "engine/window/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "engine/platform/ImageDecode.h"

namespace ps {
namespace {

// A picture of noise (deflate cannot shrink it much, so the stream spans several IDAT chunks),
// stored top first or bottom first, written RGBA or RGB and read back.
TEST(PngWriter, RowsComeBackInOrderWithTheirChannelsOverSeveralChunks) {
    const int w = 300, h = 400;
    std::vector<uint8_t> top(size_t(w) * h * 4);
    uint32_t seed = 12345;
    // Fixed seed and wrapping unsigned arithmetic give the same noise on every run.
    for (uint8_t& b : top) b = uint8_t((seed = seed * 1664525u + 1013904223u) >> 24);
    std::vector<uint8_t> bottomFirst(top.size());
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(&top[size_t(y) * stride], stride, &bottomFirst[size_t(h - 1 - y) * stride]);
    const std::string path = (std::filesystem::temp_directory_path() / "ps_pngwriter_test.png").string();
    struct Case {
        const char* what;
        const uint8_t* first;
        std::ptrdiff_t step;
        bool opaque;
    };
    // The sign of the step sets the direction: a row is 1200 bytes, so the bottom-first case
    // starts 478800 bytes in, at the picture's top row, and steps by -1200.
    const Case cases[] = {
        {"top row first, RGBA", top.data(), std::ptrdiff_t(stride), false},
        {"bottom row first, RGB", bottomFirst.data() + stride * (h - 1), -std::ptrdiff_t(stride), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WritePngRows(path, c.first, c.step, w, h, c.opaque));
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        in.close();
        EXPECT_GT(bytes.size(), size_t(1) << 18) << "one IDAT chunk only: the test no longer spans several";
        auto img = ImageDecode::Decode(std::span<const uint8_t>(bytes.data(), bytes.size()));
        ASSERT_TRUE(img.ok()) << img.error();
        ASSERT_EQ(img->width, w);
        ASSERT_EQ(img->height, h);
        size_t wrong = 0;
        for (size_t i = 0; i < top.size(); ++i) {
            // The opaque case stores no alpha, so every fourth byte must read back as 255.
            const uint8_t want = c.opaque && i % 4 == 3 ? 255 : top[i];
            wrong += img->rgba[i] != want;
        }
        EXPECT_EQ(wrong, 0u);
    }
    std::filesystem::remove(path);
    // Null pixels and a folder that does not exist must both give false.
    EXPECT_FALSE(WritePngRows(path, nullptr, 4, 1, 1, true));
    EXPECT_FALSE(WritePngRows((std::filesystem::temp_directory_path() / "no-such-dir" / "x.png").string(),
                              top.data(), std::ptrdiff_t(stride), w, h, false));
}

} // namespace
} // namespace ps
