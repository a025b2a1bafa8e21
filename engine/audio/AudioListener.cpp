/*
 * Keeps the master volume and a stack of active listeners, whose last entry is the current one;
 * when it goes, the one activated before it takes over.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace ps {

namespace {

float g_volume = 1.0f;

std::vector<AudioListener*>& Active() {
    static std::vector<AudioListener*> active;
    return active;
}

} // namespace

float AudioListener::volume() { return g_volume; }

void AudioListener::SetVolume(float volume) { g_volume = std::clamp(volume, 0.0f, 1.0f); }

AudioListener* AudioListener::Current() { return Active().empty() ? nullptr : Active().back(); }

// Leaves no dangling pointer in the list; removal does nothing if the listener is already out.
AudioListener::~AudioListener() { OnDeactivate(); }

void AudioListener::OnActivate() {
    auto& a = Active();
    // Removing first keeps each listener in the list once, even when activated twice.
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
    a.push_back(this);
}

void AudioListener::OnDeactivate() {
    auto& a = Active();
    a.erase(std::remove(a.begin(), a.end(), this), a.end());
}

} // namespace ps
