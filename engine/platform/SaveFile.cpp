#include "engine/platform/SaveFile.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <vector>

namespace ps::savefile {
namespace {

namespace fs = std::filesystem;

enum class Verdict { Ok, Damaged, Unusable };

struct Attempt {
    Verdict verdict = Verdict::Ok;
    std::string reason;
    sqlite3* db = nullptr;
};

// Only SQLite's own verdict on the bytes makes a file damaged. Everything else (a full disk, missing
// permission, a read-only file, lock contention, memory pressure) says nothing about the player's
// progress in it: such a file stays where it is and is tried again at the next start.
Verdict Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Verdict::Damaged;
    default: return Verdict::Unusable;
    }
}

std::string& VfsName() {
    static std::string name;
    return name;
}

const char* Vfs(const std::string& path) {
    return path == ":memory:" || VfsName().empty() ? nullptr : VfsName().c_str();
}

int QueryRows(sqlite3* db, const char* sql, std::vector<std::vector<std::string>>& rows) {
    rows.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int i = 0, n = sqlite3_column_count(stmt); i < n; ++i) {
            const unsigned char* text = sqlite3_column_text(stmt, i);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt Fail(sqlite3* db, int rc, std::string reason) {
    if (db) reason += std::string(": ") + sqlite3_errmsg(db);
    sqlite3_close(db);
    return {Classify(rc), std::move(reason), nullptr};
}

Attempt Reject(sqlite3* db, std::string reason) {
    sqlite3_close(db);
    return {Verdict::Damaged, std::move(reason), nullptr};
}

// Checks the store table; creates it in a database that has no tables yet (a new or empty file).
Attempt CheckSchema(sqlite3* db) {
    std::vector<std::vector<std::string>> rows;
    int rc = QueryRows(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'", rows);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading the schema failed");
    if (rows.at(0).at(0) == "0") {
        rc = sqlite3_exec(db,
                          "CREATE TABLE save (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Attempt a = Fail(db, rc, "creating the table failed");
            a.verdict = Verdict::Unusable; // an empty file we cannot write to holds nothing worth moving
            return a;
        }
        return {Verdict::Ok, {}, db};
    }
    // cid, name, type, notnull, default, pk. The key reads as NOT NULL only in a WITHOUT ROWID table.
    rc = QueryRows(db, "PRAGMA table_info(save)", rows);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading the table failed");
    const std::vector<std::vector<std::string>> expected = {
        {"0", "key", "TEXT", "1", "", "1"},
        {"1", "type", "INTEGER", "1", "", "0"},
        {"2", "value", "", "0", "", "0"},
    };
    if (rows.empty()) return Reject(db, "it is a database without a save table");
    if (rows != expected) return Reject(db, "its save table has the wrong columns");
    return {Verdict::Ok, {}, db};
}

Attempt TryOpen(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Vfs(path));
    if (rc != SQLITE_OK) return Fail(db, rc, "opening failed");
    sqlite3_extended_result_codes(db, 1);
    // Checking must not change the file: a rejected one is kept as it was found, log included. So no
    // checkpoint on close and no journal-mode switch until the checks pass.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    std::vector<std::vector<std::string>> rows;
    // The first read looks at the header: a file that is no database fails here.
    rc = QueryRows(db, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return Fail(db, rc, "reading failed");
    if (rows.size() != 1 || rows[0].empty() || rows[0][0] != "ok")
        return Reject(db, "the integrity check failed: " + (rows.empty() || rows[0].empty() ? "no result" : rows[0][0]));
    // A file we may read but not write (SQLite then opens it read-only) keeps its progress but can
    // save nothing; it must not be switched to write-ahead logging or touched in any other way.
    if (sqlite3_db_readonly(db, "main") == 1) {
        Attempt a = Reject(db, "the file is read-only");
        a.verdict = Verdict::Unusable;
        return a;
    }
    Attempt a = CheckSchema(db);
    if (a.verdict != Verdict::Ok) return a;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    rc = QueryRows(db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return Fail(db, rc, "setting up failed");
    const std::string mode = rows.empty() || rows[0].empty() ? "" : rows[0][0];
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "setting up failed");

    if (mode != "wal" && path != ":memory:") {
        Log::Warning("save store " + path + " could not use write-ahead logging (journal mode " + mode + ")");
    }
    return a;
}

// Moves the file and its journals aside; a stale journal left next to a fresh store would be replayed
// into it. Returns the new name, or an empty string with `error` set.
std::string MoveAside(const std::string& path, std::string& error) {
    const std::string aside = DamagedName(path);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) fs::remove(from, ec);
        if (ec) {
            error = "could not remove " + from + ": " + ec.message();
            return {};
        }
    }
    fs::remove(path + "-shm", ec);
    return aside;
}

Opened InMemory() {
    Attempt a = TryOpen(":memory:");
    return {a.db, false};
}

// A memory store holding a copy of what the file holds, so a session that cannot save still shows the
// player's progress. Nothing when the file cannot even be read: then the memory store starts empty.
Opened CopyInMemory(const std::string& path) {
    Opened memory = InMemory();
    sqlite3* file = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, Vfs(path));
    std::vector<std::vector<std::string>> rows;
    if (rc == SQLITE_OK) rc = QueryRows(file, "PRAGMA quick_check", rows);
    bool copied = false;
    if (rc == SQLITE_OK && rows.size() == 1 && !rows[0].empty() && rows[0][0] == "ok") {
        // Only a store of the right shape is copied; anything else leaves the fresh memory store alone.
        sqlite3* copy = nullptr;
        rc = sqlite3_open(":memory:", &copy);
        sqlite3_backup* b = rc == SQLITE_OK ? sqlite3_backup_init(copy, "main", file, "main") : nullptr;
        rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
        if (b) sqlite3_backup_finish(b);
        if (rc == SQLITE_DONE) {
            Attempt checked = CheckSchema(copy); // closes the copy when it is no store of ours
            copy = nullptr;
            if (checked.verdict == Verdict::Ok) {
                sqlite3_close(memory.db);
                memory.db = checked.db;
                copied = true;
            }
        }
        sqlite3_close(copy);
    }
    sqlite3_close(file);
    if (copied) Log::Warning("save store " + path + ": this session runs on a copy of its progress in memory");
    return memory;
}

} // namespace

void SetVfs(const char* name) { VfsName() = name ? name : ""; }

std::string DamagedName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

Opened Open(const std::string& path) {
    if (path == ":memory:") return InMemory();
    if (path.empty()) {
        // SQLite would make a private temporary file of it, deleted at close: say so instead.
        Log::Error("save store has no path: progress is kept in memory only");
        return InMemory();
    }

    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    // A folder, a pipe or a device where the file should be is no save of ours: never move it, and never
    // hand it to SQLite (reading a pipe would wait forever).
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        Log::Error("save store " + path + " is not a regular file (" +
                   (fs::is_directory(status) ? "a folder" : "a pipe, socket or device") +
                   "): it is left as it is and progress is kept in memory only");
        return InMemory();
    }

    Attempt a = TryOpen(path);
    if (a.verdict == Verdict::Ok) return {a.db, true};

    if (a.verdict == Verdict::Damaged && fs::exists(path, ec)) {
        std::string error;
        const std::string aside = MoveAside(path, error);
        if (aside.empty()) {
            Log::Error("save store " + path + " could not be read (" + a.reason + ") and could not be moved aside (" +
                       error + "): progress is kept in memory only");
            return InMemory();
        }
        Log::Error("save store " + path + " could not be read (" + a.reason + "): moved it to " + aside +
                   " and started a fresh store");
        a = TryOpen(path);
        if (a.verdict == Verdict::Ok) return {a.db, true};
    }
    if (!fs::exists(path, ec)) {
        Log::Error("save store " + path + " could not be opened (" + a.reason + "): progress is kept in memory only");
        return InMemory();
    }
    Log::Error("save store " + path + " could not be used (" + a.reason +
               "): the file is kept as it is and tried again at the next start; this session's progress is kept "
               "in memory only and will not be saved");
    return CopyInMemory(path);
}

} // namespace ps::savefile
