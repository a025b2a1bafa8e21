#include "engine/audio/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"

namespace ps {

namespace {

bool g_open = false; // SDL_mixer has one global output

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
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("mixer: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    Mix_QuerySpec(&device->rate_, &device->format_, &device->outputChannels_);
    int allocated = Mix_AllocateChannels(std::max(channels, 1));
    device->channelOwner_.assign(static_cast<size_t>(allocated), 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    device->name_ = std::string("sdl:") + (driver ? driver : "?");
    g_open = true;
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& c : converted_) Mix_FreeChunk(c->chunk);
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitch is done by resampling from a shifted rate: cached per clip and pitch step.
    const int pitchKey = static_cast<int>(std::lround(pitch * 100.0f));
    for (auto& c : converted_) {
        if (c->key == clip.get() && c->pitchKey == pitchKey && c->clip.lock() == clip) return c->chunk;
    }
    DropUnusedChunks();
    const auto& samples = clip->samples();
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->frequency() * pitchKey / 100.0)));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), sourceRate, format_,
                          static_cast<Uint8>(outputChannels_), rate_) < 0) {
        Log::Error("audio: cannot convert " + clip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    auto conv = std::make_unique<Converted>();
    conv->clip = clip;
    conv->key = clip.get();
    conv->pitchKey = pitchKey;
    cvt.len = static_cast<int>(samples.size() * sizeof(int16_t));
    conv->pcm.resize(static_cast<size_t>(cvt.len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(conv->pcm.data(), samples.data(), static_cast<size_t>(cvt.len));
    if (cvt.needed) {
        cvt.buf = conv->pcm.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("audio: cannot convert " + clip->name() + ": " + SDL_GetError());
            return nullptr;
        }
        conv->pcm.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
        conv->pcm.resize(static_cast<size_t>(cvt.len));
    }
    conv->chunk = Mix_QuickLoad_RAW(conv->pcm.data(), static_cast<Uint32>(conv->pcm.size()));
    if (!conv->chunk) {
        Log::Error("audio: mixer refused " + clip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    converted_.push_back(std::move(conv));
    return converted_.back()->chunk;
}

void SdlAudioDevice::DropUnusedChunks() {
    // A clip that no one holds any more cannot be on a channel: its voices were stopped first.
    for (auto it = converted_.begin(); it != converted_.end();) {
        if ((*it)->clip.expired()) {
            Mix_FreeChunk((*it)->chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlAudioDevice::ChannelOf(Voice voice) const {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end()) return -1;
    // A channel the mixer has handed to a newer voice no longer belongs to this one.
    return channelOwner_[static_cast<size_t>(it->second)] == voice ? it->second : -1;
}

AudioDevice::Voice SdlAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (!clip || clip->frames() == 0) return 0;
    Mix_Chunk* chunk = ChunkFor(clip, settings.pitch > 0.0f ? settings.pitch : 1.0f);
    if (!chunk) return 0;
    const int volume = static_cast<int>(std::lround(std::clamp(settings.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    // Pick the channel here and set its volume before it starts, so the first samples are
    // already at the voice's volume. A channel whose sound has ended is free again.
    int channel = -1;
    for (size_t c = 0; c < channelOwner_.size(); ++c) {
        if (channelOwner_[c] == 0 || Mix_Playing(static_cast<int>(c)) == 0) {
            channel = static_cast<int>(c);
            break;
        }
    }
    if (channel < 0) return 0;
    Mix_Volume(channel, volume);
    if (Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0) < 0) return 0;
    const Voice voice = next_++;
    if (Voice old = channelOwner_[static_cast<size_t>(channel)]) channelOf_.erase(old);
    channelOwner_[static_cast<size_t>(channel)] = voice;
    channelOf_[voice] = channel;
    return voice;
}

void SdlAudioDevice::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwner_[static_cast<size_t>(channel)] = 0;
    }
    channelOf_.erase(voice);
}

void SdlAudioDevice::SetPaused(Voice voice, bool paused) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioDevice::IsSounding(Voice voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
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
