#pragma once
// Finds the UI font file: an explicit setting, then the PS_FONT environment variable, then the
// system font folders searched for the CJK face the game is drawn with.
#include <string>

namespace ps {

struct FontLocator {
    // File names looked for in the font folders, best first.
    static constexpr const char* kFileNames[] = {"wqy-microhei.ttc", "wqy-microhei.ttf"};
    // "" when nothing is found (an error is logged).
    static std::string Find(const std::string& setting = "");
};

} // namespace ps
