#pragma once
// PNG files from RGBA pixels (top row first), for screenshots and tools.
#include <cstdint>
#include <string>
#include <vector>

namespace ps {

bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

} // namespace ps
