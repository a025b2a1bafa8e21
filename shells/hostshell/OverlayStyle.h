#pragma once
// The look shared by the shell's overlays: rounded dark panels with a soft shadow, one accent
// colour for actions, sizes that follow the screen height.
#include <string>

#include "engine/render/UiDrawList.h"

namespace ps::shell {

struct OverlayButton {
    UiRect rect;
    std::string label;
};

// Pixels per design pixel: overlays are laid out for a 720-pixel-high screen.
float OverlayScale(const UiRect& screen);
UiRect Centered(const UiRect& screen, float w, float h);

void DrawBackdrop(UiDrawList& list, const UiRect& screen, float alpha);
void DrawPanel(UiDrawList& list, const UiRect& rect, float scale);
void DrawButton(UiDrawList& list, const OverlayButton& button, bool pressed, bool accent, float scale);
void DrawLabel(UiDrawList& list, const UiRect& rect, const std::string& text, float size, UiHAlign align,
               UiVAlign valign = UiVAlign::Middle, Color color = {1, 1, 1, 1});

} // namespace ps::shell
