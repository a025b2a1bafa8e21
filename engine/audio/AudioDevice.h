#pragma once
// Where voices are heard. The audio system decides what plays, for how long and what gets
// dropped; a device only starts, changes and stops voices. Backends: NullAudioDevice
// (headless, records what played) and the SDL2 output device with its own mixer in engine/audio/sdl/.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace ps {

struct VoiceSettings {
    float volume = 1.0f; // final gain 0..1 (source, one-shot scale, mute and listener applied)
    float pitch = 1.0f;  // playback rate
    bool loop = false;
};

class AudioDevice {
public:
    using Voice = uint64_t; // 0 is "no voice"

    virtual ~AudioDevice() = default;
    virtual std::string_view name() const = 0;
    // A device with no output: time is only kept, nothing is heard.
    virtual bool isNull() const { return false; }
    // 0 when the voice could not start (no free channel, a clip the device cannot take).
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Real seconds that passed; called once a frame by the audio system.
    virtual void Advance(double /*seconds*/) {}
};

} // namespace ps
