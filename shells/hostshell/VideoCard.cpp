/*
 * Runs queued requests through one countdown card at a time. Request starts a card if none is up,
 * and a card ends through Finish, either from Update at zero or from a click on the close button.
 * Finish reports the result through the callback and then calls Start for the next tag.
 */
#include "shells/hostshell/VideoCard.h"

#include <cmath>
#include <string>

namespace ps::shell {

void VideoCard::Request(std::string tag) {
    queue_.push_back(std::move(tag));
    if (!showing_) Start();
}

// Overwrites tag_ and remaining_, so it must only be called when no card is up.
void VideoCard::Start() {
    if (queue_.empty()) return;
    tag_ = std::move(queue_.front());
    queue_.pop_front();
    remaining_ = kSeconds;
    showing_ = true;
    closePressed_ = false;
}

void VideoCard::Finish(bool watched) {
    showing_ = false;
    closePressed_ = false;
    // Answer before the next card starts so the answers keep the order of the requests.
    if (answer_) answer_(watched, watched ? "watched:" + tag_ : "用户关闭了视频 / the video was closed before the end");
    Start();
}

void VideoCard::Update(float realDt) {
    // Written as !(realDt > 0) so that NaN is turned away along with zero and negative steps.
    if (!showing_ || !(realDt > 0)) return;
    remaining_ -= realDt;
    // One step ends at most one card: after a 7-second step the extra 2 seconds are dropped, and
    // the next card starts with its full 5.
    if (remaining_ <= 0) {
        remaining_ = 0;
        Finish(true);
    }
}

OverlayButton VideoCard::CloseButton(const UiRect& screen) {
    const float s = OverlayScale(screen);
    const float w = 150 * s, h = 56 * s, margin = 24 * s;
    return {{screen.right() - w - margin, screen.y + margin, w, h}, "关闭 Close"};
}

bool VideoCard::PointerDown(float x, float y, const UiRect& screen) {
    if (!showing_) return false;
    closePressed_ = CloseButton(screen).rect.Contains(x, y);
    return true;
}

bool VideoCard::PointerUp(float x, float y, const UiRect& screen) {
    if (!showing_) return false;
    const bool click = closePressed_ && CloseButton(screen).rect.Contains(x, y);
    // Cleared on any release, so a press that slides off the button does not close the card later.
    closePressed_ = false;
    if (click) Finish(false);
    return true;
}

void VideoCard::Draw(UiDrawList& list, const UiRect& screen) const {
    if (!showing_) return;
    const float s = OverlayScale(screen);
    DrawBackdrop(list, screen, 0.92f);

    const UiRect card = Centered(screen, 640 * s, 360 * s);
    DrawPanel(list, card, s);
    DrawLabel(list, {card.x, card.y + 24 * s, card.w, 40 * s}, "激励视频 Rewarded video", 28 * s, UiHAlign::Center);
    // Rounded up, so 4.2 shows 5 and the number stays at 1 until the card ends instead of showing
    // 0.
    const int seconds = int(std::ceil(remaining_));
    DrawLabel(list, {card.x, card.y + 80 * s, card.w, 120 * s}, std::to_string(seconds), 96 * s, UiHAlign::Center);

    // Progress of the countdown.
    const UiRect bar{card.x + 48 * s, card.y + 220 * s, card.w - 96 * s, 14 * s};
    UiQuad& track = list.AddQuad();
    track.rect = bar;
    track.color = {1, 1, 1, 0.15f};
    track.cornerRadius = bar.h / 2;
    UiQuad& fill = list.AddQuad();
    fill.rect = bar;
    fill.color = {0.98f, 0.62f, 0.16f, 1};
    fill.cornerRadius = bar.h / 2;
    fill.fill = UiFill::Horizontal;
    // Grows as the number falls: with 2 of 5 seconds left the bar is 0.6 full.
    fill.fillAmount = 1 - remaining_ / kSeconds;

    DrawLabel(list, {card.x + 24 * s, card.y + 256 * s, card.w - 48 * s, 80 * s},
              "看完视频即可获得奖励\nWatch to the end to earn the reward", 22 * s, UiHAlign::Center,
              UiVAlign::Top, {1, 1, 1, 0.8f});
    DrawButton(list, CloseButton(screen), closePressed_, false, s);
}

} // namespace ps::shell
