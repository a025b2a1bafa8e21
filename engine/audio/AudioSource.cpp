/*
 * Turns play, pause and stop requests on a component into calls on the world's audio system, which
 * owns the actual voices. The source itself keeps just the id of its main voice and a paused flag;
 * one-shots are known to the system alone and are reached through the source's identity. Without
 * an owner or an audio system, requests start no sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps {

void AudioSource::Describe(TypeBuilder<AudioSource>& b) {
    b.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

AudioSystem* AudioSource::System() const {
    if (!owner()) return nullptr;
    AudioSystem* s = world().GetSystem<AudioSystem>();
    if (!s) {
        // The flag is shared by all sources, so a world without audio logs this once rather than
        // on every request.
        static bool warned = false;
        if (!warned) Log::Warning("audio: no audio system in the world; sources stay silent");
        warned = true;
    }
    return s;
}

void AudioSource::Play() {
    AudioSystem* s = System();
    if (!s) return;
    if (mainVoice_) s->StopVoice(mainVoice_);
    // Cleared before the checks below, so a Play() that fails on them leaves no old id behind; the
    // previous sound has been stopped by then all the same.
    mainVoice_ = 0;
    if (paused_) {
        // Playing anew also lets go of the one-shots held by the pause.
        s->StopSource(*this);
        paused_ = false;
    }
    if (!clip) {
        Log::Warning("audio: " + (owner() ? owner()->name() : std::string("source")) + " has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: cannot play " + clip->name() + " on an inactive source");
        return;
    }
    // A refused start returns 0, which is also the "no main voice" value.
    mainVoice_ = s->StartVoice(*this, clip, 1.0f, false);
}

void AudioSource::Stop() {
    // The source's own state is reset first, so it ends up stopped even when no system can be
    // reached.
    paused_ = false;
    mainVoice_ = 0;
    if (AudioSystem* s = System()) s->StopSource(*this);
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (AudioSystem* s = System()) s->PauseSource(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (AudioSystem* s = System()) s->PauseSource(*this, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("audio: PlayOneShot without a clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: cannot play " + oneShot->name() + " on an inactive source");
        return;
    }
    // The voice id is dropped: a one-shot can't be stopped singly from here, only along with the
    // whole source.
    if (AudioSystem* s = System()) s->StartVoice(*this, oneShot, volumeScale, true);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    // Asks the world directly instead of through System(), so polling this never logs the
    // missing-system warning.
    AudioSystem* s = owner() ? world().GetSystem<AudioSystem>() : nullptr;
    return s && s->SourcePlaying(*this);
}

float AudioSource::time() const {
    AudioSystem* s = owner() ? world().GetSystem<AudioSystem>() : nullptr;
    // mainVoice_ is not reset when a clip runs out. The old id is harmless, because ids are not
    // reused and the system answers 0 for one it no longer holds.
    return s && mainVoice_ ? static_cast<float>(s->VoicePosition(mainVoice_)) : 0.0f;
}

void AudioSource::OnActivate() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

} // namespace ps
