/*
 * Runs the reward button as a loop driven by the host's answers. A show message sets the
 * visibility and stores the cycle length; a press hides the button and asks the host for a video;
 * the answer starts a routine that waits and then shows the button again through the same
 * OnChengeShow. Until an answer arrives the button stays hidden.
 */
#include "game/host/QAutomaticPollingAd.h"

#include <charconv>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace ps::game {

namespace {
constexpr std::string_view kRewardTag = "Get rewards directly";

// A whole decimal integer within int's range; blanks around it and a leading + are allowed.
bool ParseSeconds(std::string_view text, int& out) {
    text = Trim(text);
    // from_chars accepts a minus sign but not a plus, so the plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The pointer check refuses trailing text: "30s" parses 30 but stops at the s.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false; // out of range too
    out = v;
    return true;
}
} // namespace

void QAutomaticPollingAd::OnFirstActivate() {
    if (SceneObject* b = button.Get()) b->SetActive(false);
}

void QAutomaticPollingAd::OnChengeShow(bool show, std::string_view time) {
    if (SceneObject* b = button.Get()) b->SetActive(show);
    int seconds = 0;
    if (!ParseSeconds(time, seconds)) {
        Log::Error("QAutomaticPollingAd: '" + std::string(time) + "' is not an integer number of seconds");
        return;
    }
    CycleTime = seconds;
}

void QAutomaticPollingAd::ShowReward() {
    if (SceneObject* b = button.Get()) b->SetActive(false);
    Ref<QAutomaticPollingAd> self(this);
    ClientIdeSystem::Control(ClientIde::Video, kRewardTag, BoolCallback([self](bool) {
        QAutomaticPollingAd* ad = self.Get();
        if (!ad) return; // the answer came after the button's scene went
        // Stopping the earlier wait first keeps a single cycle running when a second answer comes.
        ad->StopRoutine(ad->cycle_);
        ad->cycle_ = ad->StartRoutine(ad->Cycle());
    }));
}

Routine QAutomaticPollingAd::Cycle() {
    // The wait length is fixed here; a CycleTime changed meanwhile affects only the test and text
    // below.
    co_await WaitSeconds{float(CycleTime)};
    if (CycleTime > 0) OnChengeShow(true, std::to_string(CycleTime));
}

void QAutomaticPollingAd::Describe(TypeBuilder<QAutomaticPollingAd>& b) {
    b.Field("button", &QAutomaticPollingAd::button).Field("CycleTime", &QAutomaticPollingAd::CycleTime);
}

} // namespace ps::game
