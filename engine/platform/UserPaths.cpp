#include "engine/platform/UserPaths.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace ps {
namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

std::string UserPaths::DataFolder() {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    std::string base = Env("XDG_DATA_HOME");
    if (base.empty() || base.front() != '/') {
        const std::string home = Env("HOME");
        if (home.empty()) {
            Log::Warning("neither XDG_DATA_HOME nor HOME is set: keeping player files in the working folder");
            return "pocketstrike";
        }
        base = home + "/.local/share";
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + "/pocketstrike";
}

std::string UserPaths::DefaultStorePath() { return DataFolder() + "/save.db"; }
std::string UserPaths::BugReportFolder() { return DataFolder() + "/bug-reports"; }

} // namespace ps
