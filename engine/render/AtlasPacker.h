#pragma once
// Shelf packing of rectangles into a texture that can grow taller: rows of items of similar
// height, left to right. Good for glyphs and UI sprites, which arrive one at a time.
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

} // namespace ps
