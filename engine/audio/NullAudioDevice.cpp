/*
 * Stands in for a real output by writing a record per voice and keeping a set of those still on.
 * Time moves only through Advance(), and voices end only through Stop(), not by reaching their
 * length.
 */
#include "engine/audio/NullAudioDevice.h"

namespace ps {

AudioDevice::Voice NullAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip,
                                          const VoiceSettings& settings) {
    if (!clip) return 0;
    PlayedSound rec;
    rec.voice = next_++;
    rec.clip = clip->name();
    rec.volume = settings.volume;
    rec.currentVolume = settings.volume;
    rec.pitch = settings.pitch;
    rec.loop = settings.loop;
    rec.start = now_;
    // A 3 s clip at pitch 2 is recorded as 1.5 s.
    rec.length = settings.pitch > 0.0f ? clip->length() / settings.pitch : clip->length();
    played_.push_back(rec);
    // The dropped record may belong to a voice that is still on, which is why callers of Find()
    // check for null.
    if (played_.size() > kMaxRecords) played_.pop_front();
    active_.insert(rec.voice);
    return rec.voice;
}

PlayedSound* NullAudioDevice::Find(Voice voice) {
    // Recent voices are the ones asked about; search from the back.
    for (auto it = played_.rbegin(); it != played_.rend(); ++it) {
        if (it->voice == voice) return &*it;
    }
    return nullptr;
}

void NullAudioDevice::Stop(Voice voice) {
    // Unknown or already stopped voices are ignored, so the first stop time stands.
    if (active_.erase(voice) == 0) return;
    if (PlayedSound* rec = Find(voice)) rec->stopped = now_;
}

void NullAudioDevice::SetPaused(Voice voice, bool paused) {
    if (!active_.count(voice)) return;
    if (PlayedSound* rec = Find(voice)) rec->paused = paused;
}

void NullAudioDevice::SetVolume(Voice voice, float volume) {
    if (!active_.count(voice)) return;
    if (PlayedSound* rec = Find(voice)) rec->currentVolume = volume;
}

} // namespace ps
