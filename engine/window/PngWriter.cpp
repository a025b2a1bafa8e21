#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/window/PngWriter.h"

namespace ps {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) {
        Log::Error("no picture to write to " + path);
        return false;
    }
    // Screenshots are written while a session waits: the fastest deflate level and no per-row
    // filter search (a third of the default's time on a 1280x720 frame, the file within 1% in size).
    stbi_write_png_compression_level = 1;
    stbi_write_force_png_filter = 0;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("cannot write " + path);
        return false;
    }
    Log::Info("wrote " + path);
    return true;
}

} // namespace ps
