// Opening save files that are not ours, damaged, or in places that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/TempDir.h"

using engine::KeyValueStore;
namespace fs = std::filesystem;

namespace {

// The account a test drops to when it runs as root, so that folder permissions apply.
constexpr uid_t kUnprivilegedId = 65534;

// Runs one or more SQL statements on the file, creating it if needed. The message is copied before
// SQLite's buffer is freed, and the database is closed before the result is checked, so a failure
// leaves nothing open.
void sqlExec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// A closed save file of this game holding `count` entries (long enough to span many pages).
void makeStore(const std::string& path, int count)
{
    std::string error;
    // The store closes when this function returns, so callers can read or damage the file without
    // an open connection to it.
    auto store = KeyValueStore::open(path, error);
    ASSERT_TRUE(store) << error;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(store->setString("Yugemi_Key_" + std::to_string(i), std::string(200, 'a' + i % 26)));
}

// Sorted, because a folder is listed in no particular order and two listings are compared with
// each other.
std::vector<std::string> folderListing(const fs::path& dir)
{
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Expects the open to fail with a message naming the file and containing `why`, and the
// file and its folder to be exactly as they were.
void expectRefused(const std::string& path, const std::string& why)
{
    std::string before = readBytes(path);
    // Comparing the folder as well catches a journal or other side file left behind by the refused
    // open.
    auto listing = folderListing(fs::path(path).parent_path());
    std::string error;
    auto store = KeyValueStore::open(path, error);
    EXPECT_FALSE(store);
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    // Compared inside EXPECT_TRUE so that a failure prints this text and not kilobytes of binary
    // data.
    EXPECT_TRUE(readBytes(path) == before) << "the file was changed";
    EXPECT_EQ(folderListing(fs::path(path).parent_path()), listing);
}

// The same seed gives the same bytes on each run, so a failing case can be repeated.
std::string randomBytes(size_t size, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
    return bytes;
}

TEST(KeyValueStoreFileTest, FilesThatAreNotDatabasesAreRefusedUntouched)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"random bytes", randomBytes(8192, 1)},
        {"a few random bytes", randomBytes(7, 2)},
        // SQLite alone reads a file shorter than its header as an empty database.
        {"one byte", "x"},
        {"one zero byte", std::string(1, '\0')},
        {"a database header cut short", "SQLite format"},
        {"text", "Yugemi_GaugeMoney=100\n"},
        {"an XML save", "<?xml version=\"1.0\"?><map><int name=\"Yugemi_GaugeMoney\" value=\"1\"/></map>"},
        {"a database header over garbage", std::string("SQLite format 3", 16) + randomBytes(4080, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.file("save.db");
        writeBytes(path, c.bytes);
        expectRefused(path, "not a save file");
    }
}

TEST(KeyValueStoreFileTest, DatabasesOfOtherProgramsAreRefusedUntouched)
{
    struct Case {
        const char* name;
        const char* sql;
        const char* why;
    };
    // The first two files lack the application id, and having a table of the right name does not
    // make up for it. The other four carry the id and are refused for a later reason: the version,
    // the missing table, or a layout that differs from the expected one.
    const Case cases[] = {
        {"other tables", "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b');",
         "another program"},
        {"a table that happens to be called entries",
         "CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER, value); INSERT INTO entries VALUES ('k', 0, 1);",
         "another program"},
        {"ours from a newer version",
         "CREATE TABLE entries (key TEXT PRIMARY KEY, type INTEGER, value); PRAGMA application_id = 1497845065;"
         " PRAGMA user_version = 99;",
         "newer version"},
        {"ours without the table",
         "CREATE TABLE other (x); PRAGMA application_id = 1497845065; PRAGMA user_version = 1;",
         "no table of saved values"},
        // Marked as ours, but the table's check was changed (found by the store fuzzer): every
        // save would fail.
        {"ours with another check on the types",
         "CREATE TABLE entries ( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN (5, 1, 2)),"
         " value NOT NULL) WITHOUT ROWID; PRAGMA application_id = 1497845065; PRAGMA user_version = 1;",
         "another layout"},
        {"ours with a trigger beside the table",
         "CREATE TABLE entries ( key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
         " value NOT NULL) WITHOUT ROWID; CREATE TABLE log (k); CREATE TRIGGER t AFTER INSERT ON entries"
         " BEGIN INSERT INTO log VALUES (new.key); END; PRAGMA application_id = 1497845065; PRAGMA user_version = 1;",
         "another layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.file("save.db");
        // Closes the file again, so its bytes are settled before expectRefused takes its snapshot.
        sqlExec(path, c.sql);
        expectRefused(path, c.why);
    }
}

// The files the store fuzzer made: refused whole, before anything is written to them (an empty
// database is adopted only when it is sound, since setting it up writes to it).
TEST(KeyValueStoreFileTest, TheFuzzersFilesAreRefusedUntouched)
{
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"store-foreign-check-constraint.db", "another layout"},
        {"store-damaged-empty-database.db", "is damaged"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempDir dir;
        std::string path = dir.file("save.db");
        // Works on a copy, so that opening the file cannot change the sample in the source tree.
        fs::copy_file(std::string(YUGEMI_SOURCE_DIR) + "/fuzz/found/" + c.file, path);
        expectRefused(path, c.why);
    }
}

TEST(KeyValueStoreFileTest, DamagedSaveFilesAreRefusedUntouched)
{
    constexpr size_t kPageSize = 4096;
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing; the page
        // size is a compile-time constant they can use without capturing it.
        void (*damage)(std::string& bytes);
    };
    const Case cases[] = {
        {"truncated to half", [](std::string& b) { b.resize(b.size() / 2); }},
        {"truncated to its first page", [](std::string& b) { b.resize(kPageSize); }},
        {"a page in the middle overwritten",
         [](std::string& b) {
             std::string junk = randomBytes(kPageSize, 4);
             // The division finds a whole page: with 24 pages, 24 / 2 = 12, so the junk starts at
             // byte 12 * 4096 = 49152. It replaces as many bytes as it brings, so the file keeps
             // its length and the damage lies in the contents.
             b.replace((b.size() / kPageSize / 2) * kPageSize, kPageSize, junk);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.file("save.db");
        makeStore(path, 400);
        std::string bytes = readBytes(path);
        // 400 texts of 200 characters are 80,000 bytes, about 20 pages. Should the store ever pack
        // them much tighter, this stops the test before half the file or its middle page means too
        // little.
        ASSERT_GT(bytes.size(), 8 * kPageSize);
        c.damage(bytes);
        writeBytes(path, bytes);
        expectRefused(path, "damaged");
    }
}

TEST(KeyValueStoreFileTest, NewFilesAndFoldersAreCreatedAndEmptyFilesAdopted)
{
    TempDir dir;
    std::string nested = dir.file("a/b/save.db");
    std::string error;
    auto store = KeyValueStore::open(nested, error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->path(), nested);
    EXPECT_TRUE(store->setInt("k", 1));
    // The player's own: the file and its journal 0600, the folders made for it 0700.
    auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    EXPECT_EQ(mode(nested), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(nested + "-wal"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode(dir.path() / "a"), fs::perms::owner_all);
    EXPECT_EQ(mode(dir.path() / "a/b"), fs::perms::owner_all);

    // A link left at the name of a new save is not followed: its target is never made.
    fs::create_symlink(dir.path() / "elsewhere.db", dir.path() / "linked.db");
    EXPECT_FALSE(KeyValueStore::open(dir.file("linked.db"), error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir.path() / "elsewhere.db"));

    // A zero-length file holds nothing to lose: it becomes a new store.
    std::string empty = dir.file("empty.db");
    writeBytes(empty, "");
    auto adopted = KeyValueStore::open(empty, error);
    ASSERT_TRUE(adopted) << error;
    EXPECT_TRUE(adopted->setBool("b", true));
    adopted.reset();
    adopted = KeyValueStore::open(empty, error);
    ASSERT_TRUE(adopted) << error;
    EXPECT_TRUE(adopted->getBool("b", false));
}

TEST(KeyValueStoreFileTest, PathsThatCannotBeAStoreAreRefused)
{
    TempDir dir;
    // A folder stands where the save file should be.
    fs::create_directory(dir.path() / "folder");
    std::string error;
    EXPECT_FALSE(KeyValueStore::open(dir.file("folder"), error));
    EXPECT_EQ(error.rfind(dir.file("folder") + ": ", 0), 0u) << error;

    // The folder would have to be made inside a plain file.
    writeBytes(dir.file("plain"), "x");
    EXPECT_FALSE(KeyValueStore::open(dir.file("plain/save.db"), error));
    EXPECT_EQ(error.rfind(dir.file("plain/save.db") + ": ", 0), 0u) << error;
    EXPECT_EQ(readBytes(dir.file("plain")), "x");

    // With no path there is nothing to name at the start of the message, so it must merely not be
    // empty.
    EXPECT_FALSE(KeyValueStore::open("", error));
    EXPECT_FALSE(error.empty());
}

// Runs `attempt` in a child process without root rights (permissions do not bind root) and
// returns what it wrote to the pipe, or "<exit N>" when the child failed.
std::string inUnprivilegedChild(const std::function<std::string()>& attempt)
{
    // The child sends its answer through this pipe, since its memory is separate from the
    // parent's.
    int fds[2];
    if (pipe(fds) != 0) return "<pipe failed>";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The group goes first: once the user id is given up, the process no longer has the right
        // to change its group. Run without root, the test skips this step.
        if (geteuid() == 0 && (setgid(kUnprivilegedId) != 0 || setuid(kUnprivilegedId) != 0)) _exit(3);
        std::string out = attempt();
        ssize_t written = write(fds[1], out.data(), out.size());
        // _exit leaves at once, so the child neither runs the test program's exit handlers nor
        // writes out output buffered before the fork a second time.
        _exit(written == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    // The parent must close its own writing end, or the read loop below would never see the end of
    // the data.
    close(fds[1]);
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waits after reading to the end; the other way round, a child blocked on a full pipe would
    // never finish.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<exit " + std::to_string(status) + ">";
    return out;
}

TEST(KeyValueStoreFileTest, ReadOnlyFolderIsReportedAndExistingFileKept)
{
    TempDir dir;
    fs::path folder = dir.path() / "readonly";
    fs::create_directory(folder);
    std::string existing = (folder / "old.db").string();
    // Made while the folder can still be written.
    makeStore(existing, 3);
    std::string before = readBytes(existing);
    // Everyone may write the file itself, nobody may add files beside it (the journal).
    fs::permissions(existing, fs::perms::all);
    // Lets other accounts pass through the temporary folder, so the unprivileged child reaches the
    // inner one and fails there and not on the way.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Everyone may list and enter the folder, but no one may create files in it.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    std::string fresh = (folder / "new.db").string();
    // Builds the job for the child. The path is captured by value, as the inner lambda outlives
    // this call. A store that opens by mistake answers "<opened>", which fails the prefix checks
    // below.
    auto attempt = [](const std::string& path) {
        return [path] {
            std::string error;
            auto store = KeyValueStore::open(path, error);
            return store ? std::string("<opened>") : error;
        };
    };
    std::string freshError = inUnprivilegedChild(attempt(fresh));
    EXPECT_EQ(freshError.rfind(fresh + ": ", 0), 0u) << freshError;
    // The refused open must not leave a new file behind.
    EXPECT_FALSE(fs::exists(fresh));

    std::string existingError = inUnprivilegedChild(attempt(existing));
    EXPECT_EQ(existingError.rfind(existing + ": ", 0), 0u) << existingError;
    // The file itself is writable, so the refusal has to come from the folder, where the journal
    // cannot be made.
    EXPECT_NE(existingError.find("cannot be written"), std::string::npos) << existingError;
    EXPECT_TRUE(readBytes(existing) == before);
}

}  // namespace
