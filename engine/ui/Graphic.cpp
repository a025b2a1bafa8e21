/*
 * Attaches a graphic to the UI while it is active, and multiplies its authored colour by its tint,
 * with group alpha touching only the alpha channel.
 */
#include "engine/ui/Graphic.h"

namespace ps {

void Graphic::OnActivate() { UiAttach(*this, *this); }
void Graphic::OnDeactivate() { UiDetach(*this, *this); }

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

} // namespace ps
