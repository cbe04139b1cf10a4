#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/store/StoreFailure.h"
#include "engine/store/StoreFile.h"

namespace engine {

// Typed values (integer, boolean, text) under text keys, kept in one SQLite file and, for
// reading, in a table in memory loaded when the store opens and changed with every write:
// reads never touch the file. A read of an absent key gives the caller's default. Keys only
// ever reach SQL as bound parameters.
//
// Writes reach the file in transactions. While a transaction is open (the frame loop opens
// one for every frame, the headless driver one for every input it delivers) writes wait in
// memory and are committed together, durably, when the outermost transaction ends; a write
// made outside any transaction is committed at once. A commit that fails keeps its writes
// waiting, reports the failure once and makes no further attempt until commit() is called.
//
// Reading a key stored with another type: integers and booleans read as each other (0 is
// false, any other integer true; false is 0, true 1); text never reads as a number or flag,
// nor a number as text: such a read, or an integer outside the int range, gives the default
// (logged once per key). A write replaces the value and its type.
class KeyValueStore {
public:
    using Type = StoredValue::Type;
    struct Entry {
        std::string key;
        Type type;
        int64_t integer = 0;  // Integer and Boolean
        std::string text;     // Text
    };
    using FailureListener = std::function<void(const StoreFailure&)>;

    // Opens (creating when absent) the store file and reads it whole. On failure returns null
    // and sets `error` to a message naming the file and what is wrong; an existing file is
    // never overwritten.
    static std::unique_ptr<KeyValueStore> open(const std::string& path, std::string& error);
    // Writes not committed yet are lost, as in a kill.
    ~KeyValueStore();

    int getInt(const std::string& key, int defaultValue) const;
    // Any stored integer, in its full 64 bits (times past 2038 among them).
    int64_t getInt64(const std::string& key, int64_t defaultValue) const;
    bool getBool(const std::string& key, bool defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool has(const std::string& key) const;

    // Each returns false when the write did not reach the file: outside a transaction its
    // commit failed, inside one the store has already failed. Either way the value is kept in
    // memory and committed by a later successful commit.
    bool setInt(const std::string& key, int value);
    bool setInt64(const std::string& key, int64_t value);
    bool setBool(const std::string& key, bool value);
    bool setString(const std::string& key, const std::string& value);
    bool remove(const std::string& key);
    // Kept for callers that commit explicitly: commits what waits (see commit()).
    void flush() { commit(); }

    // --- transactions -----------------------------------------------------------------------
    // Transactions nest; only the end of the outermost one commits (unless the store has
    // failed, which waits for commit()). endTransaction is false when its commit failed.
    void beginTransaction() { ++depth_; }
    bool endTransaction();
    bool inTransaction() const { return depth_ > 0; }
    // Commits every waiting write now, whatever transactions are open; true when it worked.
    // This is the retry after a failure: a file deleted or moved away under the game is made
    // again at its path, whole, from the table in memory.
    bool commit();
    bool hasPendingWrites() const { return !dirty_.empty(); }

    // Runs `listener` once every write made so far is in the file: at once when nothing waits,
    // else after the commit that takes them (never for writes that did not reach the disk).
    void afterCommit(std::function<void()> listener);

    // --- failure ----------------------------------------------------------------------------
    bool hasFailed() const { return failure_.failed(); }
    const StoreFailure& failure() const { return failure_; }
    // Told once each time commits start failing (the failure also goes to the log).
    void setFailureListener(FailureListener listener) { failureListener_ = std::move(listener); }
    // Free space on the disk of the save file, in bytes; -1 when it cannot be told.
    int64_t freeBytes() const { return StoreFile::freeBytes(path_); }

    // --- views ------------------------------------------------------------------------------
    // The stored entry of a key, with its type; nothing when absent.
    std::optional<Entry> find(const std::string& key) const;
    // Every entry whose key starts with `prefix`, sorted by key (bytewise).
    std::vector<Entry> entries(const std::string& prefix = "") const;
    // "KEY=VALUE": integers in decimal, booleans true/false, text as it is with each line
    // break written \n. formatValue is the part after "=".
    static std::string formatEntry(const Entry& entry);
    static std::string formatValue(const Entry& entry);
    const std::string& path() const { return path_; }

    // Reads go to the file itself, through SQLite, as they did before the table in memory;
    // only for measuring what the table saves. Call it with nothing waiting to be committed.
    void setReadsFromFile(bool fromFile) { readsFromFile_ = fromFile; }

    // The store the game uses (installed by the platform layer at start-up); null before that.
    static KeyValueStore* shared();
    static void install(std::unique_ptr<KeyValueStore> store);
    // Counts installs, so that a holder of an old store can tell it is gone.
    static uint64_t generation();

private:
    KeyValueStore() = default;
    // The value of a key as the game sees it, or null when absent.
    const StoredValue* lookup(const std::string& key, StoredValue& scratch) const;
    bool write(const std::string& key, StoredValue value);
    bool commitIfOutside();
    bool commitNow(bool retry);
    bool recreateFile();
    void fail(const StoreFailure& failure);
    void runAfterCommit();
    void reportMismatch(const std::string& key, const char* wanted) const;

    std::unique_ptr<StoreFile> file_;
    std::string path_;
    std::unordered_map<std::string, StoredValue> table_;
    // Keys changed since the last commit.
    std::unordered_set<std::string> dirty_;
    // Keys of rows in the file that this store did not write (read as absent until written).
    std::unordered_set<std::string> unreadable_;
    int depth_ = 0;
    bool committing_ = false;
    bool runningListeners_ = false;
    bool readsFromFile_ = false;
    StoreFailure failure_;
    FailureListener failureListener_;
    std::vector<std::function<void()>> afterCommit_;
    // Keys already reported for holding a value of another type than the one read (logged once).
    mutable std::unordered_set<std::string> mismatchReported_;
};

}  // namespace engine
