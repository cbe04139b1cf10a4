// The first boot (every loading step on an empty store, several hundred keys) and a sale start
// (about twenty keys), each as the game makes them now, in one durable commit, against the
// same writes committed one by one, as every setter did before; and, for the first boot, a
// baseline that makes the same keys durable by rewriting one whole property-list file per
// write (truncate, write, fsync), as a plain file store would. All run on the system's
// temporary folder (set TMPDIR to measure another disk).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/LoadingSteps.h"
#include "catalogue/Catalogue.h"
#include "engine/core/Value.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"
#include "save/SaleStore.h"
#include "workplace/SaleClock.h"

namespace {

constexpr int64_t kNow = 1766502300;

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "yugemi-firstboot-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The catalogue the steps count items and recommended sets from.
void loadCatalogue()
{
    engine::Director::instance().files().setRoots({YUGEMI_RESOURCE_DIR});
    Catalogue::createAll();
}

bool installStore(const std::string& path)
{
    std::string error;
    auto store = engine::KeyValueStore::open(path, error);
    if (!store) return false;
    engine::KeyValueStore::install(std::move(store));
    return true;
}

engine::KeyValueStore& store()
{
    return *engine::KeyValueStore::shared();
}

std::map<std::string, engine::KeyValueStore::Entry> snapshot()
{
    std::map<std::string, engine::KeyValueStore::Entry> s;
    for (auto& e : store().entries()) s.emplace(e.key, e);
    return s;
}

// The keys `action` writes a new value to.
std::vector<engine::KeyValueStore::Entry> writtenBy(const std::function<void()>& action)
{
    auto before = snapshot();
    action();
    std::vector<engine::KeyValueStore::Entry> written;
    for (auto& [key, e] : snapshot()) {
        auto it = before.find(key);
        if (it == before.end() ||
            engine::KeyValueStore::formatValue(it->second) != engine::KeyValueStore::formatValue(e))
            written.push_back(e);
    }
    return written;
}

// Writes each entry again, each one its own durable commit (`round` makes every value new).
bool writeOneByOne(const std::vector<engine::KeyValueStore::Entry>& entries, int round)
{
    bool ok = true;
    for (const auto& e : entries) {
        switch (e.type) {
            case engine::KeyValueStore::Type::Text:
                ok = store().setString(e.key, e.text + std::to_string(round)) && ok;
                break;
            case engine::KeyValueStore::Type::Boolean:
                ok = store().setBool(e.key, round % 2 == 0) && ok;
                break;
            case engine::KeyValueStore::Type::Integer:
                ok = store().setInt(e.key, static_cast<int>(e.integer) + round) && ok;
                break;
        }
    }
    return ok;
}

void FirstBootInOneCommit(benchmark::State& state)
{
    ScratchFolder folder;
    loadCatalogue();
    int run = 0;
    size_t keys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!installStore(folder.file("save" + std::to_string(run++) + ".db"))) {
            state.SkipWithError("cannot open the store");
            break;
        }
        state.ResumeTiming();
        LoadingSteps::runAll(kNow);
        state.PauseTiming();
        keys = store().entries().size();
        engine::KeyValueStore::install(nullptr);
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(keys);
    Catalogue::destroyAll();
}

// The baseline: every key of the first boot committed on its own.
void FirstBootOneCommitPerWrite(benchmark::State& state)
{
    ScratchFolder folder;
    loadCatalogue();
    if (!installStore(folder.file("reference.db"))) throw std::runtime_error("cannot open the store");
    std::vector<engine::KeyValueStore::Entry> keys = writtenBy([] { LoadingSteps::runAll(kNow); });
    engine::KeyValueStore::install(nullptr);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!installStore(folder.file("save" + std::to_string(run++) + ".db"))) {
            state.SkipWithError("cannot open the store");
            break;
        }
        state.ResumeTiming();
        if (!writeOneByOne(keys, 0)) state.SkipWithError("a write failed");
        state.PauseTiming();
        engine::KeyValueStore::install(nullptr);
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(keys.size());
    Catalogue::destroyAll();
}

void WholeFileRewrites(benchmark::State& state)
{
    ScratchFolder folder;
    loadCatalogue();
    if (!installStore(folder.file("reference.db"))) throw std::runtime_error("cannot open the store");
    LoadingSteps::runAll(kNow);
    engine::Value::Dictionary finalState;
    for (const auto& e : store().entries()) finalState[e.key] = engine::Value(engine::KeyValueStore::formatValue(e));
    engine::KeyValueStore::install(nullptr);
    Catalogue::destroyAll();
    const std::string path = folder.file("save.plist");
    for (auto _ : state) {
        engine::Value::Dictionary file;
        for (const auto& [key, value] : finalState) {
            file[key] = value;
            std::string bytes = engine::PropertyList::write(engine::Value(file));
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                      ::fsync(fd) == 0;
            if (fd >= 0) ::close(fd);
            if (!ok) {
                state.SkipWithError("write failed");
                return;
            }
        }
    }
    state.counters["keys"] = static_cast<double>(finalState.size());
}

// A store after the first boot with a set of five of item 1 ready to sell.
void prepareSale(ScratchFolder& folder)
{
    loadCatalogue();
    if (!installStore(folder.file("sale.db"))) throw std::runtime_error("cannot open the store");
    LoadingSteps::runAll(kNow);
    for (int n = 1; n <= 5; ++n) PrivateUserDefault::setStoreWorkOnigiriNo(n, 1);
    PrivateUserDefault::setStoreWorkOnigiriPrice(100);
    PrivateUserDefault::setStoreWorkOnigiriPopularity(1);
}

void SaleStartInOneCommit(benchmark::State& state)
{
    ScratchFolder folder;
    prepareSale(folder);
    const std::vector<int> items(5, 1);
    int64_t now = kNow;
    for (auto _ : state) SaleClock::startSale(items, ++now);
    engine::KeyValueStore::install(nullptr);
    Catalogue::destroyAll();
}

// The baseline: each key a sale start changes, committed on its own.
void SaleStartOneCommitPerWrite(benchmark::State& state)
{
    ScratchFolder folder;
    prepareSale(folder);
    std::vector<engine::KeyValueStore::Entry> keys =
        writtenBy([] { SaleClock::startSale(std::vector<int>(5, 1), kNow); });
    int round = 0;
    for (auto _ : state)
        if (!writeOneByOne(keys, ++round)) state.SkipWithError("a write failed");
    state.counters["keys"] = static_cast<double>(keys.size());
    engine::KeyValueStore::install(nullptr);
    Catalogue::destroyAll();
}

// Each run waits for the disk up to a few hundred times: a handful of runs gives a stable figure.
BENCHMARK(FirstBootInOneCommit)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FirstBootOneCommitPerWrite)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFileRewrites)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SaleStartInOneCommit)->Iterations(50)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(SaleStartOneCommitPerWrite)->Iterations(50)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
