#include "engine/render/AtlasPacker.h"

namespace ps {

bool AtlasPacker::Pack(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w > width_) return false;
    // The lowest shelf that takes the item without wasting much more than a third of its height.
    Shelf* best = nullptr;
    for (Shelf& s : shelves_)
        if (h <= s.height && h * 3 >= s.height * 2 && s.used + w <= width_)
            if (!best || s.height < best->height) best = &s;
    if (!best) {
        if (top_ + h > height_) return false;
        shelves_.push_back({top_, h, 0});
        top_ += h;
        best = &shelves_.back();
    }
    x = best->used;
    y = best->y;
    best->used += w;
    return true;
}

void AtlasPacker::Reset() {
    shelves_.clear();
    top_ = 0;
}

} // namespace ps
