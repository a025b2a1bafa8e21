/*
 * Turns panels, buttons and labels into quads and texts appended to the caller's UiDrawList.
 * Nothing is kept between calls. Positions come in as screen pixels, while corners, borders and
 * shadows are multiplied by the scale the caller got from OverlayScale.
 */
#include "shells/hostshell/OverlayStyle.h"

#include <algorithm>

namespace ps::shell {
namespace {

const Color kPanel{0.12f, 0.14f, 0.18f, 1};  // opaque: what lies under a dialog must not show through its text
const Color kBorder{1, 1, 1, 0.12f};
const Color kAccent{0.98f, 0.62f, 0.16f, 1};
const Color kAccentPressed{0.82f, 0.48f, 0.10f, 1};
const Color kPlain{0.26f, 0.29f, 0.35f, 1};
const Color kPlainPressed{0.20f, 0.22f, 0.27f, 1};

} // namespace

// Follows the shorter side, so 1280x720 and 720x1280 both give 1. The floor of 0.5 applies below
// 360 pixels, where a design size can exceed the screen; Centered then trims it.
float OverlayScale(const UiRect& screen) { return std::max(0.5f, std::min(screen.w, screen.h) / 720.0f); }

UiRect Centered(const UiRect& screen, float w, float h) {
    w = std::min(w, screen.w);
    h = std::min(h, screen.h);
    return {screen.x + (screen.w - w) / 2, screen.y + (screen.h - h) / 2, w, h};
}

void DrawBackdrop(UiDrawList& list, const UiRect& screen, float alpha) {
    UiQuad& q = list.AddQuad();
    q.rect = screen;
    q.color = {0, 0, 0, alpha};
}

void DrawPanel(UiDrawList& list, const UiRect& rect, float scale) {
    UiQuad& q = list.AddQuad();
    q.rect = rect;
    q.color = kPanel;
    q.cornerRadius = 18 * scale;
    q.borderWidth = 1.5f * scale;
    q.borderColor = kBorder;
    q.shadowSize = 16 * scale;
    q.shadowOffset = {0, 4 * scale};
}

void DrawButton(UiDrawList& list, const OverlayButton& button, bool pressed, bool accent, float scale) {
    UiQuad& q = list.AddQuad();
    q.rect = button.rect;
    q.color = accent ? (pressed ? kAccentPressed : kAccent) : (pressed ? kPlainPressed : kPlain);
    q.cornerRadius = std::min(button.rect.h / 2, 14 * scale);
    q.shadowSize = pressed ? 0 : 6 * scale;
    q.shadowOffset = {0, 2 * scale};
    DrawLabel(list, button.rect, button.label, 24 * scale, UiHAlign::Center);
}

void DrawLabel(UiDrawList& list, const UiRect& rect, const std::string& text, float size, UiHAlign align,
               UiVAlign valign, Color color) {
    UiText& t = list.AddText();
    t.rect = rect;
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.hAlign = align;
    t.vAlign = valign;
    t.wrap = true;
    t.rich = false;
    // The size is already scaled: a 24-unit button label gets an outline once the scale passes
    // 1.25, for example 36 pixels at 1.5.
    t.outlineWidth = size > 30 ? 1.5f : 0;
}

} // namespace ps::shell
