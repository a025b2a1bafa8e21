/*
 * Builds the paths for player files and caches from the XDG variables, then HOME, and as a last
 * resort the working folder. The save database and bug reports sit under the data folder. Only
 * strings are made; no folder is created here.
 */
#include "engine/platform/UserPaths.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace ps {
namespace {

// Unset and empty variables both give an empty string, so callers need one test.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// $variable/pocketstrike, or $HOME/fallback/pocketstrike; a relative value is invalid and ignored.
std::string Folder(const char* variable, const char* fallback, const char* inWorkingFolder) {
    std::string base = Env(variable);
    if (base.empty() || base.front() != '/') {
        const std::string home = Env("HOME");
        if (home.empty()) {
            Log::Warning(std::string("neither ") + variable + " nor HOME is set: keeping " + inWorkingFolder +
                         " in the working folder");
            return "pocketstrike";
        }
        base = home + fallback;
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // With trailing slashes stripped, /data// gives /data/pocketstrike.
    return base + "/pocketstrike";
}

} // namespace

std::string UserPaths::DataFolder() { return Folder("XDG_DATA_HOME", "/.local/share", "player files"); }
std::string UserPaths::CacheFolder() { return Folder("XDG_CACHE_HOME", "/.cache", "cached files"); }

std::string UserPaths::DefaultStorePath() { return DataFolder() + "/save.db"; }
std::string UserPaths::BugReportFolder() { return DataFolder() + "/bug-reports"; }

} // namespace ps
