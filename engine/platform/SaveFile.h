#pragma once
// Opening the save store's SQLite file: creates the folder and the table, checks that an existing file
// is a readable store of the right shape, and moves an unusable one aside so the game can start fresh.
#include <string>

struct sqlite3;

namespace ps::savefile {

struct Opened {
    sqlite3* db = nullptr;  // never null
    bool persistent = false; // false: the file was unusable and this is an in-memory database
};

Opened Open(const std::string& path);

// The name an unusable file is moved to: path.damaged-YYYYMMDD-HHMMSS, with -2, -3 ... appended when
// an earlier damaged copy already holds that name.
std::string DamagedName(const std::string& path);

} // namespace ps::savefile
