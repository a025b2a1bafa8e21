#pragma once
// What the UI system looks for on the objects under a canvas. Each such component reports its
// kind (one cast per component instead of one per kind) and tells the UI system when it starts
// or stops being active, so the UI's per-frame snapshot never keeps one that is gone.
#include <cstdint>

namespace ps {

class Component;

enum class UiElementKind : uint8_t { Rect, Graphic, Group, Clipper, Other };

class UiElement {
public:
    virtual ~UiElement() = default;
    virtual UiElementKind uiElementKind() const = 0;
};

// Marks the UI snapshot of the component's world stale (no-op without a UiSystem).
void MarkUiDirty(Component& component);
// A UI element starting or stopping (its OnActivate / OnDeactivate): the UI system keeps, per object,
// the active elements, so its layout walk needs no type casts.
void UiAttach(Component& component, UiElement& part);
void UiDetach(Component& component, UiElement& part);

} // namespace ps
