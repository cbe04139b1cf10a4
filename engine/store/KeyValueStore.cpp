/*
 * Serves typed reads from an in-memory table and sends changes to the SQLite file in batches. A
 * write updates the table first and marks its key dirty; a commit then looks up each dirty key
 * again, so several writes to one key cost one row and a key missing from the table becomes a
 * delete. Dirty keys are forgotten only after the file accepts them, so a failed batch stays
 * complete for the next try. After a success the recorded failure is cleared, and then the waiting
 * listeners run.
 */
#include "engine/store/KeyValueStore.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kLogTag = "store";

std::unique_ptr<KeyValueStore> installedStore;
uint64_t installs = 0;

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path, std::string& error)
{
    std::unique_ptr<StoreFile> file = StoreFile::open(path, error);
    if (!file) return nullptr;
    std::vector<StoreFile::Row> rows;
    std::vector<std::string> unreadable;
    if (!file->readAll(rows, unreadable, error)) return nullptr;

    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->file_ = std::move(file);
    store->path_ = path;
    // Leaves room for as many new keys as were loaded before the table must rehash: 100 rows
    // reserve space for 200.
    store->table_.reserve(rows.size() * 2);
    for (StoreFile::Row& row : rows) store->table_.emplace(std::move(row.key), std::move(row.value));
    for (std::string& key : unreadable) {
        // Logged before the key is moved from on the next line.
        logLine(kLogTag, path + ": \"" + key + "\" holds a value this store did not write; ignored");
        store->unreadable_.insert(std::move(key));
    }
    return store;
}

KeyValueStore::~KeyValueStore() = default;

// The result points into the table, or at the caller's scratch when reading from the file. Use it
// before the key is removed and while scratch lives; the getters copy the value out at once.
const StoredValue* KeyValueStore::lookup(const std::string& key, StoredValue& scratch) const
{
    if (readsFromFile_ && file_) return file_->readOne(key, scratch) ? &scratch : nullptr;
    auto it = table_.find(key);
    return it == table_.end() ? nullptr : &it->second;
}

std::optional<KeyValueStore::Entry> KeyValueStore::find(const std::string& key) const
{
    StoredValue scratch;
    const StoredValue* v = lookup(key, scratch);
    if (!v) return std::nullopt;
    return Entry{key, v->type, v->integer, v->text};
}

void KeyValueStore::reportMismatch(const std::string& key, const char* wanted) const
{
    // The set remembers the key alone, so a key already logged as not an integer stays silent when
    // it is later read as a text.
    if (!mismatchReported_.insert(key).second) return;
    logLine(kLogTag, path_ + ": \"" + key + "\" is not " + wanted + "; the default is used");
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const
{
    StoredValue scratch;
    const StoredValue* v = lookup(key, scratch);
    if (!v) return defaultValue;
    // Booleans pass because only text is refused. A stored 2147483648 is one past INT_MAX: it
    // gives the default here, while getInt64 returns it whole.
    if (v->type == Type::Text || v->integer < INT_MIN || v->integer > INT_MAX) {
        reportMismatch(key, "an integer");
        return defaultValue;
    }
    return static_cast<int>(v->integer);
}

int64_t KeyValueStore::getInt64(const std::string& key, int64_t defaultValue) const
{
    StoredValue scratch;
    const StoredValue* v = lookup(key, scratch);
    if (!v) return defaultValue;
    if (v->type == Type::Text) {
        reportMismatch(key, "an integer");
        return defaultValue;
    }
    return v->integer;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const
{
    StoredValue scratch;
    const StoredValue* v = lookup(key, scratch);
    if (!v) return defaultValue;
    if (v->type == Type::Text) {
        reportMismatch(key, "a boolean");
        return defaultValue;
    }
    return v->integer != 0;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const
{
    StoredValue scratch;
    const StoredValue* v = lookup(key, scratch);
    if (!v) return defaultValue;
    if (v->type != Type::Text) {
        reportMismatch(key, "a text");
        return defaultValue;
    }
    return v->text;
}

bool KeyValueStore::has(const std::string& key) const
{
    StoredValue scratch;
    return lookup(key, scratch) != nullptr;
}

// Changes the table at once, whatever happens to the file. Setting an equal value marks nothing,
// so repeating a setting every frame causes no disk work.
bool KeyValueStore::write(const std::string& key, StoredValue value)
{
    auto it = table_.find(key);
    if (it == table_.end()) {
        table_.emplace(key, std::move(value));
        dirty_.insert(key);
    } else if (!(it->second == value)) {
        it->second = std::move(value);
        dirty_.insert(key);
    }
    // An unchanged value that is not waiting is already in the file.
    return commitIfOutside();
}

bool KeyValueStore::setInt(const std::string& key, int value)
{
    return write(key, StoredValue{Type::Integer, value, {}});
}

bool KeyValueStore::setInt64(const std::string& key, int64_t value)
{
    return write(key, StoredValue{Type::Integer, value, {}});
}

bool KeyValueStore::setBool(const std::string& key, bool value)
{
    return write(key, StoredValue{Type::Boolean, value ? 1 : 0, {}});
}

bool KeyValueStore::setString(const std::string& key, const std::string& value)
{
    return write(key, StoredValue{Type::Text, 0, value});
}

bool KeyValueStore::remove(const std::string& key)
{
    // An unreadable key has a row in the file but none in the table. Marking it dirty is what gets
    // that row deleted; a key found in neither place needs no commit.
    if (table_.erase(key) > 0 || unreadable_.count(key)) dirty_.insert(key);
    return commitIfOutside();
}

bool KeyValueStore::commitIfOutside()
{
    // Nothing is tried inside a transaction; the result only tells whether an earlier failure is
    // still standing.
    if (depth_ > 0) return !failure_.failed();
    if (dirty_.empty()) return true;
    if (failure_.failed()) return false;  // waits for commit()
    return commitNow(false);
}

bool KeyValueStore::endTransaction()
{
    if (depth_ == 0) return true;
    // With two transactions open, the first end takes the depth from 2 to 1 and stops here; the
    // second reaches 0 and goes on to commit. An end without a begin is ignored above, so the
    // depth cannot go negative.
    if (--depth_ > 0) return true;
    if (dirty_.empty()) {
        runAfterCommit();
        return true;
    }
    if (failure_.failed()) return false;
    return commitNow(false);
}

bool KeyValueStore::commit()
{
    return commitNow(true);
}

bool KeyValueStore::commitNow(bool retry)
{
    // Refuses a commit started while another is still handing its changes to the file.
    if (committing_) return false;
    if (!dirty_.empty()) {
        committing_ = true;
        // Builds the batch from pointers to keys in dirty_ and values in table_, so neither may
        // change until the file's commit returns. It is a lambda because recreateFile() adds keys
        // to dirty_, and the second attempt needs a fresh list.
        auto changesOf = [this] {
            std::vector<StoreFile::Change> changes;
            changes.reserve(dirty_.size());
            for (const std::string& key : dirty_) {
                auto it = table_.find(key);
                changes.push_back({&key, it == table_.end() ? nullptr : &it->second});
            }
            return changes;
        };
        StoreFailure failure;
        bool ok = false;
        if (file_) {
            ok = file_->commit(changesOf(), failure);
        } else {
            // A file made again at its path could not be opened: it is tried at each retry.
            failure = StoreFailure{StoreFailure::Kind::Removed, path_, path_ + ": cannot save: the file is gone"};
        }
        // Only a retry the player asked for makes a file that went away again, so that they
        // hear of it first.
        if (!ok && retry && failure.kind == StoreFailure::Kind::Removed && recreateFile())
            ok = file_->commit(changesOf(), failure);
        committing_ = false;
        if (!ok) {
            fail(failure);
            return false;
        }
        // These rows now hold values this store wrote, or are deleted, so they no longer count as
        // unreadable.
        for (const std::string& key : dirty_) unreadable_.erase(key);
        dirty_.clear();
    }
    // The failure must be cleared before the listeners run, or what they write would be held back
    // until the next commit().
    if (failure_.failed()) {
        logLine(kLogTag, path_ + ": saved again");
        failure_ = StoreFailure{};
    }
    runAfterCommit();
    return true;
}

bool KeyValueStore::recreateFile()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Only a path left empty is taken: whatever stands there now is someone else's file.
    if (fs::exists(path_, ec) || ec) return false;
    // Closes the old file before its journals are removed and the path is opened again. If that
    // open fails, file_ stays null and commitNow() reports the file as gone until a later retry
    // succeeds.
    file_.reset();
    // Journal files left at the path belong to the file that went away; a new file must not
    // take them for its own.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(path_ + suffix, ec);
    std::string error;
    file_ = StoreFile::open(path_, error);
    if (!file_) {
        logLine(kLogTag, error);
        return false;
    }
    logLine(kLogTag, path_ + ": the file had gone; made again from the game's memory");
    unreadable_.clear();
    // The new file is empty, so every key must be written, not just those that were waiting.
    for (const auto& entry : table_) dirty_.insert(entry.first);
    return true;
}

void KeyValueStore::fail(const StoreFailure& failure)
{
    // Later failures replace the stored reason but are neither logged nor passed to the listener
    // until a commit succeeds and clears the state.
    bool first = !failure_.failed();
    failure_ = failure;
    if (!first) return;
    logLine(kLogTag, failure.message);
    if (failureListener_) failureListener_(failure_);
}

void KeyValueStore::afterCommit(std::function<void()> listener)
{
    if (!listener) return;
    afterCommit_.push_back(std::move(listener));
    runAfterCommit();
}

// Runs listeners in rounds while nothing is dirty. If listener A writes a key and registers B, A's
// write is committed first and B runs in the next round; should that commit fail, B stays queued.
void KeyValueStore::runAfterCommit()
{
    // A listener's own writes and listeners are taken by the loop below.
    if (runningListeners_) return;
    runningListeners_ = true;
    while (!afterCommit_.empty() && dirty_.empty()) {
        std::vector<std::function<void()>> due;
        // Listeners may register more while they run, which would invalidate a loop over
        // afterCommit_ itself.
        due.swap(afterCommit_);
        // What the listeners write goes into one commit with them.
        ++depth_;
        for (auto& listener : due) listener();
        --depth_;
        // Inside an open transaction, or after a failure, the writes stay waiting and the loop
        // condition ends the rounds. The commit below calls runAfterCommit() again, which returns
        // at once because of runningListeners_.
        if (depth_ > 0 || dirty_.empty() || failure_.failed()) continue;
        if (!commitNow(false)) break;
    }
    runningListeners_ = false;
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries(const std::string& prefix) const
{
    std::vector<Entry> result;
    for (const auto& [key, value] : table_) {
        // An empty prefix matches every key, and a key shorter than the prefix never matches: "ab"
        // takes "abc" but not "a".
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        result.push_back(Entry{key, value.type, value.integer, value.text});
    }
    // The table is a hash map with no useful order of its own.
    std::sort(result.begin(), result.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return result;
}

std::string KeyValueStore::formatValue(const Entry& entry)
{
    switch (entry.type) {
        case Type::Integer:
            return std::to_string(entry.integer);
        case Type::Boolean:
            return entry.integer ? "true" : "false";
        case Type::Text:
            break;
    }
    std::string out;
    out.reserve(entry.text.size());
    for (char c : entry.text) {
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string KeyValueStore::formatEntry(const Entry& entry)
{
    return entry.key + "=" + formatValue(entry);
}

KeyValueStore* KeyValueStore::shared()
{
    return installedStore.get();
}

// Destroys the previous store, so pointers kept from shared() are dead afterwards; holders compare
// generation() to notice. Installing null counts too and leaves shared() null.
void KeyValueStore::install(std::unique_ptr<KeyValueStore> store)
{
    ++installs;
    installedStore = std::move(store);
}

uint64_t KeyValueStore::generation()
{
    return installs;
}

}  // namespace engine
