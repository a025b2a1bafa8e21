/*
 * Describes the label as one text entry in the draw list, with its sizes scaled for the screen and
 * its opacity worked into the colours. An empty string adds no entry.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UiFields.h"

namespace ps {

void Text::Emit(UiDrawList& list, const UiScreenRect& where, float groupAlpha) const {
    if (text.empty()) return;
    UiText& t = list.AddText();
    // Texts are laid out upright: a turned label keeps its box but not its angle.
    t.rect = where.rect;
    t.text = text;
    // A size of 24 at a unitScale of 2 is drawn at 48; the outline width is scaled alike to keep
    // its proportion.
    t.fontSize = fontSize * where.unitScale;
    t.color = DrawColor(groupAlpha);
    // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, giving
    // column 2 and row 1.
    const int a = int(alignment);
    t.hAlign = UiHAlign(a % 3);
    t.vAlign = UiVAlign(a / 3);
    t.wrap = wrap;
    t.rich = richText;
    t.outlineWidth = outlineWidth * where.unitScale;
    t.outlineColor = outlineColor;
    // The outline has its own colour, so it needs the group and tint alpha applied here to fade
    // together with the letters.
    t.outlineColor.a *= groupAlpha * tint_.a;
    t.lineSpacing = lineSpacing;
}

void Text::Describe(TypeBuilder<Text>& b) {
    ui_fields::GraphicFields(b)
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .EnumField("alignment", &Text::alignment,
                   {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
                    "LowerCenter", "LowerRight"})
        .Field("wrap", &Text::wrap)
        .Field("richText", &Text::richText)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("outlineColor", &Text::outlineColor)
        .Field("lineSpacing", &Text::lineSpacing);
}

} // namespace ps
