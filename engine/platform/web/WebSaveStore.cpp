// The save store of the web build: the same keys, types and rules as the desktop's SQLite store,
// kept in the browser's local storage. Every Save() writes its changes to local storage before it
// returns (local storage writes are synchronous), so they survive a reload and a closed tab.
//
// Each key is one item, "pocketstrike|<store path>|<key>", holding "<type>:<value>" with the type
// numbers of SaveStore::Type. An item that does not read back as a value of its type is reported,
// moved aside under "pocketstrike-damaged|..." and left out; the game goes on without it.
#include "engine/platform/SaveStore.h"

#include <emscripten.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ps {
namespace {

// clang-format off
EM_JS(int, ps_js_storage_ok, (), {
    try {
        var k = "pocketstrike-probe";
        window.localStorage.setItem(k, "1");
        window.localStorage.removeItem(k);
        return 1;
    } catch (e) {
        return 0;
    }
});
// Every item under a prefix as a JSON object, in memory the caller frees.
EM_JS(char*, ps_js_storage_list, (const char* prefix), {
    var p = UTF8ToString(prefix);
    var out = {};
    try {
        var s = window.localStorage;
        for (var i = 0; i < s.length; ++i) {
            var k = s.key(i);
            if (k !== null && k.startsWith(p)) out[k.substring(p.length)] = s.getItem(k);
        }
    } catch (e) {
        console.error("local storage cannot be read", e);
    }
    var text = JSON.stringify(out);
    var n = lengthBytesUTF8(text) + 1;
    var mem = _malloc(n);
    stringToUTF8(text, mem, n);
    return mem;
});
EM_JS(int, ps_js_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(int, ps_js_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

std::string FloatText(float v) {
    if (std::isnan(v)) return "nan";
    // The shortest text that reads back as the same float, as the desktop store writes it.
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

// "<type>:<value>" for a stored value.
std::string Encode(int type, const std::string& value) { return std::to_string(type) + ":" + value; }

} // namespace

// The web store keeps what local storage holds in memory (read once at start) and where it lives.
struct SaveStore::Statements {
    std::string prefix;
    std::map<std::string, Value, std::less<>> saved;
};

std::unique_ptr<SaveStore> SaveStore::Open(const std::string& path) {
    const bool memory = path == ":memory:";
    const bool usable = !memory && ps_js_storage_ok();
    if (!memory && !usable) Log::Error("save store: the browser's local storage cannot be used: progress is kept in memory only");
    std::unique_ptr<SaveStore> store(new SaveStore(path, nullptr, usable));
    store->stmt_->prefix = "pocketstrike|" + path + "|";
    if (!usable) return store;

    char* listed = ps_js_storage_list(store->stmt_->prefix.c_str());
    const auto items = nlohmann::json::parse(listed ? listed : "{}", nullptr, false);
    std::free(listed);
    if (!items.is_object()) return store;
    for (auto it = items.begin(); it != items.end(); ++it) {
        const std::string& key = it.key();
        const std::string raw = it->is_string() ? it->get<std::string>() : std::string();
        std::optional<Value> value;
        const size_t colon = raw.find(':');
        const std::string type = colon == std::string::npos ? std::string() : raw.substr(0, colon);
        const std::string text = colon == std::string::npos ? std::string() : raw.substr(colon + 1);
        char* end = nullptr;
        errno = 0;
        if (type == "1") {
            const long long v = std::strtoll(text.c_str(), &end, 10);
            if (!text.empty() && *end == 0 && errno == 0 && v >= INT_MIN && v <= INT_MAX) value = int(v);
        } else if (type == "2") {
            const float v = std::strtof(text.c_str(), &end);
            if (!text.empty() && *end == 0) value = v;
        } else if (type == "3") {
            value = text;
        }
        if (!value) {
            Log::Error("save store: the stored value of \"" + key + "\" is damaged (\"" + raw.substr(0, 40) +
                       "\"); it is moved aside and the key starts over");
            const std::string from = store->stmt_->prefix + key;
            ps_js_storage_set(("pocketstrike-damaged|" + path + "|" + key).c_str(), raw.c_str());
            ps_js_storage_remove(from.c_str());
            continue;
        }
        store->stmt_->saved.emplace(key, std::move(*value));
    }
    return store;
}

SaveStore::SaveStore(std::string path, sqlite3* db, bool persistent)
    : path_(std::move(path)), db_(db), persistent_(persistent), stmt_(std::make_unique<Statements>()) {}

SaveStore::~SaveStore() {
    (void)db_; // the web store has no database
    Save();
    ForgetCurrent(this);
}

bool SaveStore::Prepare() { return true; }
void SaveStore::ReportReadError(const char*) const {}

template <class T> std::optional<T> SaveStore::Read(std::string_view key) const {
    const Value* v = nullptr;
    if (auto it = pending_.find(key); it != pending_.end()) {
        if (!it->second) return std::nullopt;
        v = &*it->second;
    } else {
        if (clearAll_) return std::nullopt;
        auto s = stmt_->saved.find(key);
        if (s == stmt_->saved.end()) return std::nullopt;
        v = &s->second;
    }
    if (const T* t = std::get_if<T>(v)) return *t;
    return std::nullopt; // stored with another type
}

// The value layer (SaveStoreValues.cpp) reads through these.
template std::optional<int> SaveStore::Read<int>(std::string_view) const;
template std::optional<float> SaveStore::Read<float>(std::string_view) const;
template std::optional<std::string> SaveStore::Read<std::string>(std::string_view) const;

bool SaveStore::HasKey(std::string_view key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second.has_value();
    if (clearAll_) return false;
    return stmt_->saved.find(key) != stmt_->saved.end();
}

bool SaveStore::Commit(std::string& error) {
    Statements& s = *stmt_;
    if (persistent_) {
        bool ok = true;
        if (clearAll_)
            for (const auto& [key, value] : s.saved) ok = ps_js_storage_remove((s.prefix + key).c_str()) && ok;
        for (const auto& [key, value] : pending_) {
            const std::string item = s.prefix + key;
            if (!value) {
                ok = ps_js_storage_remove(item.c_str()) && ok;
                continue;
            }
            std::string text;
            if (const int* i = std::get_if<int>(&*value)) text = Encode(int(Type::Int), std::to_string(*i));
            else if (const float* f = std::get_if<float>(&*value)) text = Encode(int(Type::Float), FloatText(*f));
            else text = Encode(int(Type::String), std::get<std::string>(*value));
            ok = ps_js_storage_set(item.c_str(), text.c_str()) && ok;
        }
        if (!ok) {
            error = "the browser's local storage refused a write (full or blocked)";
            return false;
        }
    }
    if (clearAll_) s.saved.clear();
    for (auto& [key, value] : pending_) {
        if (!value) s.saved.erase(key);
        else s.saved.insert_or_assign(key, *value);
    }
    return true;
}

std::vector<SaveStore::Entry> SaveStore::All() const {
    std::map<std::string, Entry, std::less<>> merged;
    auto entry = [](const std::string& key, const Value& v) {
        Entry e{key, Type(int(v.index()) + 1), {}};
        if (const int* i = std::get_if<int>(&v)) e.value = std::to_string(*i);
        else if (const float* f = std::get_if<float>(&v)) e.value = FloatText(*f);
        else e.value = std::get<std::string>(v);
        return e;
    };
    if (!clearAll_)
        for (const auto& [key, v] : stmt_->saved) merged[key] = entry(key, v);
    for (const auto& [key, value] : pending_) {
        if (!value) merged.erase(key);
        else merged[key] = entry(key, *value);
    }
    std::vector<Entry> out;
    out.reserve(merged.size());
    for (auto& [key, e] : merged) out.push_back(std::move(e));
    return out;
}

} // namespace ps
