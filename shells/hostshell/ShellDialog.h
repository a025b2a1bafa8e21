#pragma once
// A small modal dialog of the shell: a title, a text and one or two buttons. Used for leaving the
// app, logging out, the policy page, more games and the side-bar card.
#include <functional>
#include <string>
#include <vector>

#include "shells/hostshell/OverlayStyle.h"

namespace ps::shell {

class ShellDialog {
public:
    struct Button {
        std::string label;
        std::function<void()> action; // may be empty: the button only closes
        bool accent = false;
    };

    // Replaces a dialog that is open.
    void Open(std::string title, std::string body, std::vector<Button> buttons);
    void Close();

    // True when the dialog took the pointer (an open dialog takes everything).
    bool PointerDown(float x, float y, const UiRect& screen);
    bool PointerUp(float x, float y, const UiRect& screen);
    void Draw(UiDrawList& list, const UiRect& screen) const;

    bool open() const { return open_; }
    const std::string& title() const { return title_; }
    const std::string& body() const { return body_; }
    size_t buttonCount() const { return buttons_.size(); }
    // Where button i is drawn on this screen.
    OverlayButton ButtonAt(size_t i, const UiRect& screen) const;

private:
    UiRect PanelRect(const UiRect& screen) const;

    std::string title_, body_;
    std::vector<Button> buttons_;
    bool open_ = false;
    int pressed_ = -1;
};

} // namespace ps::shell
