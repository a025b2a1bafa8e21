/*
 * Plays one of three clips through a single AudioSource; the public play methods all go through
 * Play, which finds the source if needed, sets the clip and starts it.
 */
#include "game/ui/AudioEffect.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ps::game {

void AudioEffect::OnFirstActivate() { audioSource = owner()->GetComponent<AudioSource>(); }

void AudioEffect::playM4Sound() { Play(clipM4); }
void AudioEffect::playItemSound() { Play(clipItem); }
void AudioEffect::playNextLevel() { Play(nextLevel); }

void AudioEffect::Play(const std::shared_ptr<AudioClip>& clip) {
    // A caller may come before this behaviour's first activation.
    if (!audioSource) audioSource = owner()->GetComponent<AudioSource>();
    AudioSource* source = audioSource.Get();
    // With no AudioSource on the owner the request is logged and dropped; the next call searches
    // again.
    if (!source) {
        Log::Error("AudioEffect: " + owner()->name() + " 没有音源");
        return;
    }
    source->clip = clip;
    source->Play();
}

void AudioEffect::Describe(TypeBuilder<AudioEffect>& b) {
    b.Field("clipM4", &AudioEffect::clipM4).Field("clipItem", &AudioEffect::clipItem).Field("nextLevel", &AudioEffect::nextLevel);
}

} // namespace ps::game
