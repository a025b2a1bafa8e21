#pragma once
// Greedy merging of equal grid cells into rectangles, so a level is a few tens of boxes rather
// than one box per cell.
#include <functional>
#include <vector>

namespace ps {

struct CellRect {
    int col = 0, row = 0;   // top-left cell (row 0 = north edge)
    int cols = 1, rows = 1; // size in cells
    int label = 0;
};

// `label(col, row)` gives each cell a class; cells of one class merge, negative labels are
// skipped. Every labelled cell ends up in exactly one rectangle; rectangles grow east first,
// then south.
std::vector<CellRect> MergeCells(int width, int depth, const std::function<int(int col, int row)>& label);

} // namespace ps
