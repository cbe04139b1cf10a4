// Typed reads, defaults, keys kept verbatim, listing and formatting of the save store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <memory>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/TempDir.h"

using engine::KeyValueStore;

namespace {

// Checks KeyValueStore against a real SQLite file in a temporary directory. SetUp opens a store
// before each test; the tests write through the typed setters and read back through the getters,
// find and entries. Where the file itself matters, a test drops the store and opens another on the
// same path, so the values must come from disk. rawExecute does the same around a direct SQL edit,
// which is how rows the setters would not produce get in.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { store = openStore(); }

    // A failed open is only recorded here, because gtest's ASSERT macros need a function returning
    // void. The caller gets a null pointer, so the tests assert on store before using it.
    std::unique_ptr<KeyValueStore> openStore()
    {
        std::string error;
        auto s = KeyValueStore::open(path, error);
        EXPECT_TRUE(s) << error;
        return s;
    }

    // Writes a row behind the store's back, as a file edited by another tool would hold it.
    void rawExecute(const std::string& sql)
    {
        // Close the store before a second connection edits the file. The reopening at the end
        // makes the new store meet the edited rows.
        store.reset();
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
        // SQLite allocates the error text and leaves it null on success, so copy it before freeing
        // it.
        std::string message = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        // Checked after the connection is closed, so a failing statement does not leak it. A
        // failure returns from this helper only; store is then still null, and the test's own
        // ASSERT_TRUE stops it.
        ASSERT_EQ(rc, SQLITE_OK) << message;
        store = openStore();
    }

    // The order of these members matters: path is built from dir, and store is destroyed first,
    // which closes the file while dir still exists.
    TempDir dir;
    std::string path = dir.file("save.db");
    std::unique_ptr<KeyValueStore> store;
};

// Each getter is asked twice for the same absent key with different defaults, so a fixed fallback
// value would fail. The empty listing at the end shows that reading with a default stores nothing.
TEST_F(KeyValueStoreTest, AbsentKeysGiveTheCallersDefault)
{
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("Yugemi_GaugeMoney", 0), 0);
    EXPECT_EQ(store->getInt("Yugemi_GaugeMoney", -17), -17);
    EXPECT_TRUE(store->getBool("Yugemi_Sound", true));
    EXPECT_FALSE(store->getBool("Yugemi_Sound", false));
    EXPECT_EQ(store->getString("Yugemi_DailySalesSet_0", ""), "");
    EXPECT_EQ(store->getString("Yugemi_DailySalesSet_0", "none"), "none");
    EXPECT_FALSE(store->has("Yugemi_GaugeMoney"));
    EXPECT_FALSE(store->find("Yugemi_GaugeMoney"));
    EXPECT_TRUE(store->entries().empty());
}

TEST_F(KeyValueStoreTest, ValuesRoundTripAndSurviveReopening)
{
    ASSERT_TRUE(store);
    const std::string multiLine = "一行目\n二行目\ttab \"quoted\" 'single'";
    EXPECT_TRUE(store->setInt("int.max", INT_MAX));
    EXPECT_TRUE(store->setInt("int.min", INT_MIN));
    EXPECT_TRUE(store->setInt("int.zero", 0));
    EXPECT_TRUE(store->setBool("flag.on", true));
    EXPECT_TRUE(store->setBool("flag.off", false));
    EXPECT_TRUE(store->setString("text.empty", ""));
    EXPECT_TRUE(store->setString("text.long", multiLine));

    // The first pass reads from the store that did the writing, the second from one opened afresh.
    // Each default differs from the stored value, so a lost key cannot pass: int.zero is read with
    // default 1 and must give 0.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same store" : "reopened");
        EXPECT_EQ(store->getInt("int.max", 1), INT_MAX);
        EXPECT_EQ(store->getInt("int.min", 1), INT_MIN);
        EXPECT_EQ(store->getInt("int.zero", 1), 0);
        EXPECT_TRUE(store->getBool("flag.on", false));
        EXPECT_FALSE(store->getBool("flag.off", true));
        // An empty text is a stored value, not an absent key.
        EXPECT_TRUE(store->has("text.empty"));
        EXPECT_EQ(store->getString("text.empty", "default"), "");
        EXPECT_EQ(store->getString("text.long", ""), multiLine);
        // Without this reset, the assignment would open the second store while the first was still
        // alive, since the right-hand side runs first.
        store.reset();
        store = openStore();
        ASSERT_TRUE(store);
    }
}

TEST_F(KeyValueStoreTest, OverwriteReplacesValueAndTypeAndRemoveForgets)
{
    ASSERT_TRUE(store);
    store->setInt("k", 5);
    store->setInt("k", 6);
    EXPECT_EQ(store->getInt("k", 0), 6);
    store->setString("k", "six");
    EXPECT_EQ(store->getString("k", ""), "six");
    // The key now holds text, so an integer read gives the default and not the earlier 6.
    EXPECT_EQ(store->getInt("k", -1), -1);
    // The type is not part of the key: four writes of two types leave one entry.
    EXPECT_EQ(store->entries().size(), 1u);

    EXPECT_TRUE(store->remove("k"));
    EXPECT_FALSE(store->has("k"));
    EXPECT_EQ(store->getString("k", "gone"), "gone");
    // Removing a key that does not exist counts as success.
    EXPECT_TRUE(store->remove("never-written"));
}

// Reading a key with another type than it was written with.
TEST_F(KeyValueStoreTest, ReadsOfAnotherTypeFollowTheDocumentedRule)
{
    ASSERT_TRUE(store);
    store->setInt("int.5", 5);
    store->setInt("int.0", 0);
    store->setInt("int.negative", -2);
    store->setBool("bool.true", true);
    store->setBool("bool.false", false);
    store->setString("text.7", "7");
    store->setString("text.true", "true");

    struct Case {
        const char* key;
        int asInt;             // read with default 99
        int asBool;            // read with default true: 1 true, 0 false
        const char* asString;  // read with default "dflt"
    };
    // Integers and flags convert into each other, with any nonzero number reading as true, so -2
    // gives true. Neither reads as a string. Text is not parsed: "7" read as an integer gives the
    // default 99, and the 1 in its flag column is just the default true.
    const Case cases[] = {
        {"int.5", 5, 1, "dflt"},      {"int.0", 0, 0, "dflt"},      {"int.negative", -2, 1, "dflt"},
        {"bool.true", 1, 1, "dflt"},  {"bool.false", 0, 0, "dflt"}, {"text.7", 99, 1, "7"},
        {"text.true", 99, 1, "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->getInt(c.key, 99), c.asInt);
        EXPECT_EQ(store->getBool(c.key, true), c.asBool == 1);
        EXPECT_EQ(store->getString(c.key, "dflt"), c.asString);
    }
    // Text never reads as a flag: with a false default, "true" stays false.
    EXPECT_FALSE(store->getBool("text.true", false));
}

// Rows another tool wrote into the file: the store yields defaults and keeps going.
TEST_F(KeyValueStoreTest, ValuesThisStoreNeverWritesGiveTheDefault)
{
    rawExecute(
        "INSERT INTO entries (key, type, value) VALUES"
        " ('huge', 0, 1099511627776),"  // beyond the int range
        " ('int.as.text', 0, 'abc'),"   // integer type holding text
        " ('text.as.int', 2, 42),"      // text type holding a number
        " ('fine', 0, 3)");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("huge", -1), -1);
    // The value is 2 to the 40th, whose low 32 bits are all zero. It must still read as true, so
    // the flag has to be taken from the full number and not from one cut down to int.
    EXPECT_TRUE(store->getBool("huge", false));
    EXPECT_EQ(store->getInt("int.as.text", -1), -1);
    EXPECT_EQ(store->getString("text.as.int", "dflt"), "dflt");
    EXPECT_EQ(store->getInt("fine", -1), 3);

    std::vector<std::string> keys;
    for (auto& e : store->entries()) keys.push_back(e.key);
    // "huge" is listed because its value is a number as its type says, though it does not fit an
    // int. The two rows whose value contradicts their type are left out.
    EXPECT_EQ(keys, (std::vector<std::string>{"fine", "huge"}));
    // A write repairs such a key.
    EXPECT_TRUE(store->setInt("int.as.text", 8));
    EXPECT_EQ(store->getInt("int.as.text", -1), 8);
}

TEST_F(KeyValueStoreTest, KeysWithQuotesAndSqlTextAreStoredVerbatim)
{
    ASSERT_TRUE(store);
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "'; DROP TABLE entries; --",
        "x' OR '1'='1",
        "Robert\"); DELETE FROM entries WHERE (\"1\"=\"1",
        "%_*?[]",
        "",
        "ゆげみ_キー",
        "line\nbreak",
        "  spaced  ",
    };
    // Each key gets a number from 100 to 109 and a twin ending in "#text" that holds the key
    // itself, so the same characters are tried both as key and as value.
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(store->setInt(keys[i], static_cast<int>(i) + 100)) << keys[i];
        ASSERT_TRUE(store->setString(keys[i] + "#text", keys[i])) << keys[i];
    }
    store.reset();
    store = openStore();
    ASSERT_TRUE(store);
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(store->getInt(keys[i], -1), static_cast<int>(i) + 100);
        EXPECT_EQ(store->getString(keys[i] + "#text", "?"), keys[i]);
    }
    // Ten keys with their twins make 20 entries. Fewer would mean that two keys were merged or
    // that a key had run as SQL.
    EXPECT_EQ(store->entries().size(), keys.size() * 2);
    // Near misses of those keys are distinct keys.
    EXPECT_FALSE(store->has("its"));
    EXPECT_FALSE(store->has("x' OR '1'='2"));
    // One space matches neither the empty key nor the one padded with spaces, so keys are not
    // trimmed.
    EXPECT_FALSE(store->has(" "));
}

TEST_F(KeyValueStoreTest, EntriesAreFilteredByPrefixAndSortedBytewise)
{
    ASSERT_TRUE(store);
    for (const char* key : {"Yugemi_A_2", "Yugemi_B", "Yugemi_A_10", "Yugemi_A", "Yugemi", "Yugemj", "Other", "a_b",
                            "axb", "Yugemi_Aかな"}) {
        store->setInt(key, 1);
    }
    auto keysFor = [&](const std::string& prefix) {
        std::vector<std::string> keys;
        for (auto& e : store->entries(prefix)) keys.push_back(e.key);
        return keys;
    };
    // Order goes by bytes, not by number: "_10" comes before "_2" because '1' is less than '2'.
    // The kana start with byte 0xE3, above the underscore's 0x5F, so that key comes last.
    EXPECT_EQ(keysFor("Yugemi_A"), (std::vector<std::string>{"Yugemi_A", "Yugemi_A_10", "Yugemi_A_2", "Yugemi_Aかな"}));
    EXPECT_EQ(keysFor("Yugemi"), (std::vector<std::string>{"Yugemi", "Yugemi_A", "Yugemi_A_10", "Yugemi_A_2",
                                                           "Yugemi_Aかな", "Yugemi_B"}));
    // Characters that are wildcards in SQL patterns match only themselves.
    EXPECT_EQ(keysFor("a_"), (std::vector<std::string>{"a_b"}));
    EXPECT_EQ(keysFor("Z"), (std::vector<std::string>{}));
    EXPECT_EQ(keysFor("").size(), 10u);
    // Capitals sort before small letters, so "Other" leads. "axb" ends the list because 'x' is
    // above the underscore in "a_b".
    EXPECT_EQ(keysFor("").front(), "Other");
    EXPECT_EQ(keysFor("").back(), "axb");
}

TEST_F(KeyValueStoreTest, EntriesFormatAsKeyEqualsValue)
{
    ASSERT_TRUE(store);
    store->setInt("i", -42);
    store->setBool("b1", true);
    store->setBool("b0", false);
    store->setString("t", "first\nsecond\n");
    store->setString("eq", "a=b");
    store->setString("empty", "");
    std::vector<std::string> lines;
    for (auto& e : store->entries()) lines.push_back(KeyValueStore::formatEntry(e));
    // A line feed is shown as a backslash and an n, which keeps each entry on one line. An equals
    // sign in a value is not escaped, so only the first one in "eq=a=b" separates key from value.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"b0=false", "b1=true", "empty=", "eq=a=b", "i=-42", "t=first\\nsecond\\n"}));
    auto entry = store->find("t");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->type, KeyValueStore::Type::Text);
    EXPECT_EQ(KeyValueStore::formatValue(*entry), "first\\nsecond\\n");
}

TEST_F(KeyValueStoreTest, SharedStoreIsTheInstalledOne)
{
    ASSERT_TRUE(store);
    // install takes over the pointer and leaves store null, so keep the address for the
    // comparison.
    KeyValueStore* raw = store.get();
    KeyValueStore::install(std::move(store));
    EXPECT_EQ(KeyValueStore::shared(), raw);
    KeyValueStore::shared()->setInt("k", 1);
    // Installing null destroys the shared store, so raw must not be used after this.
    KeyValueStore::install(nullptr);
    EXPECT_EQ(KeyValueStore::shared(), nullptr);
    // The store was closed by the reset; the write is in the file.
    store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("k", 0), 1);
}

}  // namespace
