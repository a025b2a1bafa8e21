/*
 * Checks what SaveStore::Open does with a save file it cannot use. A file that is damaged or not a
 * save must be moved aside whole and a fresh store started, while a sound file that merely cannot
 * be opened or written must stay untouched, with the session running from memory. Each test
 * prepares the path in its own temporary folder, opens the store, then looks at the log, at the
 * folder and at a second Open. RawExec and FaultGuard set up the states that the store would not
 * produce by itself.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/FaultVfs.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <random>
#include <sys/stat.h>

namespace ps {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// A guard, so the log becomes audible again even when an ASSERT leaves the test early.
struct QuietLog {
    QuietLog() { Log::SetQuiet(true); }
    ~QuietLog() { Log::SetQuiet(false); }
};

// Works on the file through plain SQLite, past SaveStore and past the fault VFS, which is not the
// default one. A failed ASSERT only returns from this function; the calling test goes on.
void RawExec(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A real store spanning many pages, closed cleanly, as the game leaves it.
void WriteRealStore(const std::string& path) {
    auto store = SaveStore::Open(path);
    // 400 values of 200 characters are at least 80,000 bytes, so cutting the file in half takes
    // away whole pages of data.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, char('a' + i % 26)));
    store->Save();
}

void Truncate(const std::string& path, double fraction) {
    const auto size = fs::file_size(path);
    fs::resize_file(path, std::uintmax_t(double(size) * fraction));
}

std::vector<std::string> DamagedCopies(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        // The write-ahead log moved along with a copy is skipped, so the result has one entry per
        // damaged file.
        if (name.rfind("save.db.damaged-", 0) == 0 && !name.ends_with("-wal")) out.push_back(e.path().string());
    }
    // directory_iterator gives no particular order.
    std::sort(out.begin(), out.end());
    return out;
}

struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

TEST(SaveStoreRecovery, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
    QuietLog quiet;
    const std::vector<DamageCase> cases = {
        {"random bytes",
         [](const std::string& p) {
             // The fixed seed gives the same bytes in every run.
             std::mt19937 rng(7);
             std::string bytes(8192, '\0');
             for (char& c : bytes) c = char(rng());
             WriteFile(p, bytes);
         }},
        {"text file", [](const std::string& p) { WriteFile(p, "coins=100\nbrawns=10\n"); }},
        {"store cut in half",
         [](const std::string& p) {
             WriteRealStore(p);
             // The header at the start survives this cut, so the damage shows only in the missing
             // pages.
             Truncate(p, 0.5);
         }},
        {"store cut inside its header",
         [](const std::string& p) {
             WriteRealStore(p);
             // SQLite's header is 100 bytes long, so 60 leaves only part of it.
             fs::resize_file(p, 60);
         }},
        {"table of the wrong shape",
         [](const std::string& p) { RawExec(p, "CREATE TABLE save (key TEXT PRIMARY KEY, value); INSERT INTO save VALUES ('a', 1)"); }},
        {"database of something else", [](const std::string& p) { RawExec(p, "CREATE TABLE scores (name, points)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("save.db");
        c.make(path);
        // Taken before Open, which moves the file away and puts a new one at the same path.
        const std::string original = ReadFile(path);

        LogCapture log;
        auto store = SaveStore::Open(path);
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Persistent());

        const auto copies = DamagedCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u) << log.Joined();
        // Compared with == inside EXPECT_TRUE so that a failure prints this message and not the
        // binary contents.
        EXPECT_TRUE(ReadFile(copies[0]) == original) << "the damaged copy differs from the original file";
        // The error must name both the lost file and its copy, so that the progress can still be
        // found by hand.
        EXPECT_TRUE(log.Contains(LogLevel::Error, path)) << log.Joined();
        EXPECT_TRUE(log.Contains(LogLevel::Error, copies[0])) << log.Joined();

        EXPECT_TRUE(store->All().empty());
        store->SetInt("coins", 5);
        store->Save();
        // Closes the store first, so the next Open reads what really reached the file.
        store.reset();
        // Drops the errors expected from the first Open; the fresh store must then reopen without
        // any.
        log.Clear();
        EXPECT_EQ(SaveStore::Open(path)->GetInt("coins"), 5);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    }
}

TEST(SaveStoreRecovery, EarlierDamagedCopiesAreNeverOverwritten) {
    QuietLog quiet;
    TempFolder dir;
    const std::string path = dir.File("save.db");
    for (const char* bytes : {"first damaged file", "second damaged file", "third damaged file"}) {
        WriteFile(path, bytes);
        // The returned store is destroyed at once, so the file is closed before the next round
        // overwrites path.
        SaveStore::Open(path);
    }
    const auto copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& c : copies) contents.push_back(ReadFile(c));
    // The copies' names need not sort in the order they were made, so only the set of contents is
    // compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file", "third damaged file"}));
}

// The rejected file's data may live partly in its write-ahead log: the log goes with the copy, and none
// of it leaks into the fresh store.
TEST(SaveStoreRecovery, MovedFileKeepsItsWriteAheadLog) {
    QuietLog quiet;
    TempFolder dir;
    const std::string path = dir.File("save.db");
    // A foreign table that lives only in the write-ahead log, as a killed process leaves it.
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // Turning automatic checkpoints off keeps SQLite from folding the log into the database
        // while this connection works.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                               "CREATE TABLE save (key TEXT PRIMARY KEY, value); INSERT INTO save VALUES ('old', 1)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Copied while the connection is open, because closing the last one checkpoints the log
        // into the database and deletes it.
        fs::copy_file(path + "-wal", dir.File("kept-wal"));
        sqlite3_close(db);
    }
    // Puts the log back beside the closed database under the name SQLite looks for, so Open finds
    // the two together.
    fs::copy_file(dir.File("kept-wal"), path + "-wal", fs::copy_options::overwrite_existing);
    fs::remove(dir.File("kept-wal"));

    LogCapture log;
    auto store = SaveStore::Open(path);
    EXPECT_TRUE(store->All().empty());
    store->SetInt("new", 2);
    store->Save();
    // The fresh store is closed before it is read again, so "old" would show up below if the
    // earlier log had been replayed into it.
    store.reset();

    auto reopened = SaveStore::Open(path);
    EXPECT_FALSE(reopened->HasKey("old"));
    EXPECT_EQ(reopened->GetInt("new"), 2);
    const auto copies = DamagedCopies(dir.Path());
    ASSERT_EQ(copies.size(), 1u) << log.Joined();
    // SQLite finds a log by the database name plus "-wal", so the log must be renamed to match the
    // copy or it would be ignored.
    ASSERT_TRUE(fs::exists(copies[0] + "-wal"));
    sqlite3* db = nullptr;
    // Plain SQLite must be able to open the copy and still find the row written before the move.
    ASSERT_EQ(sqlite3_open(copies[0].c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM save", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The text belongs to the statement, so it is compared before the statement is finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "old");
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// SQLite itself takes a zero-length file as a new database, so the store must start in it without
// an error and without setting a copy aside.
TEST(SaveStoreRecovery, EmptyFileIsAFreshStoreNotDamage) {
    TempFolder dir;
    const std::string path = dir.File("save.db");
    WriteFile(path, "");
    LogCapture log;
    auto store = SaveStore::Open(path);
    store->SetInt("x", 1);
    store->Save();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    EXPECT_TRUE(DamagedCopies(dir.Path()).empty());
}

TEST(SaveStoreRecovery, UnusableLocationFallsBackToMemory) {
    QuietLog quiet;
    TempFolder dir;
    const std::string blocker = dir.File("not-a-folder");
    WriteFile(blocker, "a file where the folder should be");
    // The first path has a regular file as its parent, which stops even root from creating
    // anything there; the second names no file at all.
    for (const std::string& path : {blocker + "/save.db", std::string()}) {
        SCOPED_TRACE(path);
        LogCapture log;
        auto store = SaveStore::Open(path);
        EXPECT_FALSE(store->Persistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "memory only")) << log.Joined();
        store->SetInt("x", 1);
        store->Save();
        // Save has nowhere to write, yet the value must last for the rest of the session.
        EXPECT_EQ(store->GetInt("x"), 1);
    }
    EXPECT_EQ(ReadFile(blocker), "a file where the folder should be");
}

// A sound store with progress in it, closed cleanly, left in the given journal mode.
void WriteProgress(const std::string& path, const char* journalMode) {
    {
        auto store = SaveStore::Open(path);
        store->SetInt("coins", 120);
        store->SetString("weapon", "rifle");
        store->Save();
    }
    // Runs only after the block above has closed the store, because SQLite cannot leave
    // write-ahead mode while another connection is open. The "wal" mode is recorded in the file,
    // so later opens keep it.
    RawExec(path, (std::string("PRAGMA journal_mode=") + journalMode).c_str());
}

// Holds a fault for one scope. The destructor returns the store to SQLite's own VFS even if an
// ASSERT leaves early, so no fault leaks into the next case.
struct FaultGuard {
    explicit FaultGuard(test::Fault fault) {
        test::UseFaultVfs();
        test::SetFault(fault);
    }
    ~FaultGuard() { test::StopFaultVfs(); }
};

// A full disk, a file without permission, a read-only file: none of them is damage. The file stays as
// it is, the session runs from memory and saves nothing into it, and once the cause is gone the next
// start finds the progress.
TEST(SaveStoreRecovery, SoundFileThatCannotBeUsedIsKeptAndTriedAgain) {
    QuietLog quiet;
    struct Case {
        const char* name;
        test::Fault fault;
        const char* journalMode;
        bool progressReadable; // the session still shows what the file holds
    };
    // On a full disk the journal mode decides what can be read. A rollback-journal file can be
    // read without writing anything, but write-ahead mode needs the shared-memory file, whose
    // growth the fault refuses. A read-only open leaves that growth alone, so both modes stay
    // readable there.
    const std::vector<Case> cases = {
        {"disk full at start, write-ahead log", test::Fault::DiskFull, "wal", false},
        {"disk full at start, rollback journal", test::Fault::DiskFull, "delete", true},
        {"no permission to read or write", test::Fault::NoPermission, "wal", false},
        {"read-only, rollback journal", test::Fault::ReadOnly, "delete", true},
        {"read-only, write-ahead log", test::Fault::ReadOnly, "wal", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("save.db");
        WriteProgress(path, c.journalMode);
        // WriteProgress has closed its connections, so the main file holds all the progress and
        // comparing this one file is enough.
        const std::string original = ReadFile(path);
        {
            // Declared first and so destroyed last: the store is also closed while the fault is
            // still active, and that must not change the file either.
            FaultGuard fault(c.fault);
            LogCapture log;
            auto store = SaveStore::Open(path);
            EXPECT_FALSE(store->Persistent());
            EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as it is")) << log.Joined();
            EXPECT_TRUE(log.Contains(LogLevel::Error, "memory only")) << log.Joined();
            if (c.progressReadable) {
                EXPECT_EQ(store->GetInt("coins"), 120);
            }
            // Must stay in memory. If the 999 reached the file, the byte comparison and the check
            // for 120 below would both fail.
            store->SetInt("coins", 999);
            store->Save();
        }
        EXPECT_TRUE(DamagedCopies(dir.Path()).empty());
        EXPECT_TRUE(ReadFile(path) == original) << "the file was changed";

        LogCapture log;
        // The guard is gone by now, so this Open uses SQLite's own VFS, as a start after the cause
        // has been removed would.
        auto store = SaveStore::Open(path);
        EXPECT_TRUE(store->Persistent());
        EXPECT_EQ(store->GetInt("coins"), 120);
        EXPECT_EQ(store->GetString("weapon"), "rifle");
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    }
}

// A folder or a pipe where the file should be is reported and left alone (and a pipe is never read:
// that would wait forever).
TEST(SaveStoreRecovery, NonRegularFileAtThePathIsReportedNeverMoved) {
    QuietLog quiet;
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        // Each kind needs its own check: a pipe has no contents to compare, and reading one
        // without a writer would block.
        std::function<bool(const std::string&)> stillThere;
    };
    const std::vector<Case> cases = {
        {"folder",
         [](const std::string& p) {
             fs::create_directory(p);
             // With a file inside, a folder that was emptied or replaced by a new one would be
             // noticed, not just one that vanished.
             WriteFile(p + "/inside", "kept");
         },
         [](const std::string& p) { return fs::is_directory(p) && ReadFile(p + "/inside") == "kept"; }},
        {"pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         [](const std::string& p) { return fs::is_fifo(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        const std::string path = dir.File("save.db");
        c.make(path);
        LogCapture log;
        auto store = SaveStore::Open(path);
        EXPECT_FALSE(store->Persistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file")) << log.Joined();
        store->SetInt("x", 1);
        store->Save();
        EXPECT_EQ(store->GetInt("x"), 1);
        EXPECT_TRUE(c.stillThere(path));
        // A moved folder or pipe would appear here as well, since copies are matched by name and
        // not by file type.
        EXPECT_TRUE(DamagedCopies(dir.Path()).empty());
    }
}

} // namespace
} // namespace ps
