/*
 * Finds the assets folder, keeps it in a shared slot and builds resource paths from it. Assets()
 * searches only while the slot is empty, so a folder given to SetAssets() wins whether it comes
 * before or after the first search. The file helpers report a missing file through their result.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ps {
namespace {
std::string& AssetsSlot() {
    static std::string slot;
    return slot;
}

std::string FindAssets() {
    namespace fs = std::filesystem;
    // Taken as given, without checking that the folder exists; an empty value counts as unset.
    if (const char* env = std::getenv("PS_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Climbs from the executable's folder: for /opt/game/bin/app it tries /opt/game/bin,
        // /opt/game and /opt, stopping before the root.
        for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
            if (fs::exists(p / "assets" / "scenes", ec)) return (p / "assets").string();
        }
    }
    if (fs::exists("assets/scenes", ec)) return fs::absolute("assets", ec).string();
#ifdef PS_ASSETS_DIR
    return PS_ASSETS_DIR;
#else
    return "assets";
#endif
}
} // namespace

const std::string& Paths::Assets() {
    std::string& s = AssetsSlot();
    if (s.empty()) s = FindAssets();
    return s;
}

void Paths::SetAssets(const std::string& folder) { AssetsSlot() = folder; }

std::string Paths::Resource(const std::string& path, const std::string& extension) {
    return Assets() + "/resources/" + path + extension;
}

bool Paths::ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool Paths::FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace ps
