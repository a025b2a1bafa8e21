#include "engine/window/PngWriter.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include <zlib.h>

#include "engine/core/Log.h"

namespace ps {

namespace {

void Put32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(v >> (24 - 8 * i));
}

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// One chunk: length, type, data, CRC of type and data.
bool Chunk(FILE* f, const char type[4], const uint8_t* data, size_t size) {
    uint8_t head[8], tail[4];
    Put32(head, uint32_t(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size) crc = crc32(crc, data, uInt(size));
    Put32(tail, uint32_t(crc));
    return std::fwrite(head, 1, 8, f) == 8 && (!size || std::fwrite(data, 1, size, f) == size) &&
           std::fwrite(tail, 1, 4, f) == 4;
}

} // namespace

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        Log::Error("no picture to write to " + path);
        return false;
    }
    return WritePngRows(path, rgba.data(), std::ptrdiff_t(width) * 4, width, height, false);
}

bool WritePngRows(const std::string& path, const uint8_t* top, std::ptrdiff_t step, int width, int height,
                  bool opaque) {
    if (!top || width <= 0 || height <= 0) {
        Log::Error("no picture to write to " + path);
        return false;
    }
    // Screenshots are written while a session waits. Rows go to deflate one by one, unfiltered
    // (on a rendered frame the filters won deflate's fastest level almost nothing here), and the
    // compressed stream goes out in IDAT chunks of a fixed buffer: no copy of the whole picture
    // is made and only a few hundred kilobytes are touched besides the pixels.
    const int channels = opaque ? 3 : 4;
    const size_t rowBytes = size_t(width) * size_t(channels);
    File f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f) {
        Log::Error("cannot write " + path);
        return false;
    }
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t header[13];
    Put32(header, uint32_t(width));
    Put32(header + 4, uint32_t(height));
    // 8 bits, RGB or RGBA, deflate, adaptive filters, no interlace
    header[8] = 8, header[9] = opaque ? 2 : 6, header[10] = header[11] = header[12] = 0;
    bool ok = std::fwrite(signature, 1, 8, f.get()) == 8 && Chunk(f.get(), "IHDR", header, sizeof header);

    z_stream z{};
    if (ok && deflateInit(&z, Z_BEST_SPEED) != Z_OK) {
        Log::Error("cannot compress the picture for " + path);
        return false;
    }
    std::vector<uint8_t> out(size_t(1) << 18), row(1 + rowBytes);
    row[0] = 0; // filter: none
    auto pump = [&](int flush) {
        // Feeds what is in z.next_in; writes every full buffer (and the rest when finishing).
        int rc = Z_OK;
        do {
            rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR) return false;
            const size_t produced = out.size() - z.avail_out;
            if (z.avail_out == 0 || (flush == Z_FINISH && produced)) {
                if (!Chunk(f.get(), "IDAT", out.data(), produced)) return false;
                z.next_out = out.data();
                z.avail_out = uInt(out.size());
            }
        } while (z.avail_in > 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        return true;
    };
    z.next_out = out.data();
    z.avail_out = uInt(out.size());
    for (int y = 0; ok && y < height; ++y) {
        const uint8_t* src = top + std::ptrdiff_t(y) * step;
        if (opaque) {
            uint8_t* o = row.data() + 1;
            for (int x = 0; x < width; ++x, src += 4, o += 3) o[0] = src[0], o[1] = src[1], o[2] = src[2];
        } else {
            std::memcpy(row.data() + 1, src, rowBytes);
        }
        z.next_in = row.data();
        z.avail_in = uInt(row.size());
        ok = pump(y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
    }
    deflateEnd(&z);
    ok = ok && Chunk(f.get(), "IEND", nullptr, 0) && std::fflush(f.get()) == 0;
    if (!ok) {
        Log::Error("cannot write " + path);
        return false;
    }
    Log::Info("wrote " + path);
    return true;
}

} // namespace ps
