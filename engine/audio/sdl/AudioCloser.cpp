/*
 * Runs one close at a time: the earlier thread is joined first, since assigning over a joinable
 * std::thread ends the program.
 */
#include "engine/audio/sdl/AudioCloser.h"

namespace ps {

void AudioCloser::Close(std::unique_ptr<AudioDevice> device) {
    if (!device || device->isNull()) return;
    Wait();
    thread_ = std::thread([d = std::move(device)]() mutable { d.reset(); });
}

AudioCloser::~AudioCloser() { Wait(); }

void AudioCloser::Wait() {
    if (thread_.joinable()) thread_.join();
}

} // namespace ps
