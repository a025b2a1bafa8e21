#pragma once
// The desktop device on SDL2_mixer. SDL_AUDIODRIVER picks the output (dummy and disk work
// without sound hardware). Desktop only: game code never links this library.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace ps {

class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the mixer with `channels` voices; nullptr with `error` set when it cannot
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

    // The mixer is still sounding this voice.
    bool IsSounding(Voice voice) const;
    int outputRate() const { return rate_; }
    int outputChannels() const { return outputChannels_; }

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        const AudioClip* key = nullptr;
        int pitchKey = 0; // pitch in hundredths
        std::vector<uint8_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioDevice() = default;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    int ChannelOf(Voice voice) const;
    void DropUnusedChunks();

    std::string name_;
    int rate_ = 0;
    int outputChannels_ = 0;
    uint16_t format_ = 0;
    Voice next_ = 1;
    std::vector<Voice> channelOwner_; // mixer channel -> voice on it (0: free)
    std::unordered_map<Voice, int> channelOf_;
    std::vector<std::unique_ptr<Converted>> converted_;
};

// The device a desktop build should use: the SDL mixer, or, when it cannot open, the null
// device with a warning so the game runs on silently.
std::unique_ptr<AudioDevice> OpenDesktopAudioDevice(int channels);

} // namespace ps
