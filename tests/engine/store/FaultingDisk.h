#pragma once

#include <cerrno>
#include <string>

#include "engine/store/StoreFaults.h"

// Watches (and on demand breaks) the disk under the store for the length of a test: counts
// the syncs that reach it and fails writes or syncs with the errno asked for.
class FaultingDisk {
public:
    FaultingDisk()
    {
        engine::StoreFaults::install([this](engine::StoreFaults::Operation op, const std::string&) {
            bool write = op == engine::StoreFaults::Operation::Write;
            int error = write ? writeError : syncError;
            if (error == 0) (write ? writes : syncs) += 1;
            return error;
        });
    }
    ~FaultingDisk() { engine::StoreFaults::clear(); }
    FaultingDisk(const FaultingDisk&) = delete;
    FaultingDisk& operator=(const FaultingDisk&) = delete;

    void heal() { writeError = syncError = 0; }

    int writeError = 0;  // errno for every write and truncation, 0 to let them through
    int syncError = 0;   // errno for every sync
    int writes = 0;      // writes and syncs that went through
    int syncs = 0;
};
