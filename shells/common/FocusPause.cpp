/*
 * Keeps one paused flag, so a repeated focus event changes nothing and the saved volume is
 * restored exactly once per pause.
 */
#include "shells/common/FocusPause.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"

namespace ps::shell {

void FocusPause::SetEnabled(bool enabled) {
    if (!enabled && paused_) Gained();
    enabled_ = enabled;
}

void FocusPause::Lost() {
    // A second Lost while paused would save the muted 0 as the volume, and Gained would then bring
    // back silence.
    if (!enabled_ || paused_) return;
    paused_ = true;
    volume_ = AudioListener::volume();
    AudioListener::SetVolume(0);
    Log::Info("focus lost: the game is paused and muted");
}

void FocusPause::Gained() {
    if (!paused_) return;
    paused_ = false;
    clampNext_ = true;
    AudioListener::SetVolume(volume_);
    Log::Info("focus back: the game goes on");
}

float FocusPause::Step(float dt) {
    if (paused_) return 0;
    if (clampNext_) {
        clampNext_ = false;
        return std::min(dt, kReturnStep);
    }
    return dt;
}

} // namespace ps::shell
