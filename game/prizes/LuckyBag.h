#pragma once
// What the two lucky-bag panels share: the late close button, the theme's pop and endless swing, the
// time scale they freeze and give back, and the reward a watched video pays (which needs no panel:
// it comes after the panel has hidden itself).
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace ps::game::LuckyBag {

inline constexpr std::string_view kRequestLog = "请求视频，需要制定类型 QOperate.LBR或QOperate.RP";

// Real time: the close button at scale 0, `delay` seconds, then a bounce to full size in `grow`.
Routine CloseButton(Ref<SceneObject> button, int delay, float grow);
// Real time: the theme shown, its first child popped from 0 to full size, then swinging forever.
Routine Theme(Ref<SceneObject> theme);
// Destroys every object tagged `tag` (the event objects that opened the panel).
void DestroyTagged(std::string_view tag);
// Draws and pays a reward (0..6 on the ladder), hides the tap panel if it is still up and shows the tip.
void GetReward();
// Asks the host for the rewarded video of the operate type `operate` (QOperate::RP or LBR); a
// watched one pays GetReward.
void RequestVideo(std::string_view operate);

// The time scale a panel stops on its show and gives back when it goes. A second show while stopped
// keeps the scale found at the first; giving back twice restores it once.
class TimeFreeze {
public:
    void Freeze();
    void GiveBack();
    float openingScale() const { return openingScale_; }

private:
    bool frozen_ = false;
    float openingScale_ = 1;
};

} // namespace ps::game::LuckyBag
