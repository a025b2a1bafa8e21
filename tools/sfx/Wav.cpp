/*
 * Builds the complete file in memory, a 44-byte header followed by the samples, then writes it
 * under a temporary name and renames it into place.
 */
#include "tools/sfx/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace ps::sfx {

namespace {

// Shifting out the low byte first gives the little-endian order WAV needs on any host: 0x1234
// becomes 34 12.
void Put16(std::string& b, uint32_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>((v >> 8) & 0xff);
}

void Put32(std::string& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

} // namespace

bool WriteWav(const std::string& file, const Mix& mix, int rate, std::string& error) {
    const auto bytes = static_cast<uint32_t>(mix.Size() * 2);
    std::string b;
    b.reserve(44 + bytes);
    b += "RIFF";
    // The RIFF size leaves out its own first eight bytes, hence 36 and not 44.
    Put32(b, 36 + bytes);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, static_cast<uint32_t>(rate));
    Put32(b, static_cast<uint32_t>(rate) * 2);
    Put16(b, 2);
    Put16(b, 16);
    b += "data";
    Put32(b, bytes);
    for (float s : mix.samples) {
        // Clamping first keeps the value inside int16_t; 1.0 becomes 32767 and -1.0 becomes
        // -32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put16(b, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))));
    }
    // Write to a temporary name first so an interrupted run never leaves a cut-off asset.
    std::string temp = file + ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows may refuse on an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
        out.write(b.data(), static_cast<std::streamsize>(b.size()));
        if (!out) {
            error = "failed writing " + temp;
            return false;
        }
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + temp + " to " + file;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace ps::sfx
