#pragma once
// A short text at the bottom of the screen that fades away: how the shell shows "ADShowAlert".
#include <string>

#include "shells/hostshell/OverlayStyle.h"

namespace ps::shell {

class ShellToast {
public:
    static constexpr float kSeconds = 2.5f;
    static constexpr float kFade = 0.4f;

    // A new text replaces the one on screen.
    void Show(std::string text);
    void Update(float realDt);
    void Draw(UiDrawList& list, const UiRect& screen) const;

    bool showing() const { return left_ > 0; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    float left_ = 0;
};

} // namespace ps::shell
