#pragma once
// Plays clips from a scene object. Volume, mute, spatial blend and position may change while
// playing; the audio system carries them over each frame. Pitch and loop are taken when a
// sound starts (the desktop mixer cannot change them mid-sound).
//
// Sources play on real time: setting the game's time scale to 0 does not stop them, only
// Pause() (or Stop()) does. Disabling or destroying the source stops its sounds.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Component.h"

namespace ps {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;        // playback rate; also shortens or lengthens the clip
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0.0f; // 0: heard the same everywhere; 1: fades with distance from the listener
    float minDistance = 1.0f;  // full volume up to here
    float maxDistance = 500.0f; // no further fading past here
    bool playOnAwake = false;  // start `clip` each time the source becomes active

    static void Describe(TypeBuilder<AudioSource>& b);

    // Plays `clip` from the start (restarting it if it was playing or paused).
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds everything this source plays; UnPause() carries on from the same place.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever is playing, at `volumeScale` times the source volume.
    // Loop and Stop of the main clip do not affect it; Stop() of the source does.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    // Something of this source is audible (not paused, not ended).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the main clip (0 when stopped or ended).
    float time() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class AudioSystem;
    AudioSystem* System() const;

    uint64_t mainVoice_ = 0; // audio system voice id
    bool paused_ = false;
};

} // namespace ps
