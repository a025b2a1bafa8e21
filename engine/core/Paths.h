#pragma once
// Where the game's data lives. The assets folder is found from, in order: an explicit
// SetAssets(), the PS_ASSETS environment variable, an "assets" folder next to the executable or
// in the working folder, the folder the build was configured with.
#include <string>

namespace ps {

class Paths {
public:
    static const std::string& Assets();
    static void SetAssets(const std::string& folder);
    // assets/resources/<path><extension>
    static std::string Resource(const std::string& path, const std::string& extension);
    static bool ReadFile(const std::string& path, std::string& out);
    static bool FileExists(const std::string& path);
};

} // namespace ps
