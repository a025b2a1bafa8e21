#pragma once
// The desktop device: a small mixer of our own on one SDL2 audio device. SDL_AUDIODRIVER picks
// the output (dummy and disk work without sound hardware). Desktop only: game code never links
// this library.
//
// Each voice plays a clip converted once to the output's rate and channels (pitch by resampling
// from a shifted rate, cached per clip and pitch step) on one of a fixed set of channels. SDL's
// audio thread mixes the channels; every call here holds the device's lock while it touches them.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace ps {

class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the output with `channels` voices; nullptr with `error` set when it cannot
    // (no driver, no device, or another SdlAudioDevice is already open).
    static std::unique_ptr<SdlAudioDevice> Open(int channels, std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::string_view name() const override { return name_; }
    Voice Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;

    // The voice is still on its channel (a paused voice is), not played out or stopped.
    bool IsSounding(Voice voice) const;
    int outputRate() const { return rate_; }
    int outputChannels() const { return outputChannels_; }

    // Mixes `bytes` of output (signed 16-bit, the output's channels) from the channels into
    // `out`, as the audio thread does; the caller holds the device's lock.
    void MixInto(uint8_t* out, int bytes);
    // The SDL audio device (for SDL_LockAudioDevice: its lock may be taken again by the same
    // thread, so a caller holding it can still start and stop voices).
    uint32_t sdlDevice() const { return device_; }

    static constexpr int kMaxVolume = 128; // a channel's volume runs 0..kMaxVolume

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        const AudioClip* key = nullptr;
        int pitchKey = 0; // pitch in hundredths
        std::vector<int16_t> pcm; // at the output's rate and channels
    };
    struct Channel {
        const Converted* sound = nullptr; // null: silent
        size_t position = 0;              // next sample of sound->pcm
        int volume = kMaxVolume;
        bool loop = false;
        bool paused = false;
    };

    SdlAudioDevice() = default;
    const Converted* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    int ChannelOf(Voice voice) const;
    void DropUnusedChunks();

    uint32_t device_ = 0; // SDL_AudioDeviceID
    std::string name_;
    int rate_ = 0;
    int outputChannels_ = 0;
    Voice next_ = 1;
    std::vector<Channel> channels_;   // shared with the audio thread: under the lock
    std::vector<Voice> channelOwner_; // channel -> voice on it (0: free)
    std::unordered_map<Voice, int> channelOf_;
    std::vector<std::unique_ptr<Converted>> converted_;
};

// The device a desktop build should use: the SDL output, or, when it cannot open, the null
// device with a warning so the game runs on silently.
std::unique_ptr<AudioDevice> OpenDesktopAudioDevice(int channels);

} // namespace ps
