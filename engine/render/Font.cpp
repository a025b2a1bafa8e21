/*
 * Loads a font's bytes, by mapping the file or from a vector, and answers metric, advance and
 * bitmap queries in pixels through stb_truetype. LoadFile and LoadMemory drop the previous font
 * once the new bytes are at hand, then pass control to Init, which sets loaded_ when the face
 * parses. Queries depend on loaded_, take glyph indices and advances in font units from the Lookup
 * cache, and multiply by Scale. The stb state points into the held bytes, so those must stay in
 * place while loaded_ is true.
 */
#include "engine/render/Font.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <stb_truetype.h>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#define PS_FONT_MMAP 1
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "engine/core/Log.h"

namespace ps {

struct Font::Info {
    stbtt_fontinfo font;
};

Font::Font() : info_(std::make_unique<Info>()) {}
Font::~Font() { Release(); }

void Font::Release() {
#if PS_FONT_MMAP
    if (mapped_) munmap(const_cast<uint8_t*>(mapped_), mappedSize_);
#endif
    mapped_ = nullptr;
    mappedSize_ = 0;
    data_.clear();
    data_.shrink_to_fit();
}

bool Font::LoadFile(const std::string& path, int faceIndex) {
#if PS_FONT_MMAP
    // Mapped, not read: fonts run to megabytes (a CJK face is about 5 MB) of which a session
    // touches the tables and the few hundred glyphs it draws. The pages come from the file cache
    // as they are first read; nothing is copied or zeroed beforehand.
    if (int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* m = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (m != MAP_FAILED) {
                // The mapping outlives its descriptor. The old font is dropped only now, so a file
                // that cannot be opened leaves it loaded.
                close(fd);
                loaded_ = false;
                glyphs_.clear();
                Release();
                mapped_ = static_cast<const uint8_t*>(m);
                mappedSize_ = size_t(st.st_size);
                path_ = path;
                return Init(faceIndex);
            }
        }
        close(fd);
    }
#endif
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("cannot open font " + path);
        return false;
    }
    // One sized read.
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    const uintmax_t size = regular ? std::filesystem::file_size(path, ec) : 0;
    if (!regular || ec) {
        Log::Error("cannot read font " + path);
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        Log::Error("cannot read font " + path);
        return false;
    }
    path_ = path;
    return LoadMemory(std::move(bytes), faceIndex);
}

bool Font::LoadMemory(std::vector<uint8_t> bytes, int faceIndex) {
    loaded_ = false;
    glyphs_.clear();
    Release();
    data_ = std::move(bytes);
    return Init(faceIndex);
}

bool Font::Init(int faceIndex) {
    const uint8_t* bytes = mapped_ ? mapped_ : data_.data();
    const size_t size = mapped_ ? mappedSize_ : data_.size();
    // A collection (.ttc) holds several faces: find the offset of the wanted one first.
    int offset = size >= 12 ? stbtt_GetFontOffsetForIndex(bytes, faceIndex) : -1;
    // stbtt_InitFont keeps the pointer rather than a copy of the bytes. On failure the bytes are
    // released, and loaded_ stays false as the caller set it.
    if (offset < 0 || !stbtt_InitFont(&info_->font, bytes, offset)) {
        Log::Error("not a usable font: " + (path_.empty() ? std::string("<memory>") : path_));
        Release();
        return false;
    }
    stbtt_GetFontVMetrics(&info_->font, &ascent_, &descent_, &lineGap_);
    // The em square: the scale that maps it to 1 pixel tells us its size in font units.
    float emScale = stbtt_ScaleForMappingEmToPixels(&info_->font, 1.0f);
    // A face of 2048 units gives a scale of 1/2048, and rounding the inverse restores 2048 despite
    // float error.
    unitsPerEm_ = emScale > 0 ? int(std::lround(1.0f / emScale)) : 1000;
    loaded_ = true;
    return true;
}

float Font::Scale(float px) const { return loaded_ ? px / float(unitsPerEm_) : 0.0f; }

FontLineMetrics Font::LineMetrics(float px) const {
    float s = Scale(px);
    // stb reports descent as negative below the baseline, so the sign is turned: -400 units at 16
    // pixels and 2048 units per em give 3.125.
    return {float(ascent_) * s, float(-descent_) * s, float(lineGap_) * s};
}

// Needs a loaded font. A code point the face lacks is cached as well, with index 0, which HasGlyph
// tests. The returned reference survives later insertions, but not the clear() of a new load.
const Font::Glyph& Font::Lookup(uint32_t cp) const {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    g.index = stbtt_FindGlyphIndex(&info_->font, int(cp));
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info_->font, g.index, &advance, &lsb);
    g.advance = advance;
    return glyphs_.emplace(cp, g).first->second;
}

float Font::Advance(uint32_t cp, float px) const {
    if (!loaded_) return 0;
    return float(Lookup(cp).advance) * Scale(px);
}

bool Font::HasGlyph(uint32_t cp) const { return loaded_ && Lookup(cp).index != 0; }

void Font::Rasterize(uint32_t cp, float px, GlyphBitmap& out) const {
    out.width = out.height = out.xoff = out.yoff = 0;
    out.pixels.clear();
    if (!loaded_) return;
    int index = Lookup(cp).index;
    float s = Scale(px);
    int x0, y0, x1, y1;
    stbtt_GetGlyphBitmapBox(&info_->font, index, s, s, &x0, &y0, &x1, &y1);
    // Blanks such as a space have an empty box, and out stays as reset above.
    if (x1 <= x0 || y1 <= y0) return;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.xoff = x0;
    // The y axis of the box points down, so a glyph rising 12 pixels above the baseline has yoff
    // -12.
    out.yoff = y0;
    out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
    stbtt_MakeGlyphBitmap(&info_->font, out.pixels.data(), out.width, out.height, out.width, s, s, index);
}

} // namespace ps
