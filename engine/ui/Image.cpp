#include "engine/ui/Image.h"

namespace ps {

void Image::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

void Image::Emit(UiDrawList& list, const UiScreenRect& where, float groupAlpha) const {
    UiQuad& q = list.AddQuad();
    q.rect = where.rect;
    q.color = DrawColor(groupAlpha);
    q.sprite = sprite;
    q.cornerRadius = cornerRadius * where.unitScale;
    q.borderWidth = borderWidth * where.unitScale;
    q.borderColor = borderColor;
    q.borderColor.a *= groupAlpha * tint_.a;
    q.shadowSize = shadowSize * where.unitScale;
    q.shadowColor = shadowColor;
    q.shadowColor.a *= groupAlpha * tint_.a;
    // Canvas y is up, screen y is down.
    q.shadowOffset = {shadowOffset.x * where.unitScale, -shadowOffset.y * where.unitScale};
    q.rotation = where.rotation;
    if (type == ImageType::Filled) {
        switch (fillMethod) {
        case FillMethod::Horizontal: q.fill = UiFill::Horizontal; break;
        case FillMethod::Vertical: q.fill = UiFill::Vertical; break;
        case FillMethod::Radial360: q.fill = UiFill::Radial360; break;
        }
        q.fillAmount = Clamp01(fillAmount);
        q.fillOrigin = fillOrigin;
        q.fillClockwise = fillClockwise;
    }
}

} // namespace ps
