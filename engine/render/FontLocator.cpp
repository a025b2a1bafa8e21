/*
 * Picks the font path by trying candidates in order and returning the first that is a regular
 * file. Find tests the setting, then PS_FONT, then passes the font roots one by one to Search,
 * which probes fixed subfolders before walking the tree. An explicit choice that names no file
 * only logs a warning, and the search goes on.
 */
#include "engine/render/FontLocator.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace ps {
namespace fs = std::filesystem;

namespace {
bool IsFile(const std::string& p) {
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

std::string Search(const fs::path& root) {
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};
    // Try the usual places first, then walk the folder (font trees are small).
    for (const char* name : FontLocator::kFileNames) {
        // The name loop is the outer one, so a .ttc in one of these folders beats a .ttf in
        // another; the empty entry is the root itself.
        for (const char* sub : {"truetype/wqy", "wqy", "truetype", "opentype", ""}) {
            fs::path p = root / sub / name;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    }
    // Here the first match in directory order wins, whichever name it has.
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        for (const char* name : FontLocator::kFileNames)
            if (it->path().filename() == name && it->is_regular_file(ec)) return it->path().string();
    }
    return {};
}
} // namespace

std::string FontLocator::Find(const std::string& setting) {
    if (!setting.empty()) {
        if (IsFile(setting)) return setting;
        Log::Warning("font setting points to no file: " + setting);
    }
    if (const char* env = std::getenv("PS_FONT"); env && *env) {
        if (IsFile(env)) return env;
        Log::Warning(std::string("PS_FONT points to no file: ") + env);
    }
    std::vector<fs::path> roots = {"/usr/share/fonts", "/usr/local/share/fonts", "/system/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home) {
        roots.push_back(fs::path(home) / ".local/share/fonts");
        roots.push_back(fs::path(home) / ".fonts");
    }
    for (const fs::path& r : roots)
        if (std::string found = Search(r); !found.empty()) return found;
    Log::Error("no UI font found: install the WenQuanYi Micro Hei font or set PS_FONT");
    return {};
}

} // namespace ps
