/*
 * Keeps one modal dialog, whose layout is worked out afresh from the screen for each hit test and
 * each drawing, so both agree on where the buttons are. A button fires when press and release both
 * land on it; pressed_ carries its index between the two, with -1 for none.
 */
#include "shells/hostshell/ShellDialog.h"

#include <algorithm>

namespace ps::shell {

void ShellDialog::Open(std::string title, std::string body, std::vector<Button> buttons) {
    title_ = std::move(title);
    body_ = std::move(body);
    buttons_ = std::move(buttons);
    if (buttons_.empty()) buttons_.push_back({"确定 OK", {}, true});
    open_ = true;
    // A press begun on the dialog being replaced must not fire a button of the new one.
    pressed_ = -1;
}

void ShellDialog::Close() {
    open_ = false;
    pressed_ = -1;
}

// size() counts bytes: Chinese in UTF-8, at three bytes a character, passes 200 at 67 characters.
// A 1280x720 screen gives a panel 760 wide, and 300 high for a short text.
UiRect ShellDialog::PanelRect(const UiRect& screen) const {
    const float s = OverlayScale(screen);
    // Long texts (the policy page) get a taller panel.
    const float h = body_.size() > 200 ? screen.h - 80 * s : 300 * s;
    return Centered(screen, std::clamp(screen.w * 0.6f, 420 * s, 760 * s), h);
}

OverlayButton ShellDialog::ButtonAt(size_t i, const UiRect& screen) const {
    const float s = OverlayScale(screen);
    const UiRect panel = PanelRect(screen);
    const float gap = 24 * s, h = 60 * s;
    // At least 1, so that the width is not divided by zero when there are no buttons.
    const float n = float(std::max<size_t>(1, buttons_.size()));
    // Two buttons in a 760 panel at scale 1 could be 344 wide and are held to 240; in a 420 panel
    // they shrink to 174.
    const float w = std::min(240 * s, (panel.w - gap * (n + 1)) / n);
    const float total = w * n + gap * (n - 1);
    const float x0 = panel.x + (panel.w - total) / 2;
    return {{x0 + float(i) * (w + gap), panel.bottom() - h - 24 * s, w, h},
            i < buttons_.size() ? buttons_[i].label : std::string()};
}

bool ShellDialog::PointerDown(float x, float y, const UiRect& screen) {
    if (!open_) return false;
    pressed_ = -1;
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (ButtonAt(i, screen).rect.Contains(x, y)) pressed_ = int(i);
    return true;
}

bool ShellDialog::PointerUp(float x, float y, const UiRect& screen) {
    if (!open_) return false;
    const int i = pressed_;
    pressed_ = -1;
    if (i >= 0 && ButtonAt(size_t(i), screen).rect.Contains(x, y)) {
        // Closed first: the action may open another dialog.
        auto action = buttons_[size_t(i)].action;
        Close();
        // Called through the copy, since an Open inside the action replaces buttons_ and would
        // destroy the function while it runs.
        if (action) action();
    }
    return true;
}

void ShellDialog::Draw(UiDrawList& list, const UiRect& screen) const {
    if (!open_) return;
    const float s = OverlayScale(screen);
    DrawBackdrop(list, screen, 0.55f);
    const UiRect panel = PanelRect(screen);
    DrawPanel(list, panel, s);
    DrawLabel(list, {panel.x + 24 * s, panel.y + 20 * s, panel.w - 48 * s, 44 * s}, title_, 30 * s, UiHAlign::Center);
    // The 108 kept free at the bottom covers the 60-high buttons, their 24 margin and a gap of 24.
    const UiRect bodyRect{panel.x + 32 * s, panel.y + 76 * s, panel.w - 64 * s, panel.h - 76 * s - 108 * s};
    list.PushClip(bodyRect);
    // A short message sits midway between the title and the buttons; a long page reads from the top.
    DrawLabel(list, bodyRect, body_, 22 * s, UiHAlign::Center, body_.size() > 200 ? UiVAlign::Top : UiVAlign::Middle,
              {1, 1, 1, 0.85f});
    list.PopClip();
    for (size_t i = 0; i < buttons_.size(); ++i)
        DrawButton(list, ButtonAt(i, screen), int(i) == pressed_, buttons_[i].accent, s);
}

} // namespace ps::shell
