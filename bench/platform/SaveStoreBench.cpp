// One SetInt + Save of the save store against the floor it is built on: a raw SQLite upsert committed
// on its own, on the same kind of file (WAL, synchronous=NORMAL, the same table). The interleaved case
// times both in the same iterations, so machine noise hits both alike; its ratio is the figure to watch.
#include "bench/common/Bench.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "ps-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : ".";
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The floor: what a hand-written store would do for one write and its commit.
class RawStore {
public:
    explicit RawStore(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS save (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_,
                           "INSERT INTO save (key, type, value) VALUES (?1, 1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                           -1, &upsert_, nullptr);
    }
    ~RawStore() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    void Put(const char* key, int value) {
        sqlite3_bind_text(upsert_, 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 2, value);
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};


void BM_SaveStore_SetIntSave(benchmark::State& state) {
    Folder dir;
    auto store = ps::SaveStore::Open(dir.File("save.db"));
    int i = 0;
    for (auto _ : state) {
        store->SetInt("TestCoins", ++i);
        store->Save();
    }
}
BENCHMARK(BM_SaveStore_SetIntSave)->Unit(benchmark::kMicrosecond);

void BM_Raw_UpsertCommit(benchmark::State& state) {
    Folder dir;
    RawStore raw(dir.File("raw.db"));
    int i = 0;
    for (auto _ : state) raw.Put("TestCoins", ++i);
}
BENCHMARK(BM_Raw_UpsertCommit)->Unit(benchmark::kMicrosecond);


// Both in every iteration, alternating which goes first; medians, since WAL checkpoints add rare spikes.
void BM_Interleaved_StoreOverRaw(benchmark::State& state) {
    Folder dir;
    auto store = ps::SaveStore::Open(dir.File("save.db"));
    RawStore raw(dir.File("raw.db"));
    int i = 0;
    const ps::bench::Medians m = ps::bench::Alternate(
        state,
        [&] {
            store->SetInt("TestCoins", ++i);
            store->Save();
        },
        [&] { raw.Put("TestCoins", i); });
    if (m.secondNs <= 0) return;
    const double s = m.firstNs, r = m.secondNs;
    state.counters["store_us"] = s / 1000;
    state.counters["raw_us"] = r / 1000;
    state.counters["ratio"] = s / r;
    ps::bench::ReportRatio("SaveStore SetInt+Save / raw upsert+commit (median, same run)", s / r, 1.3);
}
BENCHMARK(BM_Interleaved_StoreOverRaw)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
