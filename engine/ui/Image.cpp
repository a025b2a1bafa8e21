/*
 * Turns an image's fields into one quad per Emit call, scaling canvas-unit sizes to pixels with
 * where.unitScale and folding tint and group alpha into the colours. SetNativeSize resizes the
 * object's LayoutRect to the sprite's picture, and Describe binds the fields to their names in
 * scene files.
 */
#include "engine/ui/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiFields.h"

namespace ps {

bool Image::SetNativeSize() {
    LayoutRect* r = owner() ? owner()->GetComponent<LayoutRect>() : nullptr;
    int w = 0, h = 0;
    // The tests run left to right, so Size has filled w and h before they are compared. A failed
    // test leaves the rectangle as it was.
    if (!r || sprite.empty() || !SpriteLibrary::Instance().Size(sprite, w, h) || w <= 0 || h <= 0) return false;
    // Whatever the anchors, the rectangle ends up the size of the picture.
    r->SetSizeWithCurrentAnchors(0, float(w));
    r->SetSizeWithCurrentAnchors(1, float(h));
    return true;
}

void Image::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

void Image::Emit(UiDrawList& list, const UiScreenRect& where, float groupAlpha) const {
    UiQuad& q = list.AddQuad();
    q.rect = where.rect;
    q.color = DrawColor(groupAlpha);
    q.sprite = sprite;
    q.cornerRadius = cornerRadius * where.unitScale;
    q.borderWidth = borderWidth * where.unitScale;
    q.borderColor = borderColor;
    // The border and shadow bypass DrawColor: they keep their own RGB and take only the tint's
    // alpha and the group's. With border alpha 1, group alpha 0.5 and tint alpha 0.5, the border
    // is drawn at 0.25.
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
        // Clamped again because fillAmount is a public field that scene data or code can set
        // without going through SetFillAmount.
        q.fillAmount = Clamp01(fillAmount);
        q.fillOrigin = fillOrigin;
        q.fillClockwise = fillClockwise;
    }
}

void Image::Describe(TypeBuilder<Image>& b) {
    ui_fields::GraphicFields(b)
        .ResourceName("sprite", &Image::sprite, "sprite")
        // "type" names the component in scene files, so the image's own type is "imageType" there.
        .EnumField("imageType", &Image::type, {"Simple", "Filled"})
        .EnumField("fillMethod", &Image::fillMethod, {"Horizontal", "Vertical", "Radial360"})
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("cornerRadius", &Image::cornerRadius)
        .Field("borderWidth", &Image::borderWidth)
        .Field("borderColor", &Image::borderColor)
        .Field("shadowSize", &Image::shadowSize)
        .Field("shadowColor", &Image::shadowColor)
        .Field("shadowOffset", &Image::shadowOffset);
}

} // namespace ps
