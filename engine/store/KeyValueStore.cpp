#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Marks a database as this game's save file ("YGMI"); a database without it is someone else's.
constexpr int kApplicationId = 0x59474D49;
// Layout of the entries table; a file from a newer layout is refused rather than misread.
constexpr int kSchemaVersion = 1;
// How long a write waits for another process holding the file (a second copy of the game).
constexpr int kBusyTimeoutMs = 5000;
constexpr const char* kLogTag = "store";
// Pages the write-ahead journal may hold before it is copied back and rewound. A save holds
// a few dozen pages, so a small journal suffices; once rewound, each commit overwrites space
// already allocated, which makes its sync cheaper than one that grows the file.
constexpr int kCheckpointPages = 100;

// Type codes as stored in the `type` column; never renumber them.
constexpr int kTypeInteger = 0;
constexpr int kTypeBoolean = 1;
constexpr int kTypeText = 2;

constexpr const char* kCreateSchema =
    "CREATE TABLE entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value NOT NULL"
    ") WITHOUT ROWID";

// Statements kept prepared for the life of the store, in this order.
enum Statement { kSelectOne, kUpsert, kDelete, kSelectFrom, kStatementCount };
constexpr const char* kStatementSql[kStatementCount] = {
    "SELECT type, value FROM entries WHERE key = ?1",
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM entries WHERE key = ?1",
    "SELECT key, type, value FROM entries WHERE key >= ?1 ORDER BY key",
};

// Resets a statement when it goes out of scope, so a read or write never leaves a lock held.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse()
    {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_;
};

void bindText(sqlite3_stmt* s, int index, const std::string& text)
{
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* s, int column)
{
    const unsigned char* p = sqlite3_column_text(s, column);
    if (!p) return "";
    return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(s, column)));
}

// Reads the row at the statement's current position (type in `typeColumn`, value after it)
// into `entry`; false when the row does not hold a value this store writes (damaged from outside).
bool readRow(sqlite3_stmt* s, int typeColumn, KeyValueStore::Entry& entry)
{
    int type = sqlite3_column_int(s, typeColumn);
    int valueColumn = typeColumn + 1;
    int storage = sqlite3_column_type(s, valueColumn);
    switch (type) {
        case kTypeInteger:
        case kTypeBoolean:
            if (storage != SQLITE_INTEGER) return false;
            entry.type = type == kTypeInteger ? KeyValueStore::Type::Integer : KeyValueStore::Type::Boolean;
            entry.integer = sqlite3_column_int64(s, valueColumn);
            if (entry.type == KeyValueStore::Type::Boolean) entry.integer = entry.integer != 0 ? 1 : 0;
            return true;
        case kTypeText:
            if (storage != SQLITE_TEXT) return false;
            entry.type = KeyValueStore::Type::Text;
            entry.text = columnText(s, valueColumn);
            return true;
        default:
            return false;
    }
}

// One-row, one-column query used while checking a file; false (with `message`) on failure.
bool queryText(sqlite3* db, const char* sql, std::string& out, std::string& message)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        message = sqlite3_errmsg(db);
        return false;
    }
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        out = columnText(s, 0);
    } else if (rc != SQLITE_DONE) {
        message = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        return false;
    }
    sqlite3_finalize(s);
    return true;
}

bool queryInt(sqlite3* db, const char* sql, long long& out, std::string& message)
{
    std::string text;
    if (!queryText(db, sql, text, message)) return false;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

bool execute(sqlite3* db, const char* sql, std::string& message)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        message = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        return false;
    }
    return true;
}

// What a failure while checking or preparing an existing file means to the player.
std::string describeFailure(sqlite3* db, const std::string& message)
{
    switch (sqlite3_errcode(db) & 0xFF) {
        case SQLITE_NOTADB:
            return "is not a save file of this game (" + message + ")";
        case SQLITE_CORRUPT:
            return "is damaged: " + message;
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "cannot be written (check that the file and its folder are writable): " + message;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "is in use by another program: " + message;
        default:
            return "cannot be read: " + message;
    }
}

std::unique_ptr<KeyValueStore> installedStore;

}  // namespace

struct KeyValueStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* statements[kStatementCount] = {};
    // Keys already reported for holding a value of another type than the one read (logged once).
    mutable std::set<std::string> mismatchReported;

    ~Impl()
    {
        for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
        if (db) sqlite3_close(db);
    }
};

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& path, std::string& error)
{
    error.clear();
    auto fail = [&](const std::string& what) {
        error = path + ": " + what;
        return nullptr;
    };
    if (path.empty()) return fail("no save file named");

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path file(path);
    bool existed = fs::exists(file, ec);
    if (existed && fs::is_directory(file, ec)) return fail("is a folder, not a save file");
    if (!existed && file.has_parent_path() && !fs::exists(file.parent_path(), ec)) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) return fail("cannot create its folder: " + ec.message());
    }

    auto impl = std::make_unique<Impl>();
    // Never SQLITE_OPEN_CREATE on an existing file; only a new one is created here.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (existed ? 0 : SQLITE_OPEN_CREATE);
    int rc = sqlite3_open_v2(path.c_str(), &impl->db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = impl->db ? sqlite3_errmsg(impl->db) : sqlite3_errstr(rc);
        return fail(existed ? "cannot be opened: " + why : "cannot be created: " + why);
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(impl->db, "main") == 1) return fail("cannot be written (read-only file)");

    // Check what the file is before anything writes to it: only reads happen up to the schema.
    std::string message;
    long long applicationId = 0, schemaVersion = 0, tables = 0;
    if (!queryInt(impl->db, "PRAGMA application_id", applicationId, message) ||
        !queryInt(impl->db, "SELECT count(*) FROM sqlite_schema", tables, message)) {
        return fail(describeFailure(impl->db, message));
    }
    bool fresh = applicationId == 0 && tables == 0;
    if (!fresh) {
        if (applicationId != kApplicationId)
            return fail("is a database of another program, not a save file of this game");
        if (!queryInt(impl->db, "PRAGMA user_version", schemaVersion, message))
            return fail("cannot be read: " + message);
        if (schemaVersion > kSchemaVersion)
            return fail("was written by a newer version of the game (layout " + std::to_string(schemaVersion) + ")");
        std::string check;
        if (!queryText(impl->db, "PRAGMA quick_check(1)", check, message)) return fail("is damaged: " + message);
        if (check != "ok") return fail("is damaged: " + check);
        long long entriesTable = 0;
        if (!queryInt(impl->db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'entries'",
                      entriesTable, message) ||
            entriesTable != 1) {
            return fail("is damaged: it has no table of saved values");
        }
    }

    // WAL with FULL sync: every commit is on disk before the write returns, and a crash at any
    // moment loses nothing already committed.
    std::string mode;
    if (!queryText(impl->db, "PRAGMA journal_mode = WAL", mode, message))
        return fail("cannot be prepared for writing: " + message);
    if (mode != "wal") return fail("cannot use a write-ahead journal (journal mode \"" + mode + "\")");
    std::string tuning = "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages);
    if (!execute(impl->db, tuning.c_str(), message)) return fail("cannot be prepared for writing: " + message);
    if (fresh) {
        std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                          "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT";
        if (!execute(impl->db, sql.c_str(), message)) {
            sqlite3_exec(impl->db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail("cannot be set up: " + message);
        }
    } else {
        // Proves the file and its folder take writes now (journal files included), rather than
        // failing at the first save in the middle of a game.
        if (!execute(impl->db, "BEGIN IMMEDIATE; COMMIT", message)) {
            sqlite3_exec(impl->db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(describeFailure(impl->db, message));
        }
    }
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(impl->db, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &impl->statements[i],
                               nullptr) != SQLITE_OK) {
            return fail("has an unreadable table of saved values: " + std::string(sqlite3_errmsg(impl->db)));
        }
    }

    std::unique_ptr<KeyValueStore> store(new KeyValueStore());
    store->impl_ = std::move(impl);
    store->path_ = path;
    return store;
}

KeyValueStore::~KeyValueStore() = default;

std::optional<KeyValueStore::Entry> KeyValueStore::find(const std::string& key) const
{
    StatementUse use(impl_->statements[kSelectOne]);
    sqlite3_stmt* s = use.get();
    bindText(s, 1, key);
    int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        logLine(kLogTag, path_ + ": cannot read \"" + key + "\": " + sqlite3_errmsg(impl_->db));
        return std::nullopt;
    }
    Entry entry;
    entry.key = key;
    if (!readRow(s, 0, entry)) {
        logLine(kLogTag, path_ + ": \"" + key + "\" holds a value this store did not write; ignored");
        return std::nullopt;
    }
    return entry;
}

void KeyValueStore::reportMismatch(const std::string& key, const char* wanted) const
{
    if (!impl_->mismatchReported.insert(key).second) return;
    logLine(kLogTag, path_ + ": \"" + key + "\" is not " + wanted + "; the default is used");
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const
{
    std::optional<Entry> e = find(key);
    if (!e) return defaultValue;
    if (e->type == Type::Text || e->integer < INT_MIN || e->integer > INT_MAX) {
        reportMismatch(key, "an integer");
        return defaultValue;
    }
    return static_cast<int>(e->integer);
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const
{
    std::optional<Entry> e = find(key);
    if (!e) return defaultValue;
    if (e->type == Type::Text) {
        reportMismatch(key, "a boolean");
        return defaultValue;
    }
    return e->integer != 0;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const
{
    std::optional<Entry> e = find(key);
    if (!e) return defaultValue;
    if (e->type != Type::Text) {
        reportMismatch(key, "a text");
        return defaultValue;
    }
    return e->text;
}

bool KeyValueStore::has(const std::string& key) const
{
    return find(key).has_value();
}

bool KeyValueStore::write(const std::string& key, int type, const int64_t* integer, const std::string* text)
{
    StatementUse use(impl_->statements[kUpsert]);
    sqlite3_stmt* s = use.get();
    bindText(s, 1, key);
    sqlite3_bind_int(s, 2, type);
    if (integer)
        sqlite3_bind_int64(s, 3, *integer);
    else
        bindText(s, 3, *text);
    if (sqlite3_step(s) != SQLITE_DONE) {
        logLine(kLogTag, path_ + ": cannot save \"" + key + "\": " + sqlite3_errmsg(impl_->db));
        return false;
    }
    return true;
}

bool KeyValueStore::setInt(const std::string& key, int value)
{
    int64_t v = value;
    return write(key, kTypeInteger, &v, nullptr);
}

bool KeyValueStore::setBool(const std::string& key, bool value)
{
    int64_t v = value ? 1 : 0;
    return write(key, kTypeBoolean, &v, nullptr);
}

bool KeyValueStore::setString(const std::string& key, const std::string& value)
{
    return write(key, kTypeText, nullptr, &value);
}

bool KeyValueStore::remove(const std::string& key)
{
    StatementUse use(impl_->statements[kDelete]);
    sqlite3_stmt* s = use.get();
    bindText(s, 1, key);
    if (sqlite3_step(s) != SQLITE_DONE) {
        logLine(kLogTag, path_ + ": cannot remove \"" + key + "\": " + sqlite3_errmsg(impl_->db));
        return false;
    }
    return true;
}

std::vector<KeyValueStore::Entry> KeyValueStore::entries(const std::string& prefix) const
{
    std::vector<Entry> result;
    StatementUse use(impl_->statements[kSelectFrom]);
    sqlite3_stmt* s = use.get();
    // Keys sort bytewise, so every key with the prefix follows the prefix itself, in one run.
    bindText(s, 1, prefix);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Entry entry;
        entry.key = columnText(s, 0);
        if (entry.key.compare(0, prefix.size(), prefix) != 0) break;
        if (!readRow(s, 1, entry)) continue;
        result.push_back(std::move(entry));
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        logLine(kLogTag, path_ + ": cannot list entries: " + sqlite3_errmsg(impl_->db));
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

void KeyValueStore::install(std::unique_ptr<KeyValueStore> store)
{
    installedStore = std::move(store);
}

}  // namespace engine
