#pragma once
// Clips by resource path: "Sounds/Mp5Fire" reads <assets>/resources/Sounds/Mp5Fire.wav once
// and shares the clip after that.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace ps {

// nullptr when there is no such file (quietly: the caller reports what it wanted), or with a
// logged error when the file is not a usable WAV or the path leaves the resources folder.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& resourcePath);

// Forgets every cached clip (clips still held elsewhere live on).
void ClearAudioClipCache();

} // namespace ps
