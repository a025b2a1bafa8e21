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

// Lock contention and memory pressure say nothing about the file itself: never move a file aside for them.
Verdict Classify(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT: return Verdict::Unusable;
    default: return Verdict::Damaged;
    }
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
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
    Attempt a = CheckSchema(db);
    if (a.verdict != Verdict::Ok) return a;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    rc = QueryRows(db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return Fail(db, rc, "setting up failed");
    const std::string mode = rows.empty() || rows[0].empty() ? "" : rows[0][0];
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, "setting up failed");

    if (sqlite3_db_readonly(db, "main") == 1) {
        Log::Warning("save store " + path + " is read-only: progress will not be saved");
    } else if (mode != "wal" && path != ":memory:") {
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

} // namespace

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
    Log::Error("save store " + path + " could not be opened (" + a.reason + "): progress is kept in memory only");
    return InMemory();
}

} // namespace ps::savefile
