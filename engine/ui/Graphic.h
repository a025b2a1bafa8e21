#pragma once
// Something a canvas draws and pointers can hit: the base of Image and Text. Its colour is the
// authored colour; widgets tint it at run time (a button's pressed shade) without touching the
// authored value. Only drawn and hit on an object that has a LayoutRect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiElement.h"

namespace ps {

class LayoutRect;

// Where a graphic lands on screen this frame.
struct UiScreenRect {
    UiRect rect;         // pixels, before rotation (centred on the object's rectangle)
    float rotation = 0;  // degrees about the centre, clockwise on screen
    float unitScale = 1; // pixels per canvas unit
};

class Graphic : public Component, public UiElement {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    UiElementKind uiElementKind() const override { return UiElementKind::Graphic; }
    void OnActivate() override;
    void OnDeactivate() override;

    const Color& tint() const { return tint_; }
    void SetTint(const Color& tint) { tint_ = tint; }
    // Authored colour x tint, with the canvas groups' alpha.
    Color DrawColor(float groupAlpha) const;
    void SetAlpha(float a) { color.a = a; }

    // Adds this graphic's items to the list.
    virtual void Emit(UiDrawList& list, const UiScreenRect& where, float groupAlpha) const = 0;

protected:
    Color tint_{1, 1, 1, 1};
};

} // namespace ps
