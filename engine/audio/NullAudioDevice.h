#pragma once
// The headless device: nothing is heard, but every voice is recorded with its clip, volume,
// start time and length so tests and replays can assert on what the game played.
#include <deque>
#include <string>
#include <unordered_set>

#include "engine/audio/AudioDevice.h"

namespace ps {

struct PlayedSound {
    AudioDevice::Voice voice = 0;
    std::string clip;      // clip name
    float volume = 0.0f;   // at the start
    float currentVolume = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    double start = 0.0;    // device seconds
    double length = 0.0;   // seconds the clip takes at this pitch
    double stopped = -1.0; // device seconds when stopped (ended, dropped or cut off); -1 while on
    bool paused = false;
};

class NullAudioDevice final : public AudioDevice {
public:
    // Only the latest records are kept so a long headless run does not grow without bound.
    static constexpr size_t kMaxRecords = 4096;

    std::string_view name() const override { return "null"; }
    bool isNull() const override { return true; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void Advance(double seconds) override { now_ += seconds; }

    double now() const { return now_; }
    const std::deque<PlayedSound>& played() const { return played_; }
    // Records of voices still on (not stopped).
    size_t activeVoices() const { return active_.size(); }
    void ClearPlayed() { played_.clear(); }

private:
    PlayedSound* Find(Voice voice);

    double now_ = 0.0;
    Voice next_ = 1;
    std::deque<PlayedSound> played_;
    std::unordered_set<Voice> active_;
};

} // namespace ps
