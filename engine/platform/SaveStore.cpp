/*
 * Runs the save store on SQLite: statements compiled when the store opens serve the lookups, the
 * listing and the commits. Reads look in pending_ first, then count saved keys as gone if
 * clearAll_ is set, and only then query the database. Commit writes those same two pieces of state
 * in one transaction, the wipe before the pending writes, and leaves them unchanged so that a
 * failed save can be repeated. Statements need the save table to exist when they are prepared and
 * must be finalised before the connection closes.
 */
#include "engine/platform/SaveStore.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace ps {
namespace {

// Finalises a statement when the store closes.
struct Stmt {
    // Null until Prepare fills it; finalising null does nothing, so a partly prepared set can be
    // destroyed.
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

// Resets a statement after use so it holds no read lock and no bound text between calls.
struct Use {
    sqlite3_stmt* s;
    explicit Use(sqlite3_stmt* stmt) : s(stmt) {}
    ~Use() {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

void BindKey(sqlite3_stmt* s, std::string_view key) {
    // SQLITE_STATIC makes no copy: the key's bytes must stay alive until Use clears the bindings.
    sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
}

// Shortest text that reads back as the same float, so 0.1f gives 0.1. to_chars writes no
// terminator, hence the explicit end.
std::string FloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

} // namespace

struct SaveStore::Statements {
    Stmt get, has, upsert, erase, eraseAll, all, begin, commit, rollback;
};

std::unique_ptr<SaveStore> SaveStore::Open(const std::string& path) {
    savefile::Opened opened = savefile::Open(path);
    std::unique_ptr<SaveStore> store(new SaveStore(path, opened.db, opened.persistent));
    // Prepare stops at the first statement that fails, so some may already be compiled against the
    // opened database.
    if (!store->Prepare()) {
        Log::Error("save store " + path + " could not prepare its statements (" + sqlite3_errmsg(opened.db) +
                   "): progress is kept in memory only");
        // Replacing the set finalises those statements; sqlite3_close refuses a connection that
        // still has any. The new set starts with null handles for the second Prepare.
        store->stmt_ = std::make_unique<Statements>();
        sqlite3_close(store->db_);
        store->db_ = savefile::Open(":memory:").db;
        store->persistent_ = false;
        store->Prepare();
    }
    return store;
}

SaveStore::SaveStore(std::string path, sqlite3* db, bool persistent)
    : path_(std::move(path)), db_(db), persistent_(persistent), stmt_(std::make_unique<Statements>()) {}

SaveStore::~SaveStore() {
    // Saving comes first because it needs both the statements and the connection, which are then
    // released in that order.
    Save();
    ForgetCurrent(this);
    stmt_.reset();
    sqlite3_close(db_);
}

bool SaveStore::Prepare() {
    auto prep = [this](Stmt& st, const char* sql) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st.s, nullptr) == SQLITE_OK;
    };
    Statements& s = *stmt_;
    return prep(s.get, "SELECT type, value FROM save WHERE key = ?1") &&
           prep(s.has, "SELECT 1 FROM save WHERE key = ?1") &&
           prep(s.upsert, "INSERT INTO save (key, type, value) VALUES (?1, ?2, ?3) "
                          "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value") &&
           prep(s.erase, "DELETE FROM save WHERE key = ?1") && prep(s.eraseAll, "DELETE FROM save") &&
           prep(s.all, "SELECT key, type, value FROM save ORDER BY key") &&
           prep(s.begin, "BEGIN IMMEDIATE") && prep(s.commit, "COMMIT") && prep(s.rollback, "ROLLBACK");
}

void SaveStore::ReportReadError(const char* what) const {
    // Reads can come every frame: report a failing file once, not once per read.
    std::string message = sqlite3_errmsg(db_);
    if (message == lastReadError_) return;
    // A successful read doesn't clear this, so the same message is logged again only after a
    // different one.
    lastReadError_ = message;
    Log::Error("save store " + path_ + ": " + what + " failed: " + message);
}

template <class T> std::optional<T> SaveStore::Read(std::string_view key) const {
    // A pending entry settles the answer even when it is a deletion or holds another type; falling
    // through would return the old saved value.
    if (auto it = pending_.find(key); it != pending_.end()) {
        if (!it->second) return std::nullopt;
        if (const T* v = std::get_if<T>(&*it->second)) return *v;
        return std::nullopt;
    }
    // After DeleteAll the old rows stay in the database until the next commit, so they must be
    // hidden here.
    if (clearAll_) return std::nullopt;

    sqlite3_stmt* s = stmt_->get.s;
    Use use(s);
    BindKey(s, key);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        ReportReadError("reading a key");
        return std::nullopt;
    }
    const int type = sqlite3_column_int(s, 0);
    if constexpr (std::is_same_v<T, int>) {
        if (type != int(Type::Int)) return std::nullopt;
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        // An integer outside int's range, such as 3000000000, reads as absent instead of wrapping.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return int(v);
    } else if constexpr (std::is_same_v<T, float>) {
        if (type != int(Type::Float)) return std::nullopt;
        // SQLite stores a NaN as NULL.
        if (sqlite3_column_type(s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        return float(sqlite3_column_double(s, 1));
    } else {
        if (type != int(Type::String)) return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        // The byte count, not a terminator, sets the length, so text with embedded zero bytes
        // survives.
        return std::string(text ? text : "", size_t(sqlite3_column_bytes(s, 1)));
    }
}

// The value layer (SaveStoreValues.cpp) reads through these.
template std::optional<int> SaveStore::Read<int>(std::string_view) const;
template std::optional<float> SaveStore::Read<float>(std::string_view) const;
template std::optional<std::string> SaveStore::Read<std::string>(std::string_view) const;

bool SaveStore::HasKey(std::string_view key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.has_value();
    if (clearAll_) return false;
    sqlite3_stmt* s = stmt_->has.s;
    Use use(s);
    BindKey(s, key);
    int rc = sqlite3_step(s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ReportReadError("looking up a key");
    return rc == SQLITE_ROW;
}

bool SaveStore::Commit(std::string& error) {
    // Steps a bound statement once; Use then resets it and drops its bindings, so the loop below
    // can bind the same statement for the next key.
    auto run = [&](sqlite3_stmt* s) {
        Use use(s);
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        if (error.empty()) error = sqlite3_errmsg(db_); // keep the first cause, not the rollback's
        return false;
    };
    // IMMEDIATE takes the write lock up front, so a competing writer shows up here, before
    // anything has changed and with nothing to roll back.
    if (!run(stmt_->begin.s)) return false;
    // The wipe must precede the loop, as pending_ holds writes made after DeleteAll. DeleteAll
    // followed by SetInt("a", 5) empties the table, then inserts a with type 1.
    bool ok = !clearAll_ || run(stmt_->eraseAll.s);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        if (!value) {
            sqlite3_stmt* s = stmt_->erase.s;
            BindKey(s, key);
            ok = run(s);
            continue;
        }
        sqlite3_stmt* s = stmt_->upsert.s;
        BindKey(s, key);
        sqlite3_bind_int(s, 2, int(value->index()) + 1); // variant order matches Type
        if (const int* i = std::get_if<int>(&*value)) sqlite3_bind_int64(s, 3, *i);
        else if (const float* f = std::get_if<float>(&*value)) sqlite3_bind_double(s, 3, double(*f));
        else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(s, 3, text.data(), int(text.size()), SQLITE_STATIC);
        }
        ok = run(s);
    }
    if (ok) ok = run(stmt_->commit.s);
    // A failed COMMIT may leave the transaction open; close it so the next Save starts clean.
    if (!ok && !sqlite3_get_autocommit(db_)) run(stmt_->rollback.s);
    return ok;
}

std::vector<SaveStore::Entry> SaveStore::All() const {
    // Saved rows go in first and pending changes are laid over them; the map's order gives the
    // sorted result.
    std::map<std::string, Entry, std::less<>> merged;
    if (!clearAll_) {
        sqlite3_stmt* s = stmt_->all.s;
        Use use(s);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const Type type = Type(sqlite3_column_int(s, 1));
            std::string text;
            if (type == Type::Float)
                text = sqlite3_column_type(s, 2) == SQLITE_NULL ? "nan" : FloatText(float(sqlite3_column_double(s, 2)));
            else if (const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s, 2)))
                text.assign(v, size_t(sqlite3_column_bytes(s, 2)));
            std::string k = key ? key : "";
            merged[k] = Entry{k, type, std::move(text)};
        }
        // A failed listing is only logged: rows read so far are still returned, with the pending
        // changes applied.
        if (rc != SQLITE_DONE) ReportReadError("listing the keys");
    }
    for (const auto& [key, value] : pending_) {
        if (!value) {
            merged.erase(key);
            continue;
        }
        // The index counts from 0 and Type from 1: a float has index 1 and becomes Type 2.
        Entry e{key, Type(int(value->index()) + 1), {}};
        if (const int* i = std::get_if<int>(&*value)) e.value = std::to_string(*i);
        else if (const float* f = std::get_if<float>(&*value)) e.value = FloatText(*f);
        else e.value = std::get<std::string>(*value);
        merged[key] = std::move(e);
    }
    std::vector<Entry> out;
    out.reserve(merged.size());
    for (auto& [key, e] : merged) out.push_back(std::move(e));
    return out;
}

} // namespace ps
