#pragma once
// Builds WAV files in memory, right or deliberately wrong, for the reader and loader tests.
#include <cstdint>
#include <string>

namespace ps::test {

struct WavLayout {
    uint16_t tag = 1; // PCM
    uint16_t channels = 1;
    uint32_t rate = 8000;
    uint16_t bits = 16;
    int blockAlign = -1;   // -1: the right value
    std::string data;      // raw sample bytes
    int dataSizeField = -1; // -1: the real size
    bool withFormat = true;
    bool withData = true;
    std::string extraChunk; // a chunk (id + body) placed before the format chunk, e.g. odd-sized "LIST"
};

inline void Put16(std::string& b, uint32_t v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>((v >> 8) & 0xff);
}

inline void Put32(std::string& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}

inline std::string Samples16(std::initializer_list<int16_t> values) {
    std::string out;
    for (int16_t v : values) Put16(out, static_cast<uint16_t>(v));
    return out;
}

inline std::string MakeWav(const WavLayout& s) {
    std::string body = "WAVE";
    if (!s.extraChunk.empty()) {
        std::string id = s.extraChunk.substr(0, 4);
        std::string payload = s.extraChunk.substr(4);
        body += id;
        Put32(body, static_cast<uint32_t>(payload.size()));
        body += payload;
        if (payload.size() % 2) body += '\0';
    }
    if (s.withFormat) {
        body += "fmt ";
        Put32(body, 16);
        Put16(body, s.tag);
        Put16(body, s.channels);
        Put32(body, s.rate);
        uint16_t align = s.blockAlign >= 0 ? static_cast<uint16_t>(s.blockAlign)
                                           : static_cast<uint16_t>(s.channels * s.bits / 8);
        Put32(body, s.rate * align);
        Put16(body, align);
        Put16(body, s.bits);
    }
    if (s.withData) {
        body += "data";
        Put32(body, s.dataSizeField >= 0 ? static_cast<uint32_t>(s.dataSizeField) : static_cast<uint32_t>(s.data.size()));
        body += s.data;
    }
    std::string out = "RIFF";
    Put32(out, static_cast<uint32_t>(body.size()));
    return out + body;
}

} // namespace ps::test
