#pragma once
// A screen-space overlay: the root of a UI tree, drawn over the 3D view. Canvases are drawn in
// ascending sortOrder (equal orders: the one activated first below); inside a canvas, objects are
// drawn depth-first in sibling order, so later siblings are on top. A canvas inside another
// canvas is just part of that canvas.
//
// The canvas places its own Transform so that world positions below it are screen pixels (origin
// top-left, y down) while local layout runs in canvas units with y up: its world matrix is a move
// to the screen centre and a scale of (s, -s, 1), s being the scale factor (a CanvasScaler on the
// same object sets it, else 1). Its rectangle is the screen in canvas units.
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ps {

class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& b);

    int sortOrder = 0;

    void OnActivate() override;
    void OnDeactivate() override;

    float scaleFactor() const { return scale_; }
    // The screen in canvas units.
    Vec2 canvasSize() const { return size_; }
    // No canvas above it.
    bool isRootCanvas() const;
    // Registration order, for canvases with the same sort order.
    long activationOrder() const { return activation_; }

    // Sizes the canvas for the screen and places its Transform (the UI system calls it once
    // per layout pass; cheap when nothing changed).
    void Place(int screenWidth, int screenHeight);

private:
    float scale_ = 1;
    Vec2 size_{0, 0};
    long activation_ = 0;
    unsigned placedVersion_ = ~0u;
};

} // namespace ps
