/*
 * Decodes a WAV file held in memory into a 16-bit clip. It walks the chunks until it meets the
 * sample data, then checks the format as a whole, and only then converts. The data stays a view
 * into the caller's bytes until the samples are copied out. Every failure is logged with the
 * clip's name and gives nullptr.
 */
#include "engine/audio/WavReader.h"

#include <cstdint>
#include <vector>

#include "engine/core/Log.h"

namespace ps {

namespace {

// Low byte first: 0x44 0xAC reads as 0xAC44, or 44100. The casts to uint8_t stop bytes above 127
// from being sign-extended. The caller must make sure the bytes exist.
uint16_t U16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

uint32_t U32(std::string_view b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | (static_cast<uint32_t>(U16(b, at + 2)) << 16);
}

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
};

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagExtensible = 0xFFFE;

std::shared_ptr<AudioClip> Fail(const std::string& name, const std::string& why) {
    Log::Error("audio clip " + name + ": " + why);
    return nullptr;
}

} // namespace

std::shared_ptr<AudioClip> DecodeWav(std::string_view bytes, const std::string& name) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return Fail(name, "not a RIFF/WAVE file");
    }
    Format fmt;
    bool haveFormat = false;
    std::string_view data;
    bool haveData = false;
    size_t at = 12;
    // A chunk needs its 8 header bytes, a four-letter id and a size; fewer leftover bytes end the
    // walk.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        // Sizes come from the file, so they are compared with the bytes left before being used to
        // read or step.
        uint64_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        uint64_t left = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || size > left) return Fail(name, "broken format chunk");
            fmt.tag = U16(bytes, body);
            fmt.channels = U16(bytes, body + 2);
            fmt.rate = U32(bytes, body + 4);
            fmt.blockAlign = U16(bytes, body + 12);
            fmt.bits = U16(bytes, body + 14);
            // The extensible tag only says that the real one is further in, at byte 24 of the
            // body, hence the minimum of 26 bytes.
            if (fmt.tag == kTagExtensible) {
                // The sub-format GUID starts with the plain format tag.
                if (size < 26) return Fail(name, "broken extensible format chunk");
                fmt.tag = U16(bytes, body + 24);
            }
            haveFormat = true;
        } else if (id == "data") {
            // A file cut short keeps the whole frames it still has.
            if (size > left) {
                Log::Warning("audio clip " + name + ": data chunk is cut short; playing what is there");
                size = left;
            }
            data = bytes.substr(body, static_cast<size_t>(size));
            haveData = true;
            // The walk ends here, so a format chunk placed after the data is not found and the
            // file is refused below.
            break;
        }
        if (size > left) break; // an unknown trailing chunk that runs past the end
        // A 5-byte chunk with its body at 20 is followed by a pad byte, so the next header is at
        // 26.
        at = body + static_cast<size_t>(size) + (size & 1); // chunks are padded to even sizes
    }
    if (!haveFormat) return Fail(name, "no format chunk");
    if (!haveData) return Fail(name, "no data chunk");
    if (fmt.tag != kTagPcm) return Fail(name, "format " + std::to_string(fmt.tag) + " is not plain PCM");
    if (fmt.channels < 1 || fmt.channels > 2) {
        return Fail(name, std::to_string(fmt.channels) + " channels (only mono and stereo play)");
    }
    if (fmt.bits != 8 && fmt.bits != 16) return Fail(name, std::to_string(fmt.bits) + "-bit samples (8 or 16 play)");
    if (fmt.rate < 1 || fmt.rate > 384000) return Fail(name, "sample rate " + std::to_string(fmt.rate) + " Hz");
    const size_t bytesPerSample = fmt.bits / 8;
    // Stereo 16-bit must give 2 * 2 = 4. As channels and sample size are known to be non-zero
    // here, a match also rules out dividing by zero below.
    if (fmt.blockAlign != fmt.channels * bytesPerSample) return Fail(name, "block size does not match the format");

    // Rounds down, dropping a partial last frame: 10 bytes at 4 per frame give 2 frames.
    const size_t frames = data.size() / fmt.blockAlign;
    if (frames == 0) return Fail(name, "no samples");
    std::vector<int16_t> samples(frames * fmt.channels);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Both widths end up on the 16-bit scale: byte 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        if (bytesPerSample == 1) {
            // 8-bit WAV is unsigned with 128 as silence.
            samples[i] = static_cast<int16_t>((static_cast<int>(static_cast<uint8_t>(data[i])) - 128) * 256);
        } else {
            samples[i] = static_cast<int16_t>(U16(data, i * 2));
        }
    }
    return std::make_shared<AudioClip>(name, std::move(samples), fmt.channels, static_cast<int>(fmt.rate));
}

} // namespace ps
