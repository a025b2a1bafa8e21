#pragma once
// Lets go of an audio device on a thread of its own. SDL closes its output only after the audio
// thread has played out two more buffers (about 50 ms at 1024 samples), which a program on its
// way out need not sit through: handed over here, that wait runs beside the program's last
// work (the final screenshot, the save, the teardown) instead of after it.
#include <memory>
#include <thread>

#include "engine/audio/AudioDevice.h"

namespace ps {

class AudioCloser {
public:
    AudioCloser() = default;
    ~AudioCloser(); // waits
    // Starts closing `device` (nothing to do for a null one), after any device given before.
    void Close(std::unique_ptr<AudioDevice> device);
    AudioCloser(const AudioCloser&) = delete;
    AudioCloser& operator=(const AudioCloser&) = delete;

    // Returns once the device is closed. Must return before SDL's video or SDL itself is shut
    // down: the close touches SDL's subsystem counts.
    void Wait();

private:
    std::thread thread_;
};

} // namespace ps
