#pragma once
// A TrueType font (a face of a .ttc collection or a plain .ttf) read with stb_truetype: metrics
// and advances at a pixel size, and glyph coverage bitmaps. Sizes are em sizes in pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ps {

struct FontLineMetrics {
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float lineGap = 0;
    float lineHeight() const { return ascent + descent + lineGap; }
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int xoff = 0, yoff = 0;      // from the pen position on the baseline to the bitmap's top-left
    std::vector<uint8_t> pixels; // width * height coverage bytes
};

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // False (and logged) when the file is missing or is not a font.
    bool LoadFile(const std::string& path, int faceIndex = 0);
    bool LoadMemory(std::vector<uint8_t> bytes, int faceIndex = 0);
    bool loaded() const { return loaded_; }
    const std::string& path() const { return path_; }

    float Scale(float pixelSize) const; // font units to pixels
    FontLineMetrics LineMetrics(float pixelSize) const;
    float Advance(uint32_t codepoint, float pixelSize) const;
    bool HasGlyph(uint32_t codepoint) const;
    // Coverage bitmap of a glyph; empty for blanks (space).
    void Rasterize(uint32_t codepoint, float pixelSize, GlyphBitmap& out) const;

private:
    struct Glyph {
        int index = 0;
        int advance = 0; // font units
    };
    const Glyph& Lookup(uint32_t codepoint) const;

    // Reads the face at `faceIndex` of the bytes now held (data_ or the mapping).
    bool Init(int faceIndex);
    void Release();

    struct Info;
    std::unique_ptr<Info> info_;
    std::vector<uint8_t> data_;         // the bytes, when given or read
    const uint8_t* mapped_ = nullptr;   // or the file mapped read-only
    size_t mappedSize_ = 0;
    std::string path_;
    bool loaded_ = false;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0, unitsPerEm_ = 1;
    mutable std::unordered_map<uint32_t, Glyph> glyphs_;
};

} // namespace ps
