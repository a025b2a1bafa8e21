#pragma once
// Opening the save store's SQLite file: creates the folder and the table, checks that an existing file
// is a readable store of the right shape, and moves a damaged one aside so the game can start fresh.
// Damaged means SQLite finds no database or a corrupt one, or a database that is no store of ours. A
// file that cannot be used for any other reason (a full disk, no permission, read-only) stays where it
// is: the session runs from memory and the next start tries the file again.
#include <string>

struct sqlite3;

namespace ps::savefile {

struct Opened {
    sqlite3* db = nullptr;  // never null
    bool persistent = false; // false: the file was unusable and this is an in-memory database
};

Opened Open(const std::string& path);

// The SQLite VFS the file is opened through; nullptr (the default) is SQLite's own. Tests name one that
// fails on cue, as a full disk or a file without permission would.
void SetVfs(const char* name);

// The name an unusable file is moved to: path.damaged-YYYYMMDD-HHMMSS, with -2, -3 ... appended when
// an earlier damaged copy already holds that name.
std::string DamagedName(const std::string& path);

} // namespace ps::savefile
