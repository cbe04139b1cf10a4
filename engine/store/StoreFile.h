#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreFailure.h"

struct sqlite3;

namespace engine {

// A typed value as the store keeps it, in memory and in the file.
struct StoredValue {
    enum class Type { Integer, Boolean, Text };
    Type type = Type::Integer;
    int64_t integer = 0;  // Integer and Boolean (0 or 1)
    std::string text;     // Text

    bool operator==(const StoredValue& other) const
    {
        return type == other.type && (type == Type::Text ? text == other.text : integer == other.integer);
    }
};

// The SQLite file under the save store: one table of typed values under text keys, WAL
// journal, synchronous=FULL. It checks a file before touching it (a file that is not a
// database, a database of another program or a damaged one is refused and never written),
// reads every row once, and writes groups of changes, each as one durable transaction.
class StoreFile {
public:
    struct Row {
        std::string key;
        StoredValue value;
    };
    // One change of a commit: the new value, or null to delete the key.
    struct Change {
        const std::string* key;
        const StoredValue* value;
    };

    // Opens (creating when absent) the file. On failure returns null and sets `error` to a
    // message naming the file and what is wrong; an existing file is never overwritten.
    static std::unique_ptr<StoreFile> open(const std::string& path, std::string& error);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Every row this store can read; `unreadable` gets the keys of rows it did not write
    // itself (damaged from outside), which the store treats as absent.
    bool readAll(std::vector<Row>& rows, std::vector<std::string>& unreadable, std::string& error);
    // One row read from the file itself; false when absent or unreadable.
    bool readOne(const std::string& key, StoredValue& value);

    // Writes every change in one transaction, durable when this returns true. On failure
    // nothing of it is in the file and `failure` says why.
    bool commit(const std::vector<Change>& changes, StoreFailure& failure);
    // Whether the file at the path is no longer the one open here (deleted or replaced).
    bool hasMoved();

    // How many bytes the disk of `path` (or of its folder, for a file not made yet) has free
    // for this user; -1 when that cannot be told.
    static int64_t freeBytes(const std::string& path);

    const std::string& path() const { return path_; }

private:
    StoreFile() = default;
    bool prepareStatements(std::string& error);
    StoreFailure describeCommitFailure(const std::string& what);

    struct Statements;
    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::string path_;
};

}  // namespace engine
