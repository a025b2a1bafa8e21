#pragma once
// The web build's audio device: voices played with the browser's Web Audio (one buffer per clip,
// uploaded the first time it plays; a source and a gain node per voice). Browsers start audio only
// after the player has touched or pressed something: voices started before that are silent, but
// they still start and stop as the audio system asks.
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace ps {

class WebAudioDevice final : public AudioDevice {
public:
    WebAudioDevice();
    ~WebAudioDevice() override;
    std::string_view name() const override { return "web audio"; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;

private:
    int ClipId(const std::shared_ptr<const AudioClip>& clip);

    std::unordered_map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, int>> clips_;
    std::unordered_map<Voice, double> pausedAt_; // seconds into the clip where a paused voice stopped
    int nextClip_ = 1;
    Voice nextVoice_ = 1;
};

} // namespace ps
