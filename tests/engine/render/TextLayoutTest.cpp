/*
 * Checks text from bytes to placed glyphs: UTF-8 decoding, rich text markup, line breaking,
 * alignment, and the loading of font files. The layout tests share one Font, loaded once per
 * suite, while the layout and style are new for each test. Expected widths are computed from the
 * font's own advances and line metrics, so the tests hold for whichever font the locator finds.
 * Without a font the layout tests are skipped, but the decoder and bad-file tests still run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/FontLocator.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace ps {
namespace {

// The real UI font, read once for the whole suite.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The Font object exists even when no path is found, so that SetUp can ask it loaded() and
        // skip instead of following a null pointer.
        font_ = new Font;
        std::string path = FontLocator::Find();
        if (!path.empty()) font_->LoadFile(path, 0);
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the bodies can use the font
        // without checking it.
        if (!font_->loaded()) GTEST_SKIP() << "the CJK UI font is not installed";
    }
    // The text of each laid-out line.
    std::vector<std::u32string> Lines() const {
        std::vector<std::u32string> out;
        for (const LaidLine& l : layout.lines()) {
            std::u32string s;
            // A line is a range into the shared glyph array, from first up to but not including
            // first + count, so an empty line gives an empty string.
            for (uint32_t g = l.first; g < l.first + l.count; ++g) s += char32_t(layout.glyphs()[g].codepoint);
            out.push_back(s);
        }
        return out;
    }
    float Adv(uint32_t cp, float px = 20) const { return font_->Advance(cp, px); }

    static Font* font_;
    TextLayout layout;
    TextStyle style;
};
Font* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, FontHasChineseAndLatinGlyphs) {
    for (uint32_t cp : {uint32_t('A'), uint32_t('g'), 0x4F60u, 0x597Du, 0x5173u, 0x5361u})
        EXPECT_TRUE(font_->HasGlyph(cp)) << std::hex << cp;
    // Ideographs are a full em wide; Latin letters are narrower.
    EXPECT_NEAR(Adv(0x4F60, 20), 20.0f, 0.5f);
    EXPECT_LT(Adv('i', 20), Adv('W', 20));
}

TEST_F(TextLayoutTest, MeasuresMixedChineseAndLatinAsTheSumOfAdvances) {
    const std::string text = "你好 Pocket Strike 关卡 1";
    float expected = 0;
    size_t i = 0;
    uint32_t cp;
    while (utf8::Next(text, i, cp)) expected += Adv(cp);
    Vec2 size = TextLayout::Measure(*font_, text, 20);
    EXPECT_NEAR(size.x, expected, 0.01f);
    FontLineMetrics m = font_->LineMetrics(20);
    EXPECT_NEAR(size.y, m.ascent + m.descent, 0.01f);
}

TEST_F(TextLayoutTest, WrapsLatinAtSpacesAndCutsOverlongWords) {
    style.fontSize = 20;
    float w = TextLayout::Measure(*font_, "hello world", 20).x + 1; // room for exactly that much
    layout.Layout(*font_, "hello world again", style, w, 100);
    // The space stays at the end of the first line, so the glyph ranges still cover the whole
    // text, but the line's width leaves it out.
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"hello world ", U"again"}));
    EXPECT_LE(layout.lines()[0].width, w); // the trailing space does not count

    // Room for three and a half letters: with no space to break at, eight of them split as 3 + 3 +
    // 2.
    float narrow = Adv('m') * 3.5f;
    layout.Layout(*font_, "mmmmmmmm", style, narrow, 100);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"mmm", U"mmm", U"mm"}));
    for (const LaidLine& l : layout.lines()) EXPECT_LE(l.width, narrow);

    style.wrap = false;
    layout.Layout(*font_, "hello world again", style, w, 100);
    // With wrapping off the same width no longer breaks the line, even though the text is wider
    // than the box.
    EXPECT_EQ(layout.lines().size(), 1u);
}

TEST_F(TextLayoutTest, WrapsChineseBetweenCharactersButNotBeforeClosingPunctuation) {
    style.fontSize = 20;
    float w = Adv(0x4E00) * 4 + 1; // four ideographs per line
    layout.Layout(*font_, "一二三四五六七八九", style, w, 100);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"一二三四", U"五六七八", U"九"}));

    // A full stop may not start a line: the character before it moves down with it.
    layout.Layout(*font_, "一二三四。五", style, w, 100);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"一二三", U"四。五"}));

    // Chinese next to a Latin word breaks between them; the word stays whole.
    float w2 = Adv(0x4E00) * 2 + TextLayout::Measure(*font_, "ab", 20).x + 1;
    layout.Layout(*font_, "一二abc", style, w2, 100);
    EXPECT_EQ(Lines(), (std::vector<std::u32string>{U"一二", U"abc"}));
}

TEST_F(TextLayoutTest, NewlinesAndLineSpacingSetBaselines) {
    style.fontSize = 20;
    style.lineSpacing = 1.5f;
    // The box is 0 x 0 here, so the breaks come from the newlines alone and the baselines count
    // from the top.
    layout.Layout(*font_, "one\ntwo\n\nfour", style, 0, 0);
    ASSERT_EQ(layout.lines().size(), 4u);
    FontLineMetrics m = font_->LineMetrics(20);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(layout.lines()[i].baseline, m.ascent + float(i) * m.lineHeight() * 1.5f, 1e-3f);
    // Two newlines in a row leave a line with no glyphs that still takes up a step.
    EXPECT_EQ(layout.lines()[2].count, 0u);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        UiHAlign h;
        UiVAlign v;
        float expectX; // left edge of the line, as a fraction of the free width
        float expectTop;
    } cases[] = {{UiHAlign::Left, UiVAlign::Top, 0, 0},
                 {UiHAlign::Center, UiVAlign::Middle, 0.5f, 0.5f},
                 {UiHAlign::Right, UiVAlign::Bottom, 1, 1}};
    FontLineMetrics m = font_->LineMetrics(20);
    for (const Case& c : cases) {
        style.fontSize = 20;
        style.hAlign = c.h;
        style.vAlign = c.v;
        layout.Layout(*font_, "Play", style, 300, 100);
        float lineW = layout.lines()[0].width;
        float blockH = m.ascent + m.descent;
        EXPECT_NEAR(layout.glyphs()[0].x, (300 - lineW) * c.expectX, 0.01f);
        // Baseline minus ascent is the top of the line. The block is ascent plus descent high, so
        // Middle puts half of the remaining height above it and Bottom puts all of it there.
        EXPECT_NEAR(layout.lines()[0].baseline - m.ascent, (100 - blockH) * c.expectTop, 0.01f);
    }
}

TEST_F(TextLayoutTest, MarkupColoursRunsAndIsNotMeasured) {
    style.fontSize = 20;
    style.color = {1, 1, 1, 0.5f};
    layout.Layout(*font_, "a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e<b>f</b>", style, 0, 0);
    // Six letters remain; the tags leave no glyphs behind. A closing color tag returns to the
    // colour around it, so d is red again and e has the style's colour.
    ASSERT_EQ(layout.glyphs().size(), 6u);
    const auto& g = layout.glyphs();
    EXPECT_EQ(g[0].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(g[1].color, Color(1, 0, 0, 0.5f)); // the text's own alpha carries into markup colours
    EXPECT_EQ(g[2].codepoint, uint32_t('c'));
    EXPECT_NEAR(g[2].color.g, 1.0f, 1e-6f);
    // The markup's alpha multiplies the text's own: 0x80 is 128, so 0.5 x 128 / 255 is about
    // 0.251.
    EXPECT_NEAR(g[2].color.a, 0.5f * 128.0f / 255.0f, 1e-3f);
    EXPECT_EQ(g[3].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(g[4].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(g[5].codepoint, uint32_t('f'));
    EXPECT_NEAR(layout.size().x, TextLayout::Measure(*font_, "abcdef", 20, 0, false).x, 0.01f);
}

TEST_F(TextLayoutTest, UnknownOrBrokenTagsStayLiteral) {
    std::vector<StyledChar> out;
    for (const char* text : {"a<3 b", "<color=#zz>x</color>", "<unknown>", "1 < 2 > 0"}) {
        // The same vector serves all the cases; ParseRichText replaces its contents rather than
        // adding to them, or the second comparison would fail.
        ParseRichText(text, Color(), true, out);
        std::string back;
        for (const StyledChar& c : out) back += char(c.codepoint);
        std::string expected = text;
        if (std::string(text) == "<color=#zz>x</color>") expected = "<color=#zz>x"; // the close tag is still read
        EXPECT_EQ(back, expected) << text;
    }
    ParseRichText("<color=#ff0000>x", Color(), false, out); // markup off: everything is text
    // The tag is 15 characters long and the x makes 16.
    EXPECT_EQ(out.size(), 16u);
}

// A malformed sequence gives one replacement character as a whole, not one per byte, and a byte
// that starts a new character is kept: after a cut-short E4 the z still comes through. For a good
// sequence, E4 BD A0 carries the bits 4, 3D and 20, which join to 0x4F60.
TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::vector<uint32_t> expected;
    } cases[] = {
        {"A\xE4\xBD\xA0", {'A', 0x4F60}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE4\xBD", {utf8::kReplacement}},                     // cut short at the end
        {"\xE4z", {utf8::kReplacement, 'z'}},                 // cut short by a new character
        {"\xC0\xAF", {utf8::kReplacement}},                     // overlong '/'
        {"\xED\xA0\x80", {utf8::kReplacement}},                 // a surrogate
        {"\xFFz", {utf8::kReplacement, 'z'}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        size_t i = 0;
        uint32_t cp;
        while (utf8::Next(c.bytes, i, cp)) got.push_back(cp);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(FontTest, RefusesFilesThatAreNotFonts) {
    LogCapture capture;
    Log::SetQuiet(true);
    Font f;
    EXPECT_FALSE(f.LoadFile("/nonexistent/font.ttc"));
    EXPECT_FALSE(f.LoadMemory(std::vector<uint8_t>(64, 0x41)));
    EXPECT_FALSE(f.LoadMemory({}));
    // Files on disk too: one mapped that is not a font, an empty one, a folder.
    const auto dir = std::filesystem::temp_directory_path();
    const std::string junk = (dir / "ps_font_junk.ttf").string(), empty = (dir / "ps_font_empty.ttf").string();
    // The temporary stream is closed at the end of the statement, so the bytes are on disk before
    // LoadFile opens the file.
    std::ofstream(junk, std::ios::binary) << std::string(64, 'A');
    std::ofstream(empty, std::ios::binary).flush();
    EXPECT_FALSE(f.LoadFile(junk));
    EXPECT_FALSE(f.LoadFile(empty));
    EXPECT_FALSE(f.LoadFile(dir.string()));
    std::filesystem::remove(junk);
    std::filesystem::remove(empty);
    Log::SetQuiet(false);
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.Advance('a', 20), 0);
    // One error for each refused load: three above (missing path, 64 bytes of 'A', no bytes) and
    // three from the disk. The capture counts them even though the log is quiet.
    EXPECT_EQ(capture.Count(LogLevel::Error), 6);
}

} // namespace
} // namespace ps
