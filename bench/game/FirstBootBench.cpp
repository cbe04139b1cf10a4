// The whole first-boot initialisation (every loading step on an empty store, several hundred
// durable writes) against a baseline that makes the same keys durable by rewriting one whole
// property-list file per write (truncate, write, fsync), as a plain file store would. The
// baseline is a lower bound: it writes each key of the final state once, while the loading
// steps write some keys twice. Both run on the system's temporary folder (set TMPDIR to
// measure another disk).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/LoadingSteps.h"
#include "catalogue/Catalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"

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

void FirstBootInitialisation(benchmark::State& state)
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
        keys = engine::KeyValueStore::shared()->entries().size();
        engine::KeyValueStore::install(nullptr);
        state.ResumeTiming();
    }
    state.counters["keys"] = static_cast<double>(keys);
    Catalogue::destroyAll();
}

// The keys and values a first boot leaves, in key order.
engine::Value::Dictionary firstBootState(const ScratchFolder& folder)
{
    loadCatalogue();
    if (!installStore(folder.file("reference.db"))) throw std::runtime_error("cannot open the store");
    LoadingSteps::runAll(kNow);
    engine::Value::Dictionary state;
    for (const auto& e : engine::KeyValueStore::shared()->entries())
        state[e.key] = engine::Value(engine::KeyValueStore::formatValue(e));
    engine::KeyValueStore::install(nullptr);
    Catalogue::destroyAll();
    return state;
}

void WholeFileRewrites(benchmark::State& state)
{
    ScratchFolder folder;
    const engine::Value::Dictionary finalState = firstBootState(folder);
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

// Each run waits for the disk a few hundred times: a handful of runs gives a stable figure.
BENCHMARK(FirstBootInitialisation)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WholeFileRewrites)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
