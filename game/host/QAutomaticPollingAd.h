#pragma once
// The automatic reward button: hidden until the host enables it (SetAutoVideoAd with the seconds of
// its cycle), pressed for a rewarded video, hidden again, and shown again CycleTime seconds of game
// time after each answer (never when CycleTime is 0 or less). The host pays the reward itself.
#include <string>
#include <string_view>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/host/AdMessages.h"
#include "game/host/HostTargets.h"

namespace ps::game {

class QAutomaticPollingAd : public Behaviour {
public:
    static void Describe(TypeBuilder<QAutomaticPollingAd>& b);
    static void DeclareMessages(MessageTable& t) {
        t.On(HostTargetMessages::OnChengeShow, &QAutomaticPollingAd::OnChengeShowText);
        t.On(AdMessages::ShowReward, &QAutomaticPollingAd::ShowReward);
    }
    PS_MESSAGES(QAutomaticPollingAd)

    Ref<SceneObject> button;
    int CycleTime = 0;

    void OnFirstActivate() override;
    // Shows or hides the button and takes the cycle in seconds; a text that is no integer (or lies
    // beyond the integer range) is refused with an error after the visibility is set.
    void OnChengeShow(bool show, std::string_view time);
    void OnChengeShowText(const std::string& time) { OnChengeShow(true, time); }
    void ShowReward();

private:
    Routine Cycle();
    RoutineId cycle_;
};

} // namespace ps::game
