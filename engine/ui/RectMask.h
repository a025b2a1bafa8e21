#pragma once
// Clips everything below its object to its rectangle, for drawing and for pointers. A turned
// mask clips to the screen box around it.
#include "engine/core/Component.h"
#include "engine/ui/UiElement.h"

namespace ps {

class LayoutRect;

// Something that clips the objects below it.
class UiClipper : public UiElement {
public:
    UiElementKind uiElementKind() const override { return UiElementKind::Clipper; }
    // The rectangle to clip to, or nullptr when not clipping now.
    virtual LayoutRect* clipRect() const = 0;
};

class RectMask : public Component, public UiClipper {
public:
    void OnActivate() override;
    void OnDeactivate() override;
    LayoutRect* clipRect() const override;
};

} // namespace ps
