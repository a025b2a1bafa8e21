#pragma once
// Plays the level's three fixed clips on the audio source of its own scene object (named "AudioEffect"
// in the level scenes), each cutting off whatever that source was playing. Pickups call playItemSound,
// the endless spawner playNextLevel on a level-up.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps::game {

class AudioEffect : public Behaviour {
public:
    static void Describe(TypeBuilder<AudioEffect>& b);

    // Set in the scene.
    std::shared_ptr<AudioClip> clipM4;
    std::shared_ptr<AudioClip> clipItem;
    std::shared_ptr<AudioClip> nextLevel;
    Ref<AudioSource> audioSource; // found on first activation

    void OnFirstActivate() override;

    void playM4Sound();
    void playItemSound();
    void playNextLevel();

private:
    void Play(const std::shared_ptr<AudioClip>& clip);
};

} // namespace ps::game
