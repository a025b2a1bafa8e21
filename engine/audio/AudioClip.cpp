/*
 * Builds clips from raw 16-bit samples: the factory checks channels, rate and whole frames, then
 * moves the samples into the constructor, which derives the length but rejects nothing itself.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace ps {

// Samples are divided by channels first, so the length counts frames: 44100 stereo samples at
// 44100 Hz are 22050 frames, or 0.5 s. A zero rate or channel count gives length 0 instead of a
// division by zero.
AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency),
      length_(frequency > 0 && channels > 0
                  ? static_cast<float>(static_cast<double>(samples_.size() / static_cast<size_t>(channels)) /
                                       frequency)
                  : 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<int16_t> samples, int channels,
                                              int frequency) {
    if (channels < 1 || channels > 2) {
        Log::Error("audio clip " + name + ": " + std::to_string(channels) + " channels (only mono and stereo play)");
        return nullptr;
    }
    if (frequency < 1 || frequency > 384000) {
        Log::Error("audio clip " + name + ": sample rate " + std::to_string(frequency) + " Hz is out of range");
        return nullptr;
    }
    if (samples.size() % static_cast<size_t>(channels) != 0) {
        Log::Error("audio clip " + name + ": samples do not make whole frames");
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

} // namespace ps
