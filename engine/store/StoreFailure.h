#pragma once

#include <string>

namespace engine {

// Why writes of the save store could not be made durable.
struct StoreFailure {
    enum class Kind {
        None,
        DiskFull,   // no space left on the disk (or the user's quota)
        DiskError,  // the disk reported an input/output error
        ReadOnly,   // the file or its disk no longer takes writes
        Removed,    // the file was deleted or moved away while the game ran
        Busy,       // another program holds the file
        Other,
    };
    Kind kind = Kind::None;
    std::string path;     // the save file
    std::string message;  // one line naming the file and the reason, for logs and the notice

    bool failed() const { return kind != Kind::None; }
};

}  // namespace engine
