#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/pocketstrike, or ~/.local/share/pocketstrike.
// Read from the environment at each call; callers resolve them once at start-up.
#include <string>

namespace ps {

struct UserPaths {
    static std::string DataFolder();
    static std::string DefaultStorePath(); // DataFolder()/save.db
    static std::string BugReportFolder();  // DataFolder()/bug-reports
};

} // namespace ps
