// The save store's value layer, the same on every backend: reads see unsaved writes first, writes and
// deletions wait in memory until Save() hands them to the backend's Commit, and a failed commit keeps
// them for the next save. Also the process-wide current store.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"

namespace ps {
namespace {
// Namespace scope (constant-initialised) so that it outlives the log at exit.
SaveStore* g_current = nullptr;
std::unique_ptr<SaveStore> g_fallback; // the memory-only store used while none is set
} // namespace

int SaveStore::GetInt(std::string_view key, int def) const { return Read<int>(key).value_or(def); }
float SaveStore::GetFloat(std::string_view key, float def) const { return Read<float>(key).value_or(def); }
std::string SaveStore::GetString(std::string_view key, std::string_view def) const {
    if (auto v = Read<std::string>(key)) return std::move(*v);
    return std::string(def);
}

void SaveStore::Write(std::string_view key, Value value) {
    auto it = pending_.find(key);
    if (it == pending_.end()) pending_.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

void SaveStore::SetInt(std::string_view key, int value) { Write(key, value); }
void SaveStore::SetFloat(std::string_view key, float value) { Write(key, value); }
void SaveStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

void SaveStore::DeleteKey(std::string_view key) {
    auto it = pending_.find(key);
    if (it == pending_.end()) pending_.emplace(std::string(key), std::nullopt);
    else it->second.reset();
}

void SaveStore::DeleteAll() {
    pending_.clear();
    clearAll_ = true;
}

void SaveStore::Save() {
    if (!HasUnsaved()) return;
    std::string error;
    if (!Commit(error)) {
        Log::Error("save store " + path_ + ": saving failed, keeping " + std::to_string(pending_.size()) +
                   " unsaved change(s) for the next save: " + error);
        return;
    }
    pending_.clear();
    clearAll_ = false;
}

SaveStore& SaveStore::Current() {
    if (g_current) return *g_current;
    if (!g_fallback) {
        Log::Warning("no save store set: using a memory-only store, progress will not be kept");
        g_fallback = Open(":memory:");
    }
    return *g_fallback;
}

void SaveStore::SetCurrent(SaveStore* store) { g_current = store; }

void SaveStore::ForgetCurrent(const SaveStore* store) {
    if (g_current == store) g_current = nullptr;
}

} // namespace ps
