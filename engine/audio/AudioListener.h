#pragma once
// The ears of the scene: where positional sources are heard from, and the master volume
// that scales every sound (static, like the one global mixer it stands for).
#include "engine/core/Component.h"

namespace ps {

class AudioListener : public Component {
public:
    // Master volume 0..1 over every source.
    static float volume();
    static void SetVolume(float volume);

    // The listener positional sources are heard from: the one most recently activated.
    static AudioListener* Current();

    ~AudioListener() override;
    void OnActivate() override;
    void OnDeactivate() override;
};

} // namespace ps
