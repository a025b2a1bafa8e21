/*
 * Checks how a list of UI quads, texts and clips becomes vertices and batches, without drawing
 * anything. Items go into a UiDrawList, Build turns the list into quads of four vertices, and the
 * tests read the vertices and batches back. Glyphs and sprites come from two atlases that the
 * batcher fills as it meets them. The last test works on the glyph atlas alone and makes it grow.
 * Everything here needs the UI font and is skipped without it.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/UiBatcher.h"

namespace ps {
namespace {

// Gives an opaque image of one colour, with four bytes per pixel in rows without padding, so rgba
// ends up w x h x 4 bytes long.
DecodedImage Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    DecodedImage img;
    img.width = w;
    img.height = h;
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
    return img;
}

class UiBatcherTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        font_ = new Font;
        std::string path = FontLocator::Find();
        if (!path.empty()) font_->LoadFile(path);
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        if (!font_->loaded()) GTEST_SKIP() << "the CJK UI font is not installed";
        SpriteLibrary::Instance().Register("test/coin", Solid(16, 16, 255, 200, 0));
    }
    // Has a border and rounded corners but no shadow or sprite, so a test that counts quads adds
    // those itself.
    UiQuad Panel(float x, float y) {
        UiQuad q;
        q.rect = {x, y, 120, 40};
        q.color = Color::FromHex(0x2d3440);
        q.cornerRadius = 8;
        q.borderWidth = 2;
        q.borderColor = Color::FromHex(0x5a6578);
        return q;
    }
    UiText Label(float x, float y, std::string s) {
        UiText t;
        t.rect = {x, y, 120, 40};
        t.text = std::move(s);
        t.fontSize = 18;
        t.outlineWidth = 2;
        return t;
    }

    static Font* font_;
    // The order of these members matters: the batcher keeps pointers to both atlases, so they are
    // built before it and destroyed after it. Reading font_ here works because SetUpTestSuite runs
    // before the first fixture object is made.
    GlyphAtlas glyphs{*font_};
    SpriteAtlas sprites{SpriteLibrary::Instance()};
    UiBatcher batcher{font_, &glyphs, &sprites};
    UiDrawList list;
};
Font* UiBatcherTest::font_ = nullptr;

TEST_F(UiBatcherTest, TwoHundredWidgetsMakeAHandfulOfBatches) {
    for (int i = 0; i < 200; ++i) {
        float x = float(i % 10) * 128, y = float(i / 10) * 36;
        UiQuad q = Panel(x, y);
        if (i % 3 == 0) q.sprite = "test/coin";
        if (i % 5 == 0) q.shadowSize = 6;
        list.AddQuad(q);
        list.AddText(Label(x, y, i % 2 ? "金币 " + std::to_string(i) : "Level " + std::to_string(i)));
        // The clip is pushed after widget 100 was added and popped after widget 150, so it covers
        // widgets 101 to 150. That gives three runs: before, inside and after the clip.
        if (i == 100) list.PushClip({0, 360, 1280, 200}); // a scroll view over some rows
        if (i == 150) list.PopClip();
    }
    batcher.Build(list);
    // Shapes, sprites and glyphs share one shader and two atlases: only the clip splits batches.
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_FALSE(batcher.batches()[0].clipped);
    EXPECT_TRUE(batcher.batches()[1].clipped);
    EXPECT_FALSE(batcher.batches()[2].clipped);
    uint32_t total = 0;
    for (const UiBatch& b : batcher.batches()) {
        // Batches lie end to end in the quad array: each starts where the one before it stopped,
        // with no gap or overlap.
        EXPECT_EQ(b.firstQuad, total);
        total += b.quadCount;
    }
    EXPECT_EQ(total, batcher.quadCount());
    EXPECT_EQ(batcher.vertices().size(), total * 4u);
    EXPECT_GT(glyphs.glyphCount(), 10u);
}

TEST_F(UiBatcherTest, QuadsCarryShapeFieldsAndSpriteUvs) {
    UiQuad q = Panel(10, 20);
    q.shadowSize = 5;
    q.sprite = "test/coin";
    list.AddQuad(q);
    batcher.Build(list);
    ASSERT_EQ(batcher.quadCount(), 2u); // shadow, then the quad
    const auto& v = batcher.vertices();
    // The shadow comes first so that the panel is drawn over it. Vertices 0 to 3 are the shadow
    // and 4 to 7 the panel, and shape.w tells the kinds apart.
    EXPECT_EQ(int(v[0].shape.w), kUiShadow);
    EXPECT_EQ(v[0].shape.z, 5);
    EXPECT_EQ(int(v[4].shape.w), kUiSprite);
    EXPECT_EQ(v[4].shape.x, 8);        // corner radius
    EXPECT_EQ(v[4].shape.y, 2);        // border width
    EXPECT_EQ(v[4].half, Vec2(60, 20));
    EXPECT_EQ(v[4].color2, PackColor(q.borderColor));
    // The quad is one pixel larger than the rect for antialiasing; the sprite maps onto the rect.
    EXPECT_EQ(v[4].position, Vec2(9, 19));
    const AtlasSprite* s = sprites.Get("test/coin");
    ASSERT_NE(s, nullptr);
    // Texture coordinates are in texels. 16 texels span 120 pixels, so the one-pixel margin on the
    // left reaches 16 / 120 = 0.133 texels outside the sprite, and the margin below reaches 16 /
    // 40 = 0.4.
    EXPECT_NEAR(v[4].uv.x, float(s->x) - 16.0f / 120.0f, 1e-4f);
    EXPECT_NEAR(v[6].uv.y, float(s->y + s->h) + 16.0f / 40.0f, 1e-4f);
}

// Local coordinates start at the centre of the rect with y pointing down. Outer edges keep their
// one-pixel margin, but a cut edge gets none: a quarter from the right is 25 of 100 pixels, x from
// 25 to 50, emitted as 25 to 51. A quarter from the bottom is 10 of 40 pixels, y from 10 to 20,
// emitted as 10 to 21.
TEST_F(UiBatcherTest, FillsCutTheGeometry) {
    struct Case {
        const char* name;
        UiFill fill;
        float amount;
        int origin;
        bool clockwise;
        size_t quads;
        Vec2 lo, hi; // bounds of the local coordinates of the emitted geometry
    } cases[] = {
        // A 100 x 40 rect (half 50 x 20; the full quad reaches 51 x 21 for antialiasing).
        {"bar from the left", UiFill::Horizontal, 0.5f, 0, true, 1, {-51, -21}, {0, 21}},
        {"bar from the right", UiFill::Horizontal, 0.25f, 1, true, 1, {25, -21}, {51, 21}},
        {"bar from the bottom", UiFill::Vertical, 0.25f, 0, true, 1, {-51, 10}, {51, 21}},
        {"bar from the top", UiFill::Vertical, 0.5f, 1, true, 1, {-51, -21}, {51, 0}},
        {"quarter clockwise from the top", UiFill::Radial360, 0.25f, 2, true, 2, {0, -21}, {51, 0}},
        {"quarter anticlockwise from the top", UiFill::Radial360, 0.25f, 2, false, 2, {-51, -21}, {0, 0}},
        {"three quarters from the bottom", UiFill::Radial360, 0.75f, 0, true, 4, {-51, -21}, {51, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // List and batcher are shared by the cases. The list has to be emptied by hand, while
        // Build starts its output afresh.
        list.Clear();
        UiQuad q;
        q.rect = {0, 0, 100, 40};
        q.fill = c.fill;
        q.fillAmount = c.amount;
        q.fillOrigin = c.origin;
        q.fillClockwise = c.clockwise;
        list.AddQuad(q);
        batcher.Build(list);
        ASSERT_EQ(batcher.quadCount(), c.quads);
        // Starts with the bounds inside out, so the first vertex sets both of them.
        Vec2 lo(1e9f), hi(-1e9f);
        for (const UiVertex& v : batcher.vertices()) {
            lo = glm::min(lo, v.local);
            hi = glm::max(hi, v.local);
            EXPECT_EQ(v.position, v.local + Vec2(50, 20)); // unrotated: position follows local
        }
        EXPECT_NEAR(lo.x, c.lo.x, 1e-3f);
        EXPECT_NEAR(lo.y, c.lo.y, 1e-3f);
        EXPECT_NEAR(hi.x, c.hi.x, 1e-3f);
        EXPECT_NEAR(hi.y, c.hi.y, 1e-3f);
    }
}

TEST_F(UiBatcherTest, RotationTurnsCornersButNotLocalCoordinates) {
    UiQuad q = Panel(0, 0);
    // The centre is (120, 110) and the half size (20, 10), or (21, 11) with the margin. With y
    // down, a clockwise quarter turn takes (x, y) to (-y, x).
    q.rect = {100, 100, 40, 20};
    q.rotation = 90;
    list.AddQuad(q);
    batcher.Build(list);
    const auto& v = batcher.vertices();
    ASSERT_EQ(v.size(), 4u);
    // Top-left corner (-21, -11 from the centre) turns clockwise on screen to (11, -21).
    EXPECT_NEAR(v[0].position.x, 120 + 11, 1e-4f);
    EXPECT_NEAR(v[0].position.y, 110 - 21, 1e-4f);
    // Local coordinates stay unrotated, so the corner and border distances are the same at any
    // angle.
    EXPECT_EQ(v[0].local, Vec2(-21, -11));
}

TEST_F(UiBatcherTest, NestedClipsIntersectAndHiddenItemsAreDropped) {
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 50, 100, 100});
    // Reaches past the clip on the right but overlaps it, so it is kept whole and left for the
    // clip to cut.
    list.AddQuad(Panel(60, 60));
    list.AddQuad(Panel(300, 300)); // outside both clips: not drawn at all
    list.PopClip();
    list.AddQuad(Panel(0, 0));
    list.PopClip();
    batcher.Build(list);
    ASSERT_EQ(batcher.batches().size(), 2u);
    // The inner clip runs from 50 to 150 and the outer one ends at 100, which leaves 50 to 100 on
    // both axes. Popping the inner clip brings the outer one back for the last panel.
    EXPECT_EQ(batcher.batches()[0].clip, (UiRect{50, 50, 50, 50}));
    EXPECT_EQ(batcher.batches()[0].quadCount, 1u);
    EXPECT_EQ(batcher.batches()[1].clip, (UiRect{0, 0, 100, 100}));
}

TEST_F(UiBatcherTest, SkipsInvisibleItemsAndSurvivesBadLists) {
    LogCapture capture;
    Log::SetQuiet(true);
    UiQuad empty = Panel(0, 0);
    empty.fill = UiFill::Horizontal;
    empty.fillAmount = 0;
    list.AddQuad(empty);
    UiQuad clear;
    clear.rect = {0, 0, 10, 10};
    clear.color.a = 0;
    list.AddQuad(clear);
    UiQuad missing = Panel(0, 0);
    missing.sprite = "no/such/sprite";
    list.AddQuad(missing);
    UiQuad escaping = Panel(0, 0);
    escaping.sprite = "../../etc/passwd";
    list.AddQuad(escaping);
    list.PopClip(); // never pushed
    batcher.Build(list);
    batcher.Build(list); // the missing sprite is reported once, not every frame
    Log::SetQuiet(false);
    // The empty fill and the fully transparent quad give nothing. The two with unusable sprite
    // names still draw, without their picture, and a second Build does not add to the first.
    ASSERT_EQ(batcher.quadCount(), 2u);
    EXPECT_EQ(int(batcher.vertices()[0].shape.w), kUiShape); // drawn as a plain panel
    EXPECT_EQ(int(batcher.vertices()[4].shape.w), kUiShape);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4); // missing sprite, refused name, bad pop x2 builds
    EXPECT_TRUE(capture.Contains("refused"));
}

TEST_F(UiBatcherTest, GlyphsSitOnWholePixelsWithTheirOutline) {
    UiText t = Label(10.4f, 20.6f, "Hi 你好");
    t.outlineColor = Color(0, 0, 0, 1);
    list.AddText(t);
    batcher.Build(list);
    // H, i and the two ideographs. The outline travels in the glyph's own vertices, so it adds no
    // quads.
    ASSERT_EQ(batcher.quadCount(), 4u); // the space has no glyph quad
    for (const UiVertex& v : batcher.vertices()) {
        EXPECT_EQ(v.position.x, std::round(v.position.x));
        EXPECT_EQ(v.position.y, std::round(v.position.y));
        EXPECT_EQ(int(v.shape.w), kUiGlyph);
        EXPECT_EQ(v.shape.y, 2);
        EXPECT_EQ(v.color2, PackColor(t.outlineColor));
    }
    // Glyph quads map 1:1 onto atlas texels.
    const UiVertex* q = &batcher.vertices()[0];
    // The vertices run clockwise from the top left: 0 to 1 is the top edge and 1 to 2 the right
    // edge. Equal lengths in pixels and texels mean the glyph is not rescaled.
    EXPECT_EQ(q[1].position.x - q[0].position.x, q[1].uv.x - q[0].uv.x);
    EXPECT_EQ(q[2].position.y - q[1].position.y, q[2].uv.y - q[1].uv.y);
}

TEST(GlyphAtlasTest, GrowsTallerKeepingPlacedGlyphs) {
    Font font;
    std::string path = FontLocator::Find();
    if (path.empty() || !font.LoadFile(path)) GTEST_SKIP() << "the CJK UI font is not installed";
    GlyphAtlas atlas(font, 256, 64, 1024);
    // Kept as a copy, so that the old position can be compared after the atlas has grown.
    AtlasGlyph first = atlas.Get(0x4F60, 40);
    // Two bytes per texel, in rows of 256 texels, the width given to the atlas above.
    auto at = [&](int x, int y, int channel) { return atlas.pixels()[(size_t(y) * 256 + size_t(x)) * 2 + size_t(channel)]; };
    uint8_t sample = at(first.x + first.w / 2, first.y + first.h / 2, 0);
    uint32_t gen = atlas.generation();
    // 64 ideographs at 40 pixels need up to about 64 x 40 x 40 = 102400 texels, far more than the
    // 256 x 64 = 16384 there at first, so the atlas has to grow.
    for (uint32_t cp = 0x4E00; cp < 0x4E40; ++cp) atlas.Get(cp, 40);
    EXPECT_GT(atlas.height(), 64);
    EXPECT_GT(atlas.generation(), gen);
    const AtlasGlyph& again = atlas.Get(0x4F60, 40);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    // Growing keeps the pixels as well as the positions, so texel coordinates handed out earlier
    // still point at the same glyph.
    EXPECT_EQ(at(first.x + first.w / 2, first.y + first.h / 2, 0), sample);
    EXPECT_EQ(atlas.Get(' ', 40).w, 0); // blanks take no room
}

} // namespace
} // namespace ps
