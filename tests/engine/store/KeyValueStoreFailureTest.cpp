// A commit that cannot reach the disk keeps its writes waiting in memory, says so once, and
// goes through on the retry once the disk takes writes again.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/FaultingDisk.h"
#include "tests/engine/store/TempDir.h"

using engine::KeyValueStore;
using engine::StoreFailure;

namespace fs = std::filesystem;

namespace {

// Opens a store and fails the test with the store's own message if that does not work. The caller
// still has to check for null, since EXPECT does not stop the test.
std::unique_ptr<KeyValueStore> openAt(const std::string& path)
{
    std::string error;
    auto store = KeyValueStore::open(path, error);
    EXPECT_TRUE(store) << error;
    return store;
}

class KeyValueStoreFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store = openAt(path);
        ASSERT_TRUE(store);
        // Collects each report, so the tests can check both what was told and how often.
        store->setFailureListener([this](const StoreFailure& f) { told.push_back(f); });
        // Outside a transaction a setter commits by itself. The 100 is therefore on disk before
        // any fault is switched on, and later tests expect to find it there.
        ASSERT_TRUE(store->setInt("Yugemi_GaugeMoney", 100));
    }

    // The order of these members matters. The path is made from the folder, so the folder comes
    // first. Destruction runs backwards: the fault hook is cleared first, then the store closes,
    // and the folder goes last.
    TempDir dir;
    std::string path = dir.file("save.db");
    std::unique_ptr<KeyValueStore> store;
    std::vector<StoreFailure> told;
    FaultingDisk disk;
};

TEST_F(KeyValueStoreFailureTest, FailedWritesAndSyncsKeepTheChangeWaitingUntilTheRetry)
{
    struct Case {
        const char* name;
        int writeError, syncError;
        StoreFailure::Kind kind;
        const char* reason;
    };
    // Writes and syncs are failed separately with the same two error numbers. The kind and the
    // wording must depend on the error number and not on the operation that met it.
    const Case cases[] = {
        {"write ENOSPC", ENOSPC, 0, StoreFailure::Kind::DiskFull, "the disk is full"},
        {"write EIO", EIO, 0, StoreFailure::Kind::DiskError, "the disk reports an error"},
        {"sync EIO", 0, EIO, StoreFailure::Kind::DiskError, "the disk reports an error"},
        {"sync ENOSPC", 0, ENOSPC, StoreFailure::Kind::DiskFull, "the disk is full"},
    };
    // Grows by one per case (101, 102, 103, 104), so a value left on disk by an earlier case
    // cannot pass for the new one.
    int money = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        disk.writeError = c.writeError;
        disk.syncError = c.syncError;
        bool ranListener = false;

        // Inside a frame's transaction: the end reports the failure.
        store->beginTransaction();
        store->setInt("Yugemi_GaugeMoney", ++money);
        // The callback refers to a local of this round; it runs in the successful commit below,
        // while that local is still alive.
        store->afterCommit([&] { ranListener = true; });
        EXPECT_FALSE(store->endTransaction());
        EXPECT_TRUE(store->hasFailed());
        // Reads see the waiting value although the disk does not have it yet.
        EXPECT_EQ(store->getInt("Yugemi_GaugeMoney", 0), money);
        EXPECT_TRUE(store->hasPendingWrites());
        EXPECT_FALSE(ranListener);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].kind, c.kind);
        EXPECT_EQ(told[0].path, path);
        // rfind with position 0 matches at the start alone, so this tests for a prefix.
        EXPECT_EQ(told[0].message.rfind(path + ": cannot save", 0), 0u) << told[0].message;
        EXPECT_NE(told[0].message.find(c.reason), std::string::npos) << told[0].message;

        // Later writes wait too, without another attempt on the disk or another report.
        int syncsBefore = disk.syncs, writesBefore = disk.writes;
        // The setter returns false because the value is not on disk, yet the value is kept and
        // saved by the retry.
        EXPECT_FALSE(store->setInt("Yugemi_GaugeCoin", money));
        store->beginTransaction();
        store->setString("Yugemi_DailySalesSet_0", "001002003004005");
        EXPECT_FALSE(store->endTransaction());
        EXPECT_EQ(disk.syncs, syncsBefore);
        EXPECT_EQ(disk.writes, writesBefore);
        EXPECT_EQ(told.size(), 1u);

        // A retry while the disk still fails fails again, quietly.
        EXPECT_FALSE(store->commit());
        EXPECT_EQ(told.size(), 1u);

        disk.heal();
        EXPECT_TRUE(store->commit());
        EXPECT_FALSE(store->hasFailed());
        EXPECT_FALSE(store->hasPendingWrites());
        // The callback left over from the failed transaction runs once its writes are really
        // saved.
        EXPECT_TRUE(ranListener);
        // A second store on the same path reads the file, not the first store's memory.
        auto reopened = openAt(path);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->getInt("Yugemi_GaugeMoney", 0), money);
        EXPECT_EQ(reopened->getInt("Yugemi_GaugeCoin", 0), money);
        EXPECT_EQ(reopened->getString("Yugemi_DailySalesSet_0", ""), "001002003004005");
    }
}

TEST_F(KeyValueStoreFailureTest, AFailedCommitLeavesTheFileAsItWas)
{
    disk.writeError = ENOSPC;
    store->beginTransaction();
    store->setInt("Yugemi_GaugeMoney", 5000);
    store->setInt("Yugemi_StoreOnigiriSetTime", 0);
    store->endTransaction();
    // As the next start would find it after a kill now.
    store.reset();
    disk.heal();
    auto reopened = openAt(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("Yugemi_GaugeMoney", 0), 100);
    // The transaction fails as a whole: neither the new key nor the changed amount may be found.
    EXPECT_FALSE(reopened->has("Yugemi_StoreOnigiriSetTime"));
}

TEST_F(KeyValueStoreFailureTest, AFileDeletedUnderTheGameIsReportedAndMadeAgainWholeOnTheRetry)
{
    ASSERT_TRUE(store->setString("Yugemi_DailySalesSet_1", "ゆげみ"));
    // SQLite keeps its write-ahead journal and shared index in files beside the database, and
    // these have to go too.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path + suffix);

    EXPECT_FALSE(store->setInt("Yugemi_GaugeCoin", 3));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, StoreFailure::Kind::Removed);
    EXPECT_FALSE(fs::exists(path)) << "nothing is written before the player has been told";

    EXPECT_TRUE(store->commit());
    auto reopened = openAt(path);
    ASSERT_TRUE(reopened);
    // This value and the text were saved before the file vanished, so the retry must write all
    // that the store holds and not just the waiting change.
    EXPECT_EQ(reopened->getInt("Yugemi_GaugeMoney", 0), 100);
    EXPECT_EQ(reopened->getInt("Yugemi_GaugeCoin", 0), 3);
    EXPECT_EQ(reopened->getString("Yugemi_DailySalesSet_1", ""), "ゆげみ");
}

TEST_F(KeyValueStoreFailureTest, AFileReplacedUnderTheGameIsNeverOverwritten)
{
    fs::remove(path);
    std::ofstream(path) << "someone else's file";
    EXPECT_FALSE(store->setInt("Yugemi_GaugeCoin", 3));
    // The explicit retry is refused as well, unlike after a deletion: another file now has the
    // name.
    EXPECT_FALSE(store->commit());
    EXPECT_EQ(readBytes(path), "someone else's file");
}

// A real full disk: a tiny memory file system mounted for the test (root only; without the
// right to mount, the injected failures above stand in for it).
TEST(KeyValueStoreFullDiskTest, AFullFileSystemFailsTheCommitAndTheRetryWorksOnceThereIsRoom)
{
    TempDir dir;
    fs::path mountPoint = dir.path() / "small";
    fs::create_directory(mountPoint);
    if (geteuid() != 0 || mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no right to mount a small file system here";
    // Unmounts on every way out of the test. It is declared after the folder and before the
    // stores, so the stores close first, then the mount is detached, and then the folder is
    // removed.
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{mountPoint};

    std::string path = (mountPoint / "save.db").string();
    auto store = openAt(path);
    ASSERT_TRUE(store);
    std::vector<StoreFailure> told;
    store->setFailureListener([&](const StoreFailure& f) { told.push_back(f); });
    ASSERT_TRUE(store->setInt("Yugemi_GaugeMoney", 1));
    EXPECT_GT(store->freeBytes(), 0);

    // Fill what is left of the disk with a file of our own.
    std::string ballast = (mountPoint / "ballast").string();
    {
        std::ofstream out(ballast, std::ios::binary);
        std::string block(4096, 'x');
        // Writes blocks until the stream fails, which here means that the disk is full. The
        // enclosing scope closes the file before the free space is measured.
        while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
        }
    }
    EXPECT_LT(store->freeBytes(), 4096);
    // Enough text that the commit needs pages the disk no longer has.
    store->beginTransaction();
    // 200 texts of 200 characters come to 40,000 bytes, far more than the less than 4096 left. One
    // transaction puts them into a single commit.
    for (int i = 0; i < 200; ++i) store->setString("Yugemi_Text_" + std::to_string(i), std::string(200, 'a' + i % 26));
    store->setInt("Yugemi_GaugeMoney", 2);
    EXPECT_FALSE(store->endTransaction());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].kind, StoreFailure::Kind::DiskFull);
    EXPECT_EQ(store->getInt("Yugemi_GaugeMoney", 0), 2);

    fs::remove(ballast);
    EXPECT_TRUE(store->commit());
    store.reset();
    auto reopened = openAt(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->getInt("Yugemi_GaugeMoney", 0), 2);
    // The last text must have come through too: 199 % 26 is 17, so it is made of the letter r.
    EXPECT_EQ(reopened->getString("Yugemi_Text_199", ""), std::string(200, 'a' + 199 % 26));
}

}  // namespace
