#pragma once
// PNG files from RGBA pixels (top row first), for screenshots and tools.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ps {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

// The same from rows of RGBA anywhere: `top` is the first byte of the picture's top row, `step`
// the bytes from one row to the one below it (negative for pixels stored bottom row first, as GL
// reads them back). `opaque` writes RGB and drops the alpha channel (the picture of a screen).
bool WritePngRows(const std::string& path, const uint8_t* top, std::ptrdiff_t step, int width, int height,
                  bool opaque);

} // namespace ps
