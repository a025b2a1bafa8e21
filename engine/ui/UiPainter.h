#pragma once
// Fills a UI draw list from the active canvases: canvases in sort order, objects depth-first in
// sibling order, canvas-group alpha applied, masks as clip rectangles. Items are appended; the
// caller clears the list each frame. Invisible graphics (alpha 0) add nothing.
#include <vector>

#include "engine/render/UiDrawList.h"

namespace ps {

class UiSystem;

class UiPainter {
public:
    void Paint(UiSystem& ui, UiDrawList& list);

private:
    std::vector<float> alpha_;
    std::vector<int> clips_;
};

} // namespace ps
