// A read of the save store, from the table in memory that the store keeps, against the same
// read through SQLite on the file (a prepared SELECT with its file locking), as every read was
// made before. A save of about 600 keys, read in turn; both in one program, on the same file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"

namespace {

constexpr int kKeys = 600;

class ScratchStore {
public:
    ScratchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "yugemi-read-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        folder_ = pattern;
        std::string error;
        store_ = engine::KeyValueStore::open((folder_ / "save.db").string(), error);
        if (!store_) throw std::runtime_error(error);
        store_->beginTransaction();
        for (int i = 0; i < kKeys; ++i) {
            keys_.push_back("Yugemi_TutorialProgress_" + std::to_string(i / 30) + "_" + std::to_string(i % 30));
            store_->setInt(keys_.back(), i);
        }
        store_->endTransaction();
    }
    ~ScratchStore()
    {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    engine::KeyValueStore& store() { return *store_; }
    const std::string& key(size_t i) const { return keys_[i % keys_.size()]; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
    std::vector<std::string> keys_;
};

void readEveryKeyInTurn(benchmark::State& state, bool fromFile)
{
    ScratchStore scratch;
    scratch.store().setReadsFromFile(fromFile);
    size_t i = 0;
    long long sum = 0;
    for (auto _ : state) sum += scratch.store().getInt(scratch.key(i++), 0);
    benchmark::DoNotOptimize(sum);
    if (sum < 0) state.SkipWithError("a read went wrong");
    state.counters["keys"] = kKeys;
}

void StoreReadFromMemory(benchmark::State& state)
{
    readEveryKeyInTurn(state, false);
}
// The baseline: the read as it was, through SQLite.
void StoreReadThroughSqlite(benchmark::State& state)
{
    readEveryKeyInTurn(state, true);
}

BENCHMARK(StoreReadFromMemory)->Unit(benchmark::kNanosecond);
BENCHMARK(StoreReadThroughSqlite)->Unit(benchmark::kNanosecond);

}  // namespace
