#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/pocketstrike, or ~/.local/share/pocketstrike;
// files it can always make again (baked navigation meshes): $XDG_CACHE_HOME/pocketstrike, or ~/.cache/pocketstrike.
// Read from the environment at each call; callers resolve them once at start-up.
#include <string>

namespace ps {

struct UserPaths {
    static std::string DataFolder();
    static std::string DefaultStorePath(); // DataFolder()/save.db
    static std::string BugReportFolder();  // DataFolder()/bug-reports
    static std::string CacheFolder();
};

} // namespace ps
