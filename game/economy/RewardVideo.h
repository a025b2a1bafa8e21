#pragma once
// The one way a dialog asks for a rewarded video: "ADShowVideo" with the reward tag, test flag on
// (sent as "TestADShowVideo"). Of the answers to one request, the first watched one runs `onWatched`
// and nothing after it does; a failed one runs `onFailed`. While a request waits, the owner's next
// Request is ignored, so a second press of the video button neither asks twice nor pays twice.
//
// The callbacks outlive the dialog (an answer may come after it closed): they must capture no raw
// pointer, only values and checked handles. A newer request of any dialog takes the receiver's
// answer slot, so the older one stops waiting.
#include <functional>
#include <memory>
#include <string_view>

namespace ps::game {

class RewardVideo {
public:
    // False (nothing sent) while this owner's previous request still waits.
    bool Request(std::string_view tag, std::function<void()> onWatched, std::function<void()> onFailed);
    bool waiting() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace ps::game
