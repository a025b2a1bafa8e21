#pragma once
// The stand-in for a rewarded video: a full-screen card that counts down five seconds of real time,
// with a close button. Watching to the end answers "watched"; closing early answers "not watched"
// with a reason. Requests that arrive while a card is up wait their turn, so every request gets
// exactly one answer, in order.
#include <deque>
#include <functional>
#include <string>

#include "shells/hostshell/OverlayStyle.h"

namespace ps::shell {

class VideoCard {
public:
    static constexpr float kSeconds = 5;
    using Answer = std::function<void(bool watched, const std::string& text)>;

    explicit VideoCard(Answer answer) : answer_(std::move(answer)) {}

    void Request(std::string tag);
    void Update(float realDt);
    // Pointer input while the card is up; true when the card took it (it takes everything).
    bool PointerDown(float x, float y, const UiRect& screen);
    bool PointerUp(float x, float y, const UiRect& screen);
    void Draw(UiDrawList& list, const UiRect& screen) const;

    bool showing() const { return showing_; }
    float remaining() const { return remaining_; }
    const std::string& tag() const { return tag_; }
    size_t waiting() const { return queue_.size(); }

    static OverlayButton CloseButton(const UiRect& screen);

private:
    void Start();
    void Finish(bool watched);

    Answer answer_;
    std::deque<std::string> queue_;
    std::string tag_;
    float remaining_ = 0;
    bool showing_ = false;
    bool closePressed_ = false;
};

} // namespace ps::shell
