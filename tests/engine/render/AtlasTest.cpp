// The packed atlases' shared life: placing, growing taller, overflowing and starting over.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"

namespace ps {
namespace {

DecodedImage Square(int side, uint8_t shade) {
    DecodedImage img;
    img.width = img.height = side;
    img.rgba.assign(size_t(side) * size_t(side) * 4, shade);
    return img;
}

TEST(SpriteAtlas, GrowsThenOverflowsAndStartsOverAtTheNextFrame) {
    SpriteLibrary library;
    for (const char* name : {"a", "b"}) library.Register(name, Square(10, 100)); // 12x12 with the apron
    for (const char* name : {"c", "d"}) library.Register(name, Square(14, 150)); // 16x16
    library.Register("big", Square(20, 200));                                   // 22x22
    SpriteAtlas atlas(library, 32, 16, 32);
    const uint32_t start = atlas.generation();
    auto texel = [&](int x, int y) { return atlas.pixels()[(size_t(y) * size_t(atlas.width()) + size_t(x)) * 4]; };
    EXPECT_EQ(texel(0, 0), 255) << "the white block comes first";

    const AtlasSprite* a = atlas.Get("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(atlas.height(), 16);
    ASSERT_NE(atlas.Get("b"), nullptr);
    atlas.MarkUploaded();
    EXPECT_FALSE(atlas.dirty());

    // No room left at 16 rows: the atlas doubles, keeps what it holds and must be uploaded whole.
    const AtlasSprite* c = atlas.Get("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(atlas.height(), 32);
    EXPECT_EQ(atlas.generation(), start + 1);
    EXPECT_EQ(atlas.dirtyTop(), 0);
    EXPECT_EQ(atlas.dirtyBottom(), 32);
    EXPECT_EQ(texel(a->x, a->y), 100) << "placed sprites do not move";
    EXPECT_EQ(texel(c->x, c->y), 150);
    atlas.MarkUploaded();
    ASSERT_NE(atlas.Get("d"), nullptr);
    EXPECT_TRUE(atlas.dirty());
    EXPECT_GE(atlas.dirtyBottom() - atlas.dirtyTop(), 16) << "only the new sprite's rows";
    EXPECT_LT(atlas.dirtyBottom() - atlas.dirtyTop(), 32);

    // Full at its tallest: the sprite is missing this frame, and the next frame starts over.
    LogCapture log;
    EXPECT_EQ(atlas.Get("big"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "sprite atlas is full"));
    EXPECT_EQ(atlas.height(), 32);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.height(), 16);
    EXPECT_EQ(atlas.generation(), start + 2);
    EXPECT_EQ(texel(0, 0), 255) << "the white block is back";
    const AtlasSprite* again = atlas.Get("c");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(texel(again->x, again->y), 150);
    const uint32_t now = atlas.generation();
    atlas.BeginFrame();
    EXPECT_EQ(atlas.generation(), now) << "no overflow, no restart";
    EXPECT_NE(atlas.Get("c"), nullptr);
}

} // namespace
} // namespace ps
