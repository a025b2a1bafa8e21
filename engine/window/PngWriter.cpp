#include "engine/window/PngWriter.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <zlib.h>

#include "engine/core/Log.h"

namespace ps {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// One chunk: length, type, data, CRC of type and data.
void Chunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    Put32(out, uint32_t(size));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

} // namespace

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        Log::Error("no picture to write to " + path);
        return false;
    }
    // Screenshots are written while a session waits: every row takes the "up" filter (a rendered
    // frame changes little from one row to the next) and deflate runs at its fastest level, a
    // fraction of a general-purpose writer's time for a file about as small.
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> raw(size_t(height) * (stride + 1));
    for (int y = 0; y < height; ++y) {
        uint8_t* row = &raw[size_t(y) * (stride + 1)];
        const uint8_t* cur = &rgba[size_t(y) * stride];
        if (y == 0) {
            row[0] = 0;
            std::memcpy(row + 1, cur, stride);
            continue;
        }
        const uint8_t* up = cur - stride;
        row[0] = 2;
        for (size_t i = 0; i < stride; ++i) row[1 + i] = uint8_t(cur[i] - up[i]);
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK) {
        Log::Error("cannot compress the picture for " + path);
        return false;
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    png.reserve(png.size() + packedSize + 64);
    std::vector<uint8_t> header;
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", header.data(), header.size());
    Chunk(png, "IDAT", packed.data(), packedSize);
    Chunk(png, "IEND", nullptr, 0);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f || std::fwrite(png.data(), 1, png.size(), f.get()) != png.size() || std::fflush(f.get()) != 0) {
        Log::Error("cannot write " + path);
        return false;
    }
    Log::Info("wrote " + path);
    return true;
}

} // namespace ps
