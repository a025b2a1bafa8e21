/*
 * Covers a grid with rectangles of equal labels by scanning in reading order and growing each
 * rectangle from the first free cell it meets.
 */
#include "engine/level/MapMerge.h"

namespace ps {

std::vector<CellRect> MergeCells(int width, int depth, const std::function<int(int, int)>& label) {
    std::vector<CellRect> out;
    if (width <= 0 || depth <= 0) return out;
    // Labels are fetched once per cell up front, since growing looks at cells repeatedly.
    std::vector<int> labels(size_t(width) * size_t(depth));
    for (int r = 0; r < depth; ++r)
        for (int c = 0; c < width; ++c) labels[size_t(r) * size_t(width) + size_t(c)] = label(c, r);
    std::vector<char> used(labels.size(), 0);
    auto at = [&](int c, int r) { return size_t(r) * size_t(width) + size_t(c); };
    auto free = [&](int c, int r, int l) { return !used[at(c, r)] && labels[at(c, r)] == l; };

    for (int r = 0; r < depth; ++r) {
        for (int c = 0; c < width; ++c) {
            int l = labels[at(c, r)];
            if (l < 0 || used[at(c, r)]) continue;
            int cols = 1;
            while (c + cols < width && free(c + cols, r, l)) ++cols;
            int rows = 1;
            // Grows by whole rows only. In a 3 by 2 grid whose last cell differs, the top row
            // becomes 3x1, then the second row gives 2x1 and 1x1.
            for (bool grow = true; grow && r + rows < depth;) {
                for (int k = 0; k < cols; ++k)
                    if (!free(c + k, r + rows, l)) {
                        grow = false;
                        break;
                    }
                if (grow) ++rows;
            }
            // Marking the cells keeps later rectangles from overlapping this one.
            for (int rr = r; rr < r + rows; ++rr)
                for (int cc = c; cc < c + cols; ++cc) used[at(cc, rr)] = 1;
            out.push_back({c, r, cols, rows, l});
        }
    }
    return out;
}

} // namespace ps
