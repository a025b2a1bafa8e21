#pragma once
// 16-bit PCM mono WAV output.
#include "tools/sfx/Mix.h"

#include <string>

namespace ps::sfx {

bool WriteWav(const std::string& file, const Mix& mix, int rate, std::string& error);

} // namespace ps::sfx
