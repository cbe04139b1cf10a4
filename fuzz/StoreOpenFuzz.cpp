// Opens a save file made of arbitrary bytes (starting from real save files): the store must
// either refuse it with a message or open it and then read, write and read back without
// crashing. A refused file must be left exactly as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace {
std::string readAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where the machine has it: each run syncs the file, which a disk would make slow.
    static const std::filesystem::path dir =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("yugemi-fuzz-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "save.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << bytes;

    std::string error;
    std::unique_ptr<engine::KeyValueStore> store = engine::KeyValueStore::open(file.string(), error);
    if (!store) {
        if (error.empty()) std::abort();           // a refusal says why
        if (readAll(file) != bytes) std::abort();  // and never touches the file
        return 0;
    }
    for (const auto& entry : store->entries()) (void)engine::KeyValueStore::formatEntry(entry);
    store->setInt("Yugemi_FuzzCount", 7);
    store->setString("Yugemi_FuzzText", "ゆげみ");
    if (store->getInt("Yugemi_FuzzCount", 0) != 7) std::abort();
    return 0;
}
