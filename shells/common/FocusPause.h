#pragma once
// Pauses the game while its window (or page) has no focus: the game steps with no time while it
// is away and its sound is muted; when focus comes back the sound returns and the first step is
// clamped to a short one, so the time spent away is not played through at once. A shell calls
// Lost/Gained from its focus events and passes each frame's step through Step before using it
// (the recorded step is the one the game took, so replays agree).
namespace ps::shell {

class FocusPause {
public:
    static constexpr float kReturnStep = 1.0f / 30.0f;

    // Off: focus changes are ignored (scripted runs and replays, or the player's setting).
    void SetEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void Lost();
    void Gained();
    bool paused() const { return paused_; }
    // The step the game takes this frame: 0 while paused, at most kReturnStep just after.
    float Step(float dt);

private:
    bool enabled_ = true;
    bool paused_ = false;
    bool clampNext_ = false;
    float volume_ = 1; // the listener's volume when focus went
};

} // namespace ps::shell
