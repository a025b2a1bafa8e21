/*
 * Sends a rewarded video request and makes sure that its answers pay at most once. Each request
 * gets its own small state, shared by the owner and the answer callback, so it outlives the owner.
 * A weak reference to the newest state lets a later request, from whichever owner, release the one
 * before it.
 */
#include "game/economy/RewardVideo.h"

#include "engine/core/Log.h"
#include "game/host/ClientIdeSystem.h"

namespace ps::game {

struct RewardVideo::State {
    bool waiting = false;
    bool paid = false;
};

namespace {
// The request whose answer the receiver's slot holds now.
std::weak_ptr<void>& Latest() {
    static std::weak_ptr<void> latest;
    return latest;
}
} // namespace

bool RewardVideo::waiting() const { return state_ && state_->waiting; }

bool RewardVideo::Request(std::string_view tag, std::function<void()> onWatched, std::function<void()> onFailed) {
    if (waiting()) {
        Log::Info("RewardVideo: the video \"" + std::string(tag) + "\" is still on its way; the press is ignored");
        return false;
    }
    // Without this the older owner would stay waiting and ignore its presses.
    if (auto older = std::static_pointer_cast<State>(Latest().lock())) older->waiting = false;
    auto state = std::make_shared<State>();
    state->waiting = true;
    state_ = state;
    Latest() = state;
    ClientIdeSystem::Control("ADShowVideo", tag, true,
                             [state, onWatched = std::move(onWatched), onFailed = std::move(onFailed)](bool watched) {
                                 // Cleared before the callbacks, so that they may request again.
                                 state->waiting = false;
                                 // A failure leaves `paid` false, so a watched answer after it
                                 // still pays.
                                 if (state->paid) return;
                                 if (!watched) {
                                     if (onFailed) onFailed();
                                     return;
                                 }
                                 state->paid = true;
                                 if (onWatched) onWatched();
                             });
    return true;
}

} // namespace ps::game
