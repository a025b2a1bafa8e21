#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace ps {

namespace {

bool g_open = false; // one output at a time: the game has one listener

int VolumeOf(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * SdlAudioDevice::kMaxVolume));
}

// Holds the device's lock: the audio thread mixes nothing while it is held.
class Locked {
public:
    explicit Locked(uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~Locked() { SDL_UnlockAudioDevice(device_); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    uint32_t device_;
};

void SDLCALL MixCallback(void* user, Uint8* stream, int len) {
    static_cast<SdlAudioDevice*>(user)->MixInto(stream, len);
}

} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(int channels, std::string& error) {
    if (g_open) {
        error = "the mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->channels_.resize(static_cast<size_t>(std::max(channels, 1)));
    device->channelOwner_.assign(device->channels_.size(), 0);
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = MixCallback;
    want.userdata = device.get();
    // The rate and the channel count may differ (the clips are converted to them); the sample
    // format may not: the mix writes signed 16-bit.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device->device_ == 0) {
        error = std::string("audio output: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->rate_ = have.freq;
    device->outputChannels_ = have.channels;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->name_ = std::string("sdl:") + (driver ? driver : "?");
    g_open = true;
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Closing waits for the audio thread, which calls back into this object until then.
    SDL_CloseAudioDevice(device_);
    converted_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

void SdlAudioDevice::MixInto(uint8_t* out, int bytes) {
    auto* dst = reinterpret_cast<int16_t*>(out);
    const size_t count = static_cast<size_t>(bytes) / sizeof(int16_t);
    std::fill(dst, dst + count, int16_t{0});
    for (Channel& ch : channels_) {
        if (!ch.sound || ch.paused) continue;
        const std::vector<int16_t>& pcm = ch.sound->pcm;
        const int volume = ch.volume;
        size_t i = 0;
        while (i < count) {
            if (ch.position >= pcm.size()) {
                if (!ch.loop || pcm.empty()) {
                    ch.sound = nullptr; // played out
                    break;
                }
                ch.position = 0;
            }
            const size_t n = std::min(count - i, pcm.size() - ch.position);
            if (volume > 0) {
                // Each channel is scaled by its volume and added with clipping, one after another.
                const int16_t* src = pcm.data() + ch.position;
                for (size_t k = 0; k < n; ++k) {
                    const int sample = (int(src[k]) * volume) / kMaxVolume + int(dst[i + k]);
                    dst[i + k] = static_cast<int16_t>(std::clamp(sample, -32768, 32767));
                }
            }
            i += n;
            ch.position += n;
        }
        if (ch.sound && !ch.loop && ch.position >= pcm.size()) ch.sound = nullptr;
    }
}

const SdlAudioDevice::Converted* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is done by resampling from a shifted rate: cached per clip and pitch step.
    const int pitchKey = static_cast<int>(std::lround(pitch * 100.0f));
    for (auto& c : converted_) {
        if (c->key == clip.get() && c->pitchKey == pitchKey && c->clip.lock() == clip) return c.get();
    }
    DropUnusedChunks();
    const auto& samples = clip->samples();
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * pitchKey / 100.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, AUDIO_S16SYS,
                          static_cast<Uint8>(outputChannels_), rate_) < 0) {
        Log::Error("audio: cannot convert " + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    auto conv = std::make_unique<Converted>();
    conv->clip = clip;
    conv->key = clip.get();
    conv->pitchKey = pitchKey;
    cvt.len = static_cast<int>(samples.size() * sizeof(int16_t));
    std::vector<uint8_t> bytes(static_cast<size_t>(cvt.len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), samples.data(), static_cast<size_t>(cvt.len));
    size_t length = static_cast<size_t>(cvt.len);
    if (cvt.needed) {
        cvt.buf = bytes.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("audio: cannot convert " + clip->name() + ": " + SDL_GetError());
            return nullptr;
        }
        length = static_cast<size_t>(cvt.len_cvt);
    }
    // Whole frames only, so that a loop starts again on its first channel.
    const size_t frameBytes = sizeof(int16_t) * static_cast<size_t>(std::max(outputChannels_, 1));
    length -= length % frameBytes;
    conv->pcm.resize(length / sizeof(int16_t));
    std::memcpy(conv->pcm.data(), bytes.data(), length);
    if (conv->pcm.empty()) return nullptr;
    converted_.push_back(std::move(conv));
    return converted_.back().get();
}

void SdlAudioDevice::DropUnusedChunks() {
    // A clip that no one holds any more is not meant to sound: a channel still on it is let go.
    Locked lock(device_);
    for (auto it = converted_.begin(); it != converted_.end();) {
        if ((*it)->clip.expired()) {
            for (Channel& ch : channels_)
                if (ch.sound == it->get()) ch.sound = nullptr;
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlAudioDevice::ChannelOf(Voice voice) const {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end()) return -1;
    // A channel handed to a newer voice no longer belongs to this one.
    return channelOwner_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

AudioDevice::Voice SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return 0;
    const Converted* sound = ChunkFor(clip, settings.pitch > 0.0f ? settings.pitch : 1.0f);
    if (!sound) return 0;
    int channel = -1;
    {
        // The channel gets its volume with its sound, so the first samples are already at the
        // voice's volume. A channel whose sound has ended is free again.
        Locked lock(device_);
        for (size_t c = 0; c < channels_.size(); ++c) {
            if (channelOwner_[c] == 0 || channels_[c].sound == nullptr) {
                channel = static_cast<int>(c);
                break;
            }
        }
        if (channel < 0) return 0;
        Channel& ch = channels_[static_cast<size_t>(channel)];
        ch.sound = sound;
        ch.position = 0;
        ch.volume = VolumeOf(settings.volume);
        ch.loop = settings.loop;
        ch.paused = false;
    }
    const Voice voice = next_++;
    if (Voice old = channelOwner_[static_cast<size_t>(channel)]) channelOf_.erase(old);
    channelOwner_[static_cast<size_t>(channel)] = voice;
    channelOf_[voice] = channel;
    return voice;
}

void SdlAudioDevice::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Locked lock(device_);
        channels_[static_cast<size_t>(channel)].sound = nullptr;
        channelOwner_[static_cast<size_t>(channel)] = 0;
    }
    channelOf_.erase(voice);
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Locked lock(device_);
    channels_[static_cast<size_t>(channel)].paused = paused;
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Locked lock(device_);
    channels_[static_cast<size_t>(channel)].volume = VolumeOf(volume);
}

bool SdlAudioDevice::IsSounding(Voice voice) const {
    const int channel = ChannelOf(voice);
    if (channel < 0) return false;
    Locked lock(device_);
    return channels_[static_cast<size_t>(channel)].sound != nullptr;
}

std::unique_ptr<AudioDevice> OpenDesktopAudioDevice(int channels) {
    std::string error;
    if (auto device = SdlAudioDevice::Open(channels, error)) {
        Log::Info("audio: playing through " + std::string(device->name()));
        return device;
    }
    Log::Warning("audio: no sound device (" + error + "); playing silently");
    return std::make_unique<NullAudioDevice>();
}

} // namespace ps
