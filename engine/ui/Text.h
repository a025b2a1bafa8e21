#pragma once
// A text label: UTF-8 (Chinese and English mix freely), font size in canvas units, alignment in
// its rectangle, word wrap, colour markup (<color=#ff0000>..</color>, <b>..</b>) and an outline.
#include <cstdint>
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/ui/Graphic.h"

namespace ps {

enum class TextAnchor : uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& b);

    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    float lineSpacing = 1;

    void SetText(std::string t) { text = std::move(t); }

    void Emit(UiDrawList& list, const UiScreenRect& where, float groupAlpha) const override;
};

} // namespace ps
