#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/PrivateFile.h"
#include "engine/store/StoreFaults.h"

namespace engine {

namespace {

// Marks a database as this game's save file ("YGMI"); a database without it is someone else's.
constexpr int kApplicationId = 0x59474D49;
// Layout of the entries table; a file from a newer layout is refused rather than misread.
constexpr int kSchemaVersion = 1;
// How long a write waits for another process holding the file (a second copy of the game).
constexpr int kBusyTimeoutMs = 5000;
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

// Statements kept prepared for the life of the file, in this order.
enum Statement { kSelectOne, kSelectAll, kUpsert, kDelete, kBegin, kCommit, kRollback, kStatementCount };
constexpr const char* kStatementSql[kStatementCount] = {
    "SELECT type, value FROM entries WHERE key = ?1",
    "SELECT key, type, value FROM entries",
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
    "DELETE FROM entries WHERE key = ?1",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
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

// Reads the row at the statement's current position (type in `typeColumn`, value after it);
// false when the row does not hold a value this store writes (damaged from outside).
bool readRow(sqlite3_stmt* s, int typeColumn, StoredValue& value)
{
    int type = sqlite3_column_int(s, typeColumn);
    int valueColumn = typeColumn + 1;
    int storage = sqlite3_column_type(s, valueColumn);
    switch (type) {
        case kTypeInteger:
        case kTypeBoolean:
            if (storage != SQLITE_INTEGER) return false;
            value.type = type == kTypeInteger ? StoredValue::Type::Integer : StoredValue::Type::Boolean;
            value.integer = sqlite3_column_int64(s, valueColumn);
            if (value.type == StoredValue::Type::Boolean) value.integer = value.integer != 0 ? 1 : 0;
            return true;
        case kTypeText:
            if (storage != SQLITE_TEXT) return false;
            value.type = StoredValue::Type::Text;
            value.text = columnText(s, valueColumn);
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
std::string describeOpenFailure(sqlite3* db, const std::string& message)
{
    // The journal files that cannot be made on a full disk come back as input/output errors.
    if (sqlite3_system_errno(db) == ENOSPC) return "cannot be written: the disk is full (" + message + ")";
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
        case SQLITE_FULL:
            return "cannot be written: the disk is full (" + message + ")";
        case SQLITE_IOERR:
            return "cannot be written: the disk reports an error (" + message + ")";
        default:
            return "cannot be read: " + message;
    }
}

// Every database file starts with these 16 bytes.
constexpr char kDatabaseHeader[] = "SQLite format 3";  // and its terminating zero

// Whether an existing file may be opened as a database: an empty one (a new game), or one that
// starts as every database does. SQLite itself takes a file shorter than its header (one byte)
// for an empty database, which would replace whatever it is by a new game.
bool holdsDatabaseHeader(const std::string& path, std::string& why)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        why = "is not a plain file";
        return false;
    }
    char head[sizeof kDatabaseHeader] = {};
    ssize_t n = ::read(fd, head, sizeof head);
    ::close(fd);
    if (n < 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    if (n == 0 || (n == static_cast<ssize_t>(sizeof head) && std::memcmp(head, kDatabaseHeader, sizeof head) == 0))
        return true;
    why = "is not a save file of this game (it is not a database)";
    return false;
}

}  // namespace

struct StoreFile::Statements {
    sqlite3_stmt* s[kStatementCount] = {};
    ~Statements()
    {
        for (sqlite3_stmt* statement : s) sqlite3_finalize(statement);
    }
};

std::unique_ptr<StoreFile> StoreFile::open(const std::string& path, std::string& error)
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
    if (existed) {
        std::string why;
        if (!holdsDatabaseHeader(path, why)) return fail(why);
    } else {
        std::string why;
        if (file.has_parent_path() && !PrivateFile::makeFolders(file.parent_path().string(), why))
            return fail("cannot be created: " + why);
        // Made empty here, readable by the player only (SQLite gives its journal files the
        // same mode), and never through a link left at its name.
        int fd = PrivateFile::openForWriting(path, PrivateFile::Mode::kCreateNew, why);
        if (fd < 0) return fail("cannot be created: " + why);
        ::close(fd);
    }

    std::unique_ptr<StoreFile> store(new StoreFile());
    store->path_ = path;
    // Never SQLITE_OPEN_CREATE: the file exists by now, and SQLite never makes one itself.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &store->db_, flags, StoreFaults::fileLayerName());
    sqlite3* db = store->db_;
    if (rc != SQLITE_OK) {
        std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        return fail(existed ? "cannot be opened: " + why : "cannot be created: " + why);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_db_readonly(db, "main") == 1) return fail("cannot be written (read-only file)");

    // Check what the file is before anything writes to it: only reads happen up to the schema.
    std::string message;
    long long applicationId = 0, schemaVersion = 0, tables = 0;
    if (!queryInt(db, "PRAGMA application_id", applicationId, message) ||
        !queryInt(db, "SELECT count(*) FROM sqlite_schema", tables, message)) {
        return fail(describeOpenFailure(db, message));
    }
    bool fresh = applicationId == 0 && tables == 0;
    if (existed && fresh) {
        // An empty database someone else made is adopted only when it is sound: setting it up
        // writes to it, and a refused file must be left exactly as it was.
        std::string check;
        if (!queryText(db, "PRAGMA quick_check(1)", check, message)) return fail("is damaged: " + message);
        if (check != "ok") return fail("is damaged: " + check);
        long long pages = 0, freePages = 0;
        if (!queryInt(db, "PRAGMA page_count", pages, message) ||
            !queryInt(db, "PRAGMA freelist_count", freePages, message))
            return fail("is damaged: " + message);
        if (pages > 1 && freePages != pages - 1) return fail("is damaged: it holds pages no table uses");
    }
    if (!fresh) {
        if (applicationId != kApplicationId)
            return fail("is a database of another program, not a save file of this game");
        if (!queryInt(db, "PRAGMA user_version", schemaVersion, message)) return fail("cannot be read: " + message);
        if (schemaVersion > kSchemaVersion)
            return fail("was written by a newer version of the game (layout " + std::to_string(schemaVersion) + ")");
        std::string check;
        if (!queryText(db, "PRAGMA quick_check(1)", check, message)) return fail("is damaged: " + message);
        if (check != "ok") return fail("is damaged: " + check);
        long long entriesTable = 0;
        if (!queryInt(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", entriesTable,
                      message) ||
            entriesTable != 1) {
            return fail("is damaged: it has no table of saved values");
        }
        // The table must be exactly the one this game makes, and nothing else may sit beside it:
        // a changed check or a trigger would turn every save into a failure or into other writes.
        std::string schema;
        if (!queryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'", schema, message))
            return fail("cannot be read: " + message);
        if (schema != kCreateSchema || tables != 1)
            return fail("is not a save file of this game: its table of saved values has another layout");
    }

    // WAL with FULL sync: every commit is on disk before it returns, and a crash at any
    // moment loses nothing already committed.
    std::string mode;
    if (!queryText(db, "PRAGMA journal_mode = WAL", mode, message))
        return fail("cannot be prepared for writing: " + message);
    if (mode != "wal") return fail("cannot use a write-ahead journal (journal mode \"" + mode + "\")");
    std::string tuning = "PRAGMA synchronous = FULL; PRAGMA wal_autocheckpoint = " + std::to_string(kCheckpointPages);
    if (!execute(db, tuning.c_str(), message)) return fail("cannot be prepared for writing: " + message);
    if (fresh) {
        std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateSchema +
                          "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT";
        if (!execute(db, sql.c_str(), message)) {
            std::string why = describeOpenFailure(db, message);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail("cannot be set up: " + why);
        }
    } else {
        // Proves the file and its folder take writes now (journal files included), rather than
        // failing at the first save in the middle of a game.
        if (!execute(db, "BEGIN IMMEDIATE; COMMIT", message)) {
            std::string why = describeOpenFailure(db, message);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return fail(why);
        }
    }
    if (!store->prepareStatements(message)) return fail("has an unreadable table of saved values: " + message);
    return store;
}

bool StoreFile::prepareStatements(std::string& error)
{
    statements_ = std::make_unique<Statements>();
    for (int i = 0; i < kStatementCount; ++i) {
        if (sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_->s[i], nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

StoreFile::~StoreFile()
{
    statements_.reset();
    if (db_) sqlite3_close(db_);
}

bool StoreFile::readAll(std::vector<Row>& rows, std::vector<std::string>& unreadable, std::string& error)
{
    StatementUse use(statements_->s[kSelectAll]);
    sqlite3_stmt* s = use.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Row row;
        row.key = columnText(s, 0);
        if (readRow(s, 1, row.value))
            rows.push_back(std::move(row));
        else
            unreadable.push_back(std::move(row.key));
    }
    if (rc == SQLITE_DONE) return true;
    error = path_ + ": " + describeOpenFailure(db_, sqlite3_errmsg(db_));
    return false;
}

bool StoreFile::readOne(const std::string& key, StoredValue& value)
{
    StatementUse use(statements_->s[kSelectOne]);
    sqlite3_stmt* s = use.get();
    bindText(s, 1, key);
    return sqlite3_step(s) == SQLITE_ROW && readRow(s, 0, value);
}

bool StoreFile::hasMoved()
{
    int moved = 0;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK) return false;
    return moved != 0;
}

StoreFailure StoreFile::describeCommitFailure(const std::string& what)
{
    StoreFailure f;
    f.path = path_;
    int code = sqlite3_extended_errcode(db_);
    std::string detail = sqlite3_errmsg(db_);
    std::string reason;
    if ((code & 0xFF) == SQLITE_IOERR && sqlite3_system_errno(db_) == ENOSPC) code = SQLITE_FULL;
    switch (code & 0xFF) {
        case SQLITE_FULL:
            f.kind = StoreFailure::Kind::DiskFull;
            reason = "the disk is full";
            break;
        case SQLITE_IOERR:
            f.kind = StoreFailure::Kind::DiskError;
            reason = "the disk reports an error";
            break;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN:
            f.kind = StoreFailure::Kind::ReadOnly;
            reason = "the file no longer takes writes";
            break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            f.kind = StoreFailure::Kind::Busy;
            reason = "another program holds the file";
            break;
        default:
            f.kind = StoreFailure::Kind::Other;
            reason = "the save could not be written";
            break;
    }
    if (int e = sqlite3_system_errno(db_); e != 0 && f.kind != StoreFailure::Kind::Busy)
        detail += std::string(", ") + std::strerror(e);
    f.message = path_ + ": " + what + ": " + reason + " (" + detail + ")";
    return f;
}

bool StoreFile::commit(const std::vector<Change>& changes, StoreFailure& failure)
{
    if (hasMoved()) {
        failure.kind = StoreFailure::Kind::Removed;
        failure.path = path_;
        failure.message = path_ + ": cannot save: the file was deleted or moved while the game ran";
        return false;
    }
    sqlite3_stmt* const* s = statements_->s;
    auto rollBack = [&](const char* what) {
        failure = describeCommitFailure(what);
        // A failed COMMIT may already have rolled the transaction back; a second one is harmless.
        sqlite3_step(s[kRollback]);
        sqlite3_reset(s[kRollback]);
        return false;
    };
    {
        StatementUse begin(s[kBegin]);
        if (sqlite3_step(begin.get()) != SQLITE_DONE) return rollBack("cannot save");
    }
    for (const Change& c : changes) {
        if (c.value) {
            StatementUse use(s[kUpsert]);
            bindText(use.get(), 1, *c.key);
            if (c.value->type == StoredValue::Type::Text) {
                sqlite3_bind_int(use.get(), 2, kTypeText);
                bindText(use.get(), 3, c.value->text);
            } else {
                sqlite3_bind_int(use.get(), 2,
                                 c.value->type == StoredValue::Type::Integer ? kTypeInteger : kTypeBoolean);
                sqlite3_bind_int64(use.get(), 3, c.value->integer);
            }
            if (sqlite3_step(use.get()) != SQLITE_DONE) return rollBack(("cannot save \"" + *c.key + "\"").c_str());
        } else {
            StatementUse use(s[kDelete]);
            bindText(use.get(), 1, *c.key);
            if (sqlite3_step(use.get()) != SQLITE_DONE) return rollBack(("cannot remove \"" + *c.key + "\"").c_str());
        }
    }
    StatementUse commit(s[kCommit]);
    if (sqlite3_step(commit.get()) != SQLITE_DONE) return rollBack("cannot save");
    return true;
}

int64_t StoreFile::freeBytes(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = fs::absolute(path, ec);
    // The nearest folder that exists: the file's own, or where it is about to be created.
    fs::path folder = p.parent_path();
    while (!folder.empty() && !fs::exists(folder, ec) && folder != folder.parent_path()) folder = folder.parent_path();
    struct statvfs info {};
    if (folder.empty() || statvfs(folder.c_str(), &info) != 0) return -1;
    return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

}  // namespace engine
