#pragma once
// Reads RIFF/WAVE files holding 8- or 16-bit PCM, mono or stereo. Anything else (compressed
// formats, float, 24-bit, broken headers) is refused with a logged error, never guessed at.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace ps {

// `name` names the clip and the error lines. nullptr when the bytes are not a usable WAV.
std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, const std::string& name);

} // namespace ps
