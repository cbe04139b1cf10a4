// Reads from memory, writes grouped into transactions with one durable commit each, and
// listeners told only once their writes are in the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreTransaction.h"
#include "tests/engine/store/FaultingDisk.h"
#include "tests/engine/store/TempDir.h"

using engine::KeyValueStore;

namespace {

// The value of a key as another program reading the file sees it (what survives a kill).
std::optional<std::string> onDisk(const std::string& path, const std::string& key)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return std::nullopt;
    }
    sqlite3_stmt* s = nullptr;
    std::optional<std::string> value;
    if (sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return value;
}

class KeyValueStoreTransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        store = KeyValueStore::open(path, error);
        ASSERT_TRUE(store) << error;
        disk.syncs = disk.writes = 0;  // making the file is not what is counted
    }

    TempDir dir;
    std::string path = dir.file("save.db");
    std::unique_ptr<KeyValueStore> store;
    FaultingDisk disk;
};

TEST_F(KeyValueStoreTransactionTest, WritesInsideATransactionAreReadAtOnceAndReachTheFileTogetherAtItsEnd)
{
    store->beginTransaction();
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(store->setInt("k" + std::to_string(i), i));
    store->setString("text", "ゆげみ\n屋");
    EXPECT_EQ(store->getInt("k7", -1), 7);
    EXPECT_EQ(store->getString("text", ""), "ゆげみ\n屋");
    EXPECT_TRUE(store->hasPendingWrites());
    EXPECT_EQ(onDisk(path, "k7"), std::nullopt);
    EXPECT_EQ(disk.syncs, 0);

    EXPECT_TRUE(store->endTransaction());
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(onDisk(path, "k19"), "19");
    EXPECT_EQ(onDisk(path, "text"), "ゆげみ\n屋");
    // Twenty-one keys, one durable commit: a single sync of the journal.
    EXPECT_EQ(disk.syncs, 1);
}

TEST_F(KeyValueStoreTransactionTest, OnlyTheOutermostTransactionCommits)
{
    KeyValueStore::install(std::move(store));
    KeyValueStore* shared = KeyValueStore::shared();
    {
        engine::StoreTransaction outer;
        {
            engine::StoreTransaction inner;
            shared->setInt("a", 1);
        }
        EXPECT_EQ(onDisk(path, "a"), std::nullopt);
        shared->setInt("b", 2);
    }
    EXPECT_EQ(onDisk(path, "a"), "1");
    EXPECT_EQ(onDisk(path, "b"), "2");
    EXPECT_EQ(disk.syncs, 1);
    shared->endTransaction();  // unbalanced: nothing happens
    EXPECT_FALSE(shared->inTransaction());

    // A transaction begun on a store that has gone leaves the next one alone.
    auto stale = std::make_unique<engine::StoreTransaction>();
    std::string error;
    KeyValueStore::install(KeyValueStore::open(path, error));
    stale.reset();
    EXPECT_FALSE(KeyValueStore::shared()->inTransaction());
    KeyValueStore::install(nullptr);
}

TEST_F(KeyValueStoreTransactionTest, WritesOutsideATransactionCommitAtOnceAndUnchangedValuesCostNothing)
{
    EXPECT_TRUE(store->setInt("money", 10));
    EXPECT_EQ(onDisk(path, "money"), "10");
    EXPECT_EQ(disk.syncs, 1);
    // The same value again, in or out of a transaction, is already in the file.
    EXPECT_TRUE(store->setInt("money", 10));
    store->beginTransaction();
    store->setInt("money", 10);
    store->endTransaction();
    EXPECT_EQ(disk.syncs, 1);
    // A transaction that writes nothing syncs nothing.
    store->beginTransaction();
    EXPECT_TRUE(store->endTransaction());
    EXPECT_EQ(disk.syncs, 1);
    // A changed type is a change.
    EXPECT_TRUE(store->setBool("money", true));
    EXPECT_EQ(disk.syncs, 2);
    EXPECT_TRUE(store->remove("money"));
    EXPECT_EQ(onDisk(path, "money"), std::nullopt);
}

TEST_F(KeyValueStoreTransactionTest, UncommittedWritesAreLostWithTheStoreAsInAKill)
{
    store->setInt("kept", 1);
    store->beginTransaction();
    store->setInt("kept", 2);
    store->setInt("lost", 3);
    store.reset();
    std::string error;
    auto reopened = KeyValueStore::open(path, error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_EQ(reopened->getInt("kept", -1), 1);
    EXPECT_FALSE(reopened->has("lost"));
}

TEST_F(KeyValueStoreTransactionTest, ListenersAreToldOnlyAfterTheirWritesAreInTheFile)
{
    std::vector<std::string> told;
    store->afterCommit([&] { told.push_back("nothing waiting"); });
    EXPECT_EQ(told, std::vector<std::string>{"nothing waiting"});

    store->beginTransaction();
    store->setInt("score", 5);
    store->afterCommit([&] { told.push_back("score " + onDisk(path, "score").value_or("absent")); });
    EXPECT_EQ(told.size(), 1u);
    store->endTransaction();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "score 5");

    // What a listener writes is committed with it, and the listeners it adds come after that.
    store->beginTransaction();
    store->setInt("attained", 1);
    store->afterCommit([&] {
        store->setInt("present", 1);
        store->afterCommit([&] { told.push_back("present " + onDisk(path, "present").value_or("absent")); });
    });
    store->endTransaction();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[2], "present 1");
}

TEST_F(KeyValueStoreTransactionTest, ReadsFromTheFileGiveWhatTheTableGives)
{
    store->setInt("i", -4);
    store->setBool("b", true);
    store->setString("s", "x");
    store->setReadsFromFile(true);
    EXPECT_EQ(store->getInt("i", 0), -4);
    EXPECT_TRUE(store->getBool("b", false));
    EXPECT_EQ(store->getString("s", ""), "x");
    EXPECT_EQ(store->getInt("absent", 9), 9);
}

}  // namespace
