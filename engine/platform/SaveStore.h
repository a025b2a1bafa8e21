#pragma once
// The persistent key-value store that holds all of the player's progress: int, float and text values
// by key, kept in one SQLite file. Writes wait in memory until Save(); after Save() returns they survive
// the process being killed. A damaged file is moved aside and the game goes on with a fresh store; a file
// that is sound but cannot be used now (full disk, no permission, read-only) is left alone and the
// session runs from memory.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ps {

class SaveStore {
public:
    // Stored in the file's type column: keep the numbers stable.
    enum class Type { Int = 1, Float = 2, String = 3 };

    struct Entry {
        std::string key;
        Type type;
        std::string value; // the value as text, for dumps
    };

    // Opens (or creates) the store at `path`; ":memory:" gives a store that keeps nothing. Never fails:
    // a damaged file is moved aside; a file that cannot be used, or cannot be moved, leaves the store in
    // memory only (holding a copy of the file's progress when the file can still be read).
    static std::unique_ptr<SaveStore> Open(const std::string& path);
    ~SaveStore(); // saves

    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // A key stored with another type reads as the caller's default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every write since the last successful Save. On failure the error is logged and the writes
    // stay pending for the next Save.
    void Save();
    bool HasUnsaved() const { return clearAll_ || !pending_.empty(); }

    // Every entry, saved or not, sorted by key.
    std::vector<Entry> All() const;

    const std::string& Path() const { return path_; }
    // False when the file could not be used and the store lives in memory only.
    bool Persistent() const { return persistent_; }

    // The process-wide store the game reads and writes. With none set, a memory-only store is used
    // (and a warning is logged once).
    static SaveStore& Current();
    static void SetCurrent(SaveStore* store);

private:
    using Value = std::variant<int, float, std::string>;
    struct Statements;

    SaveStore(std::string path, sqlite3* db, bool persistent);
    bool Prepare();
    template <class T> std::optional<T> Read(std::string_view key) const;
    void Write(std::string_view key, Value value);
    bool Commit(std::string& error);
    void ReportReadError(const char* what) const;
    // A store going away stops being the current one.
    static void ForgetCurrent(const SaveStore* store);

    std::string path_;
    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    std::unique_ptr<Statements> stmt_;
    // Unsaved writes; an empty optional is a deleted key. With clearAll_, every saved key counts as gone.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearAll_ = false;
    mutable std::string lastReadError_;
};

} // namespace ps
