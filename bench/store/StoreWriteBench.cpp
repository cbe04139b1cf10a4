// The cost of one durable save: a store write against rewriting a whole XML file of the same
// keys with an fsync per commit, at 100 and 1,000 keys; and the writes of a frame, which wait
// in memory and reach the disk in one commit at its end, against the same writes committed
// one by one, as every setter did before. All run in the same program, on the same disk (the
// system's temporary folder; set TMPDIR to measure another one).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Value.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"

namespace {

// Commits per measurement: each one waits for the disk, so a few hundred give a stable figure
// and keep the whole run well under a minute.
constexpr int kCommits = 200;

std::string keyName(int i)
{
    return "Yugemi_PossessRecipe_1_" + std::to_string(i);
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "yugemi-bench-XXXXXX").string();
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

// A store holding `keys` integers, filled in one transaction so that setting up stays quick.
std::unique_ptr<engine::KeyValueStore> filledStore(const std::string& path, int keys)
{
    std::string error;
    if (!engine::KeyValueStore::open(path, error)) throw std::runtime_error(error);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO entries (key, type, value) VALUES (?1, 0, 0)", -1, &insert, nullptr);
    for (int i = 0; i < keys; ++i) {
        std::string key = keyName(i);
        sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    auto store = engine::KeyValueStore::open(path, error);
    if (!store) throw std::runtime_error(error);
    return store;
}

void StoreWrite(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    ScratchFolder folder;
    auto store = filledStore(folder.file("save.db"), keys);
    int i = 0;
    for (auto _ : state) {
        if (!store->setInt(keyName(i % keys), i)) {
            state.SkipWithError("store write failed");
            break;
        }
        ++i;
    }
    if (store->entries().size() != static_cast<size_t>(keys)) state.SkipWithError("key count changed");
    state.counters["keys"] = keys;
}

// The whole set of values as one XML property list, kept in memory and changed in place.
engine::Value xmlValues(int keys)
{
    engine::Value values{engine::Value::Dictionary{}};
    for (int k = 0; k < keys; ++k) values.mutableDictionary()[keyName(k)] = engine::Value("0");
    return values;
}

bool writeAndSync(const std::string& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The baseline: every commit writes the whole file again in place (truncate, write, fsync), as
// a file-per-store save does it. A crash during the write can lose the file, so this is the
// cheapest whole-file form, not an equally safe one.
void XmlRewrite(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    ScratchFolder folder;
    std::string path = folder.file("save.plist");
    engine::Value values = xmlValues(keys);
    int i = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        values.mutableDictionary()[keyName(i % keys)] = engine::Value(std::to_string(i));
        std::string xml = engine::PropertyList::write(values);
        if (!writeAndSync(path, xml)) {
            state.SkipWithError("file rewrite failed");
            break;
        }
        bytes = xml.size();
        ++i;
    }
    state.counters["keys"] = keys;
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

// The whole-file rewrite made as crash-safe as the store: a new file synced, renamed over the
// old one, and the folder synced so the rename itself is on disk.
void XmlRewriteAtomic(benchmark::State& state)
{
    const int keys = static_cast<int>(state.range(0));
    ScratchFolder folder;
    std::string path = folder.file("save.plist");
    std::string temporary = path + ".new";
    int dirFd = ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    engine::Value values = xmlValues(keys);
    int i = 0;
    for (auto _ : state) {
        values.mutableDictionary()[keyName(i % keys)] = engine::Value(std::to_string(i));
        std::string xml = engine::PropertyList::write(values);
        if (dirFd < 0 || !writeAndSync(temporary, xml) || ::rename(temporary.c_str(), path.c_str()) != 0 ||
            ::fsync(dirFd) != 0) {
            state.SkipWithError("file replacement failed");
            break;
        }
        ++i;
    }
    if (dirFd >= 0) ::close(dirFd);
    state.counters["keys"] = keys;
}

// One write made while a frame's transaction is open: it goes to memory only, the frame's end
// commits it with the rest.
void StoreWriteInsideAFrame(benchmark::State& state)
{
    ScratchFolder folder;
    auto store = filledStore(folder.file("save.db"), 1000);
    store->beginTransaction();
    int i = 0;
    for (auto _ : state) {
        store->setInt(keyName(i % 1000), i);
        ++i;
    }
    // After the timed loop: the frame's end, which commits everything at once.
    if (!store->endTransaction()) state.SkipWithError("the frame's commit failed");
}
BENCHMARK(StoreWriteInsideAFrame)->Unit(benchmark::kNanosecond);

// A frame that writes twenty keys (as a sale start does): one durable commit for all of them.
constexpr int kFrameWrites = 20;
void FrameOfTwentyWrites(benchmark::State& state)
{
    ScratchFolder folder;
    auto store = filledStore(folder.file("save.db"), 1000);
    int round = 0;
    for (auto _ : state) {
        store->beginTransaction();
        for (int k = 0; k < kFrameWrites; ++k) store->setInt(keyName(k), round);
        if (!store->endTransaction()) {
            state.SkipWithError("commit failed");
            break;
        }
        ++round;
    }
}
// The baseline: the same twenty writes, each committed on its own.
void TwentyWritesCommittedOneByOne(benchmark::State& state)
{
    ScratchFolder folder;
    auto store = filledStore(folder.file("save.db"), 1000);
    int round = 0;
    for (auto _ : state) {
        for (int k = 0; k < kFrameWrites; ++k)
            if (!store->setInt(keyName(k), round)) state.SkipWithError("commit failed");
        ++round;
    }
}
BENCHMARK(FrameOfTwentyWrites)->Iterations(kCommits)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(TwentyWritesCommittedOneByOne)->Iterations(kCommits / 4)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Wall-clock time: most of a commit is waiting for the disk, which CPU time would not show.
// 10,000 keys shows how each side grows with the size of the save.
#define YUGEMI_STORE_BENCH(fn) \
    BENCHMARK(fn)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(kCommits)->UseRealTime()->Unit(benchmark::kMicrosecond)
YUGEMI_STORE_BENCH(StoreWrite);
YUGEMI_STORE_BENCH(XmlRewrite);
YUGEMI_STORE_BENCH(XmlRewriteAtomic);

}  // namespace
