/*
 * Exercises a key-value store backed by a SQLite file: what each typed getter returns, when writes
 * reach the disk, and what happens when a save fails. Writes first sit in the store as unsaved
 * changes that its own getters already see, and Save or the destructor commits them. Tests
 * therefore read the same path through a second store, or reopen it after the first has closed, to
 * tell pending values from committed ones. The database files live in a TempFolder that is
 * declared before the stores, so it is removed after they close.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Log.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>

namespace ps {
namespace {

using test::TempFolder;

// Declare it before the stores and captures of a test: locals die in reverse order, so logging
// stays quiet while they are torn down. The destructor switches quiet mode off instead of
// restoring the earlier state, so an inner one would end the quiet of an outer one.
struct QuietLog {
    QuietLog() { Log::SetQuiet(true); }
    ~QuietLog() { Log::SetQuiet(false); }
};

// What a reader gets back from key "k" when it passes the defaults -7, -7.5 and "def".
struct TypeCase {
    // Also the stem of the row's database file, so it must be unique and valid in a file name. Two
    // rows sharing a name would share stored keys.
    const char* name;
    std::function<void(SaveStore&)> write;
    bool has;
    int asInt;
    float asFloat;
    std::string asString;
};

TEST(SaveStoreTypes, ReaderOfAnotherTypeGetsItsDefault) {
    const std::vector<TypeCase> cases = {
        {"absent", [](SaveStore&) {}, false, -7, -7.5f, "def"},
        {"int", [](SaveStore& s) { s.SetInt("k", 42); }, true, 42, -7.5f, "def"},
        {"int zero is a value", [](SaveStore& s) { s.SetInt("k", 0); }, true, 0, -7.5f, "def"},
        {"float", [](SaveStore& s) { s.SetFloat("k", 0.25f); }, true, -7, 0.25f, "def"},
        {"whole float is no int", [](SaveStore& s) { s.SetFloat("k", 3.0f); }, true, -7, 3.0f, "def"},
        {"numeric string is no int", [](SaveStore& s) { s.SetString("k", "12"); }, true, -7, -7.5f, "12"},
        {"empty string is a value", [](SaveStore& s) { s.SetString("k", ""); }, true, -7, -7.5f, ""},
        {"int overwritten by string",
         [](SaveStore& s) {
             s.SetInt("k", 5);
             s.SetString("k", "x");
         },
         true, -7, -7.5f, "x"},
        {"string overwritten by float",
         [](SaveStore& s) {
             s.SetString("k", "x");
             s.SetFloat("k", 1.5f);
         },
         true, -7, 1.5f, "def"},
        {"deleted", [](SaveStore& s) {
             s.SetInt("k", 5);
             s.DeleteKey("k");
         },
         false, -7, -7.5f, "def"},
    };
    TempFolder dir;
    for (const auto& c : cases) {
        const std::string path = dir.File(std::string(c.name) + ".db");
        // The same expectations must hold at all three stages, so a value may not change type or
        // turn into a default when it moves from pending to committed to freshly loaded.
        auto check = [&](const SaveStore& s, const char* stage) {
            SCOPED_TRACE(std::string(c.name) + ", " + stage);
            EXPECT_EQ(s.HasKey("k"), c.has);
            EXPECT_EQ(s.GetInt("k", -7), c.asInt);
            // Exact comparison is fine here because -7.5, 0.25, 1.5 and 3 have exact binary forms.
            EXPECT_EQ(s.GetFloat("k", -7.5f), c.asFloat);
            EXPECT_EQ(s.GetString("k", "def"), c.asString);
        };
        {
            // The inner scope closes this store before the last check, which then has to read from
            // the file.
            auto store = SaveStore::Open(path);
            c.write(*store);
            check(*store, "unsaved");
            store->Save();
            check(*store, "saved");
        }
        check(*SaveStore::Open(path), "reopened");
    }
}

TEST(SaveStore, ValuesSurviveReopen) {
    TempFolder dir;
    const std::string path = dir.File("save.db");
    // The explicit length keeps the byte after the NUL; built from the bare literal, the string
    // would stop at "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = SaveStore::Open(path);
        EXPECT_TRUE(store->Persistent());
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        // Below the smallest normal float (about 1.18e-38), so it is lost if subnormals are
        // flushed to zero on the way.
        store->SetFloat("tiny", 1e-38f);
        store->SetFloat("third", 1.0f / 3.0f);
        // SQLite turns a NaN bound as a double into NULL, so this value can't be taken for granted
        // like other floats.
        store->SetFloat("nan", std::nanf(""));
        store->SetString("text", "金币 coins");
        store->SetString("nul", withNul);
        store->Save();
        store->SetInt("unsaved at close", 9); // the destructor saves it
    }
    auto store = SaveStore::Open(path);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetFloat("tiny"), 1e-38f);
    // Equality instead of a tolerance: a third has no short decimal form, so rounding in storage
    // would show.
    EXPECT_EQ(store->GetFloat("third"), 1.0f / 3.0f);
    // NaN never equals itself, hence isnan. The default of 1 makes a missing key fail the check.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
    EXPECT_EQ(store->GetString("text"), "金币 coins");
    EXPECT_EQ(store->GetString("nul"), withNul);
    EXPECT_EQ(store->GetInt("unsaved at close"), 9);
}

TEST(SaveStore, OnlySaveMakesWritesVisibleOnDisk) {
    TempFolder dir;
    const std::string path = dir.File("save.db");
    auto writer = SaveStore::Open(path);
    auto reader = SaveStore::Open(path); // a second connection sees only what is committed

    writer->SetInt("coins", 100);
    writer->SetString("weapon", "Ak47");
    EXPECT_EQ(writer->GetInt("coins"), 100);
    EXPECT_TRUE(writer->HasUnsaved());
    EXPECT_FALSE(reader->HasKey("coins"));

    writer->Save();
    EXPECT_FALSE(writer->HasUnsaved());
    EXPECT_EQ(reader->GetInt("coins"), 100);
    EXPECT_EQ(reader->GetString("weapon"), "Ak47");

    // A pending delete hides the key from its own store at once, while the committed row stays
    // visible to the reader until Save.
    writer->DeleteKey("coins");
    EXPECT_FALSE(writer->HasKey("coins"));
    EXPECT_TRUE(reader->HasKey("coins"));
    writer->Save();
    EXPECT_FALSE(reader->HasKey("coins"));

    // Order matters within one batch: the clear must apply before the later write. Otherwise
    // "brawns" would be wiped along with "weapon".
    writer->DeleteAll();
    writer->SetInt("brawns", 10);
    EXPECT_FALSE(writer->HasKey("weapon"));
    EXPECT_EQ(writer->GetInt("brawns"), 10);
    EXPECT_TRUE(reader->HasKey("weapon"));
    writer->Save();
    EXPECT_FALSE(reader->HasKey("weapon"));
    EXPECT_EQ(reader->GetInt("brawns"), 10);
}

TEST(SaveStore, AllListsSavedAndUnsavedEntriesByKey) {
    auto store = SaveStore::Open(":memory:");
    store->SetString("b", "text");
    store->SetInt("c", -3);
    store->Save();
    // From here on nothing is saved, so the listing has to merge committed b and c with pending a
    // and d and the pending delete of c. That leaves a, b, d, sorted although they were written in
    // another order.
    store->SetFloat("a", 0.1f);
    store->DeleteKey("c");
    store->SetInt("d", 4);

    using T = SaveStore::Type;
    const auto all = store->All();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].key, "a");
    EXPECT_EQ(all[0].type, T::Float);
    // The shortest text for the float; widened to double it would print as 0.10000000149...
    EXPECT_EQ(all[0].value, "0.1");
    EXPECT_EQ(all[1].key, "b");
    EXPECT_EQ(all[1].type, T::String);
    EXPECT_EQ(all[1].value, "text");
    EXPECT_EQ(all[2].key, "d");
    EXPECT_EQ(all[2].type, T::Int);
    EXPECT_EQ(all[2].value, "4");
}

TEST(SaveStore, FailedSaveKeepsTheWritesForTheNextSave) {
    QuietLog quiet;
    TempFolder dir;
    const std::string path = dir.File("save.db");
    auto store = SaveStore::Open(path);
    store->SetInt("coins", 1);
    store->Save();

    // Another connection holding the write lock makes the commit fail, as a full or locked disk would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock right away; a plain BEGIN would take none until its first
    // write, and the save below would succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    store->SetInt("coins", 2);
    store->Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "saving failed")) << log.Joined();
    EXPECT_TRUE(log.Contains(path)) << log.Joined();
    EXPECT_TRUE(store->HasUnsaved());
    // The committed value is still 1, so the 2 comes from the writes kept after the failure.
    EXPECT_EQ(store->GetInt("coins"), 2);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Drops the expected error, so the count below covers the second save alone.
    log.Clear();
    store->Save();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
    EXPECT_FALSE(store->HasUnsaved());
    // A separate store has no access to the first one's pending writes, so this 2 was read from
    // the file.
    EXPECT_EQ(SaveStore::Open(path)->GetInt("coins"), 2);
}

TEST(SaveStore, CreatesMissingFolders) {
    TempFolder dir;
    // Neither "a" nor "b" exists yet; Open has to create both before SQLite can create the file.
    const std::string path = dir.File("a/b/save.db");
    {
        auto store = SaveStore::Open(path);
        EXPECT_TRUE(store->Persistent());
        store->SetInt("x", 1);
    }
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(SaveStore::Open(path)->GetInt("x"), 1);
}

TEST(SaveStore, CurrentNeverDanglesAndFallsBackToMemory) {
    QuietLog quiet;
    LogCapture log;
    {
        auto store = SaveStore::Open(":memory:");
        // Registers a plain pointer; the local still owns the store and destroys it at the end of
        // this scope.
        SaveStore::SetCurrent(store.get());
        EXPECT_EQ(&SaveStore::Current(), store.get());
    }
    // The store is gone: Current() must not hand out the dead one.
    SaveStore& fallback = SaveStore::Current();
    fallback.SetInt("x", 3);
    EXPECT_EQ(SaveStore::Current().GetInt("x"), 3);
    // Repeated calls must give the same fallback, or values written through one reference would
    // vanish from the next.
    EXPECT_EQ(&SaveStore::Current(), &fallback);
    EXPECT_FALSE(fallback.Persistent());
    EXPECT_LE(log.Count(LogLevel::Warning), 1) << log.Joined();
    // Leaves no "x" behind in the fallback for code that reaches it later.
    fallback.DeleteAll();
}

} // namespace
} // namespace ps
