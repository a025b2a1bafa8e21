#pragma once
// Runs the voices of every audio source: starts them on the device, advances them on real
// time, ends those that reach the end of their clip, carries volume/mute/pitch/listener and
// distance changes over, and keeps the number of voices under a limit.
//
// When a new sound would pass the limit, the oldest sound that ends by itself is cut to make
// room; looping sounds (music, engines) are never cut for it. If every voice is looping, the
// new sound is refused with a warning.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace ps {

class AudioSource;

class AudioSystem : public System {
public:
    static constexpr int kDefaultMaxVoices = 32;

    // With no device given the system runs on a NullAudioDevice.
    explicit AudioSystem(std::unique_ptr<AudioDevice> device = nullptr, int maxVoices = kDefaultMaxVoices);
    ~AudioSystem() override;

    void EarlyUpdate() override; // advance by this frame's real time
    void LateUpdate() override;  // carry this frame's source changes to the voices

    AudioDevice& device() { return *device_; }
    // Stops every voice on the old device first.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    // Stops every voice and hands the device back, the null device taking its place.
    std::unique_ptr<AudioDevice> ReleaseDevice();
    int maxVoices() const { return maxVoices_; }
    void SetMaxVoices(int count) { maxVoices_ = count < 1 ? 1 : count; }
    size_t voiceCount() const { return voices_.size(); }
    void StopAll();

    // Used by AudioSource. Voice ids are never reused; 0 means none.
    uint64_t StartVoice(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool oneShot);
    void StopVoice(uint64_t id);
    void StopSource(const AudioSource& source);
    void PauseSource(const AudioSource& source, bool paused);
    bool SourcePlaying(const AudioSource& source) const;
    double VoicePosition(uint64_t id) const;

private:
    struct Voice {
        uint64_t id = 0;
        AudioDevice::Voice deviceVoice = 0;
        Ref<AudioSource> source;
        const AudioSource* raw = nullptr; // identity only, never dereferenced
        std::shared_ptr<AudioClip> clip;
        double position = 0.0; // seconds into the clip
        float volumeScale = 1.0f;
        float sentVolume = -1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
    };

    float VolumeFor(const AudioSource& source, float volumeScale) const;
    bool MakeRoom(const std::string& clipName);
    void Remove(size_t index);

    std::unique_ptr<AudioDevice> device_;
    int maxVoices_;
    uint64_t nextId_ = 1;
    std::vector<Voice> voices_; // in start order: the front is the oldest
};

} // namespace ps
