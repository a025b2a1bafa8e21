/*
 * Shows one text at a time on a countdown: Show refills left_, Update runs it down, and Draw
 * derives the opacity from what is left.
 */
#include "shells/hostshell/ShellToast.h"

#include <algorithm>

namespace ps::shell {

void ShellToast::Show(std::string text) {
    text_ = std::move(text);
    left_ = kSeconds;
}

void ShellToast::Update(float realDt) {
    if (realDt > 0) left_ = std::max(0.0f, left_ - realDt);
}

void ShellToast::Draw(UiDrawList& list, const UiRect& screen) const {
    if (!showing()) return;
    const float s = OverlayScale(screen);
    // Full opacity until 0.4 s remain, then a linear fade: 0.2 s left gives 0.5.
    const float alpha = std::min(1.0f, left_ / kFade);
    // Wide enough for a line of Chinese or English; long texts wrap onto a second line.
    const float w = std::min(screen.w - 48 * s, std::max(320 * s, float(text_.size()) * 11 * s));
    const float h = 72 * s;
    const UiRect rect{screen.x + (screen.w - w) / 2, screen.bottom() - h - 72 * s, w, h};
    UiQuad& q = list.AddQuad();
    q.rect = rect;
    q.color = {0.08f, 0.09f, 0.11f, 0.88f * alpha};
    q.cornerRadius = h / 2;
    q.shadowSize = 10 * s;
    q.shadowColor = {0, 0, 0, 0.3f * alpha};
    DrawLabel(list, {rect.x + 24 * s, rect.y, rect.w - 48 * s, rect.h}, text_, 24 * s, UiHAlign::Center,
              UiVAlign::Middle, {1, 1, 1, alpha});
}

} // namespace ps::shell
