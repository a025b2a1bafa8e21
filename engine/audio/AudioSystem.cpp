/*
 * Owns the list of playing voices and mirrors it onto the device. Each frame the early update
 * moves the clock and retires finished voices, and the late update sends the volumes that changed.
 * The system, not the device, decides when a sound is over, by comparing its own position with the
 * clip length. Every removal goes through the device first, so a voice doesn't stay on there after
 * its entry is gone.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device, int maxVoices)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()),
      maxVoices_(maxVoices < 1 ? 1 : maxVoices) {}

AudioSystem::~AudioSystem() { StopAll(); }

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // Device voice ids mean something only to the device that issued them, so the list must be
    // emptied before the swap.
    StopAll();
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

std::unique_ptr<AudioDevice> AudioSystem::ReleaseDevice() {
    // Has to come before the move below, since stopping voices goes through device_.
    StopAll();
    std::unique_ptr<AudioDevice> old = std::move(device_);
    // device_ is never left null; the other methods use it unchecked.
    device_ = std::make_unique<NullAudioDevice>();
    return old;
}

void AudioSystem::StopAll() {
    for (const Voice& v : voices_) device_->Stop(v.deviceVoice);
    voices_.clear();
}

// Gain is volume times one-shot scale times master volume, then distance. A scale above 1 can lift
// a quiet source, but the result is capped: volume 0.5 at scale 3 gives 1.5, sent as 1.
float AudioSystem::VolumeFor(const AudioSource& source, float volumeScale) const {
    if (source.mute) return 0.0f;
    float gain = std::clamp(source.volume, 0.0f, 1.0f) * std::max(volumeScale, 0.0f) * AudioListener::volume();
    float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend > 0.0f) {
        if (AudioListener* listener = AudioListener::Current(); listener && listener->owner() && source.owner()) {
            // Inverse-distance fall-off, flat inside minDistance and past maxDistance.
            float d = glm::length(source.owner()->transform().position() - listener->owner()->transform().position());
            // The floor of 0.01 keeps the division below defined when both distances are 0, and
            // raising maxD to at least minD keeps the clamp range valid.
            float minD = std::max(source.minDistance, 0.01f);
            float maxD = std::max(source.maxDistance, minD);
            float attenuation = minD / std::clamp(d, minD, maxD);
            // Mixes the flat and the distance-faded gain. With minDistance 1 and a listener 4
            // units away, attenuation is 0.25; at blend 1 the gain is multiplied by 0.25, at blend
            // 0.5 by 0.5 + 0.125 = 0.625.
            gain *= (1.0f - blend) + blend * attenuation;
        }
    }
    return std::clamp(gain, 0.0f, 1.0f);
}

bool AudioSystem::MakeRoom(const std::string& clipName) {
    // A loop, because SetMaxVoices() may have lowered the limit under the current count: with 32
    // non-looping voices and a new limit of 8, 25 are cut, leaving a place for the new one.
    while (static_cast<int>(voices_.size()) >= maxVoices_) {
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loop; });
        if (oldest == voices_.end()) {
            Log::Warning("audio: " + std::to_string(voices_.size()) + " looping sounds fill every voice; " + clipName +
                         " is not played");
            return false;
        }
        Remove(static_cast<size_t>(oldest - voices_.begin()));
    }
    return true;
}

uint64_t AudioSystem::StartVoice(AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                                 bool oneShot) {
    if (!clip) return 0;
    // An empty clip has length 0, which would make the loop wrap in EarlyUpdate() take a remainder
    // by zero.
    if (clip->frames() == 0) return 0;
    if (!MakeRoom(clip->name())) return 0;
    Voice v;
    v.id = nextId_++;
    v.source = &source;
    v.raw = &source;
    v.clip = clip;
    v.volumeScale = volumeScale;
    // Zero and negative rates become 1, so a position always moves forward and a non-looping voice
    // reaches its end.
    v.pitch = source.pitch > 0.0f ? source.pitch : 1.0f;
    v.loop = !oneShot && source.loop;
    // Remembered as already sent, so LateUpdate() contacts the device only once the volume
    // differs.
    v.sentVolume = VolumeFor(source, volumeScale);
    VoiceSettings settings{v.sentVolume, v.pitch, v.loop};
    v.deviceVoice = device_->Start(clip, settings);
    if (!v.deviceVoice) {
        Log::Warning("audio: the " + std::string(device_->name()) + " device could not start " + clip->name());
        return 0;
    }
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::Remove(size_t index) {
    device_->Stop(voices_[index].deviceVoice);
    // Erasing keeps the rest in start order, which MakeRoom() relies on to find the oldest;
    // swapping with the last entry would break that.
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioSystem::StopVoice(uint64_t id) {
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].id == id) return Remove(i);
    }
}

void AudioSystem::StopSource(const AudioSource& source) {
    // Runs backwards because Remove() shifts the later entries down; those have been visited
    // already.
    for (size_t i = voices_.size(); i-- > 0;) {
        if (voices_[i].raw == &source) Remove(i);
    }
}

void AudioSystem::PauseSource(const AudioSource& source, bool paused) {
    for (Voice& v : voices_) {
        if (v.raw != &source || v.paused == paused) continue;
        v.paused = paused;
        device_->SetPaused(v.deviceVoice, paused);
    }
}

bool AudioSystem::SourcePlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.raw == &source && !v.paused; });
}

double AudioSystem::VoicePosition(uint64_t id) const {
    for (const Voice& v : voices_) {
        if (v.id == id) return v.position;
    }
    return 0.0;
}

void AudioSystem::EarlyUpdate() {
    // Real time: a paused game (time scale 0) still hears its music and menu sounds.
    const double dt = world_ ? world_->time().unscaledDeltaTime : 0.0;
    // The device clock moves before any voice is ended, so stops made below are stamped with this
    // frame's time.
    device_->Advance(dt);
    for (size_t i = voices_.size(); i-- > 0;) {
        Voice& v = voices_[i];
        if (!v.source) { // its source is gone without stopping it
            Remove(i);
            continue;
        }
        if (v.paused) continue;
        // Position is in clip seconds, not real ones: at pitch 2 a 3 s clip ends after 1.5 s.
        v.position += dt * v.pitch;
        const double length = v.clip->length();
        if (v.position < length) continue;
        if (v.loop) {
            // The remainder keeps the overshoot and copes with a frame longer than the clip: with
            // length 2, position 2.5 becomes 0.5 and 5 becomes 1.
            v.position = std::fmod(v.position, length);
        } else {
            Remove(i);
        }
    }
}

void AudioSystem::LateUpdate() {
    for (Voice& v : voices_) {
        AudioSource* source = v.source.Get();
        if (!source) continue;
        // Recomputed for every voice with a live source, since the listener or the master volume
        // may have changed even if the source did not.
        float volume = VolumeFor(*source, v.volumeScale);
        if (volume != v.sentVolume) {
            v.sentVolume = volume;
            device_->SetVolume(v.deviceVoice, volume);
        }
    }
}

} // namespace ps
