#include "engine/ui/Graphic.h"

namespace ps {

void Graphic::OnActivate() { MarkUiDirty(*this); }
void Graphic::OnDeactivate() { MarkUiDirty(*this); }

Color Graphic::DrawColor(float groupAlpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

} // namespace ps
