#pragma once

#include <functional>
#include <string>

namespace engine {

// Lets tests make the disk under the save store fail: every write, truncation and sync of the
// store's files goes through a thin layer over SQLite's own file access that first asks the
// installed hook. The hook answers 0 to let the call through, or an errno value (ENOSPC, EIO)
// to fail it the way a full or broken disk would. Without a hook nothing is changed.
class StoreFaults {
public:
    enum class Operation { Write, Sync };
    using Hook = std::function<int(Operation operation, const std::string& file)>;

    // Replaces the hook (an empty one removes it). Call it on the game's thread only.
    static void install(Hook hook);
    static void clear() { install(nullptr); }

    // The name of the file layer the store opens its files with (registered on first use).
    static const char* fileLayerName();
};

}  // namespace engine
