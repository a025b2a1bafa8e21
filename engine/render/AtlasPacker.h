#pragma once
// Shelf packing of rectangles into a texture that can grow taller: rows of items of similar
// height, left to right. Good for glyphs and UI sprites, which arrive one at a time.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ps {

class AtlasPacker {
public:
    AtlasPacker(int width, int height) : width_(width), height_(height) {}
    // Places a w x h item; false when it does not fit in the current height.
    bool Pack(int w, int h, int& x, int& y);
    void Grow(int newHeight) { height_ = newHeight; }
    void Reset();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Shelf {
        int y, height, used;
    };
    int width_, height_;
    int top_ = 0; // first free row below the shelves
    std::vector<Shelf> shelves_;
};

// The pixels of a packed atlas and their life, shared by the glyph and the sprite atlases: items
// are placed as they arrive; when one does not fit the texture doubles in height (same width, so
// nothing packed so far moves) up to maxHeight; past that the atlas is marked overflowed and starts
// over, empty, at the next BeginFrame. Tracks the rows changed since the last upload and a
// generation bumped whenever the texture must be re-created (growth, restart).
class GrowingAtlas {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // `channels` bytes per pixel, rows from the top.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Rows changed since the last MarkUploaded(); the whole atlas after growth or a restart.
    bool dirty() const { return dirtyTop_ < dirtyBottom_; }
    int dirtyTop() const { return dirtyTop_; }
    int dirtyBottom() const { return dirtyBottom_; }
    uint32_t generation() const { return generation_; }
    void MarkUploaded() { dirtyTop_ = dirtyBottom_ = 0; }

    // Starts a frame: an atlas that overflowed since the last one is cleared here (true then).
    bool BeginFrame();

protected:
    GrowingAtlas(int width, int height, int maxHeight, int channels);

    // Finds room for a w x h item, growing as needed, and marks its rows changed; false (and
    // overflowed) when even the tallest atlas has no room.
    bool Place(int w, int h, int& x, int& y);
    // Empty at the initial height, all of it changed, a new generation.
    void Clear();
    uint8_t* PixelAt(int x, int y) { return &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * size_t(channels_)]; }
    bool overflowed() const { return overflowed_; }

private:
    void MarkRows(int top, int bottom);

    int width_, height_, initialHeight_, maxHeight_, channels_;
    std::vector<uint8_t> pixels_;
    AtlasPacker packer_;
    int dirtyTop_ = 0, dirtyBottom_ = 0;
    uint32_t generation_ = 1;
    bool overflowed_ = false;
};

} // namespace ps
