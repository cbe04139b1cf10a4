// The start-up check of the game's property lists: the shipped tables pass, and broken
// copies are refused with messages that name the file, the record and the key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "catalogue/DataCheck.h"
#include "engine/store/PropertyList.h"
#include "tests/engine/store/TempDir.h"

using engine::PropertyList;
using engine::Value;

namespace {

// Read by the pass tests and copied from by BrokenCopy; edits go to the copies, so no test here
// writes into this folder.
const std::string kSourceTables = std::string(YUGEMI_SOURCE_DIR) + "/resources";

// Ends each message with a line break, so an empty list gives an empty string. Most tests print it
// when they fail; the last two also search it with find, which lets them look for part of a
// message.
std::string joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// A copy of the shipped tables in a temporary folder, for breaking one of them.
class BrokenCopy {
public:
    BrokenCopy()
    {
        // The list of names comes from the checked code itself, so a table added there is copied
        // here too. copy_file throws when a source file is missing, which fails the test at once
        // instead of producing a misleading "not found" problem later.
        for (const auto& name : gameDataFileNames())
            std::filesystem::copy_file(kSourceTables + "/" + name, dir_.file(name));
    }

    // path() leads to one copied table, root() to the folder that checkGameData takes. Both point
    // into the same folder, so what edit writes is what the check reads.
    std::string path(const std::string& name) const { return dir_.file(name); }
    std::string root() const { return dir_.path().string(); }

    // Reads a table, lets `edit` change it and writes it back.
    void edit(const std::string& name, const std::function<void(Value&)>& change)
    {
        engine::PropertyListResult read = PropertyList::readFile(path(name));
        // ASSERT_TRUE leaves only this function, and needs it to return void. After a failed read
        // the file stays as it was and the calling test runs on, already marked as failed.
        ASSERT_TRUE(read.ok()) << read.error;
        Value root = read.value;
        change(root);
        writeBytes(path(name), PropertyList::write(root));
    }

private:
    TempDir dir_;
};

// The record dictionary at a path of keys, made writable.
Value::Dictionary& at(Value& root, std::initializer_list<const char*> keys)
{
    // Walks down by pointer, one dictionary per key, and returns a reference into `root`, so a
    // change through it changes the table itself. The reference is good only as long as `root`
    // lives and the record is not erased.
    Value* v = &root;
    // The [] adds a key that is absent, as the cases that store "x" and "06" rely on. A path must
    // therefore be spelled exactly as in the table, or the change lands in a new entry.
    for (const char* key : keys) v = &v->mutableDictionary()[key];
    return v->mutableDictionary();
}

TEST(DataCheckTest, ShippedTablesPass)
{
    std::vector<std::string> problems = checkGameData(kSourceTables);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(DataCheckTest, BuildCopiesTheShippedTables)
{
    // The game reads the copies in the build's resource folder; they must be the current files.
    for (const auto& name : gameDataFileNames()) {
        EXPECT_EQ(readBytes(std::string(YUGEMI_RESOURCE_DIR) + "/" + name), readBytes(kSourceTables + "/" + name))
            << name << " in the build is stale or missing";
    }
    // Runs the check on the folder the game opens, not only on the sources, so a problem there is
    // reported with its own message beside the byte comparison.
    std::vector<std::string> problems = checkGameData(std::string(YUGEMI_RESOURCE_DIR));
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// One way to break one table. `file` serves twice: it names the copy to edit, and it is the prefix
// that every reported problem must carry.
struct BrokenCase {
    const char* label;
    const char* file;
    // Gets the root of the parsed table and changes it in place; BrokenCopy::edit writes the
    // result back.
    std::function<void(Value&)> breakIt;
    const char* expected;  // a message that must be among the problems
};

// `index` counts from 0 while the messages count from 1: index 4 is reported as "entry 5", index 1
// as "entry 2".
void setSetEntry(Value& root, const char* set, size_t index, const char* item)
{
    at(root, {"RECOMMEND", set})["SET"].mutableArray()[index] = Value(item);
}

// The cases do not depend on each other or on their order, since each runs on a new copy. A change
// should break one rule only and must not make another table wrong, because the test refuses
// problems from any other file.
const BrokenCase kBrokenCases[] = {
    {"English text missing", "ENGLISH.plist",
     [](Value& r) {
         // The English file is keyed first by the table's file name and then by the path inside
         // that table, so this is ONIGIRI/37/NAME of ONIGIRI.plist. The message quotes the
         // Japanese text that is left without a translation.
         at(r, {"ONIGIRI.plist", "ONIGIRI", "37"}).erase("NAME");
     },
     "ENGLISH.plist: ONIGIRI.plist: ONIGIRI/37/NAME: no English text for \"えびふりゃあ天\""},
    {"English placeholder lost", "ENGLISH.plist",
     [](Value& r) {
         // One line break here against none in the Japanese, so the counts are 1 and 0 and the
         // text is refused.
         at(r, {"ONIGIRI.plist", "ONIGIRI", "37"})["NAME"] = Value("Ebi\nFurai");
     },
     "ENGLISH.plist: ONIGIRI.plist: ONIGIRI/37/NAME: the English text \"Ebi\nFurai\" has another number of line "
     "breaks than \"えびふりゃあ天\""},
    {"missing key", "ONIGIRI.plist",
     [](Value& r) {
         // The key is gone altogether, which gives "missing"; the next case keeps the key with an
         // unreadable value and gets a different message.
         at(r, {"ONIGIRI", "37"}).erase("PRICE");
     },
     "ONIGIRI.plist: item 37: key PRICE: missing"},
    {"not a number", "ONIGIRI.plist",
     [](Value& r) {
         at(r, {"ONIGIRI", "37"})["PRICE"] = Value("abc");
     },
     "ONIGIRI.plist: item 37: key PRICE: \"abc\" is not a whole number"},
    {"research that takes no time", "ONIGIRI.plist",
     [](Value& r) {
         // 0 is a well-formed whole number, so it passes the number test and is stopped by the
         // range, one below its lower end.
         at(r, {"ONIGIRI", "37"})["STUDYMINUTES"] = Value("0");
     },
     "ONIGIRI.plist: item 37: key STUDYMINUTES: 0 is outside 1..10080"},
    {"missing item", "ONIGIRI.plist", [](Value& r) { at(r, {"ONIGIRI"}).erase("50"); },
     "ONIGIRI.plist: item 50: missing"},
    {"star out of range", "ONIGIRI.plist",
     [](Value& r) {
         at(r, {"ONIGIRI", "12"})["STAR"] = Value("4");
     },
     "ONIGIRI.plist: item 12: key STAR: 4 is outside 1..3"},
    {"record not a number", "ONIGIRI.plist",
     [](Value& r) {
         // Stores a copy of record 5 under "x". The contents are those of a good record, so only
         // the key can be at fault.
         at(r, {"ONIGIRI"})["x"] = at(r, {"ONIGIRI", "5"});
     },
     "ONIGIRI.plist: key ONIGIRI: key \"x\" is not a record number (records are keyed 1, 2, 3, ...)"},
    {"tutorial research not certain", "ONIGIRI.plist",
     [](Value& r) {
         at(r, {"ONIGIRI", "2"})["C"] = Value("2");
     },
     "ONIGIRI.plist: item 2: key C: 2 is above 1: the opening tutorial researches this item and needs it certain "
     "with every department at level 1"},
    {"starting item renamed", "ONIGIRI.plist",
     [](Value& r) {
         // The new name has no placeholder and no line break, like the old one, so its English
         // text still matches and ENGLISH.plist stays out of the problems.
         at(r, {"ONIGIRI", "1"})["NAME"] = Value("昆布");
     },
     "ONIGIRI.plist: item 1: key NAME: \"昆布\" must be \"むすび昆布\": the opening tutorial asks for five of it by "
     "that name"},
    {"set names no item", "ONIGIRI.plist",
     [](Value& r) {
         // 101 is one past the last item number. This is the SET group inside ONIGIRI.plist, not
         // the sets of RECOMMEND.plist that setSetEntry changes.
         at(r, {"SET", "1"})["SET"].mutableArray()[0] = Value("101");
     },
     "ONIGIRI.plist: set 1: key SET: entry 1: \"101\" is not an item number 1..100"},
    {"present among the four", "RECOMMEND.plist", [](Value& r) { setSetEntry(r, "1", 0, "11"); },
     "RECOMMEND.plist: set 1: key SET: entry 1: item 11 is also the fifth item, which can never be researched; the "
     "recommended-set tutorial would never start"},
    {"lab tutorial item sold for coins", "RECOMMEND.plist", [](Value& r) { setSetEntry(r, "2", 4, "8"); },
     "RECOMMEND.plist: set 2: key SET: entry 5: item 8 must have LOCKTYPE 1: the lab tutorial orders it as a "
     "research"},
    {"four items", "RECOMMEND.plist",
     [](Value& r) {
         // Four entries remain of five. The fault belongs to the set as a whole, so the message
         // gives the count and no entry number.
         at(r, {"RECOMMEND", "3"})["SET"].mutableArray().pop_back();
     },
     "RECOMMEND.plist: set 3: key SET: holds 4 items; a set is exactly 5"},
    {"set entry not a number", "RECOMMEND.plist", [](Value& r) { setSetEntry(r, "4", 1, "x"); },
     "RECOMMEND.plist: set 4: key SET: entry 2: \"x\" is not an item number 1..100"},
    {"shelf count missing", "STORE.plist",
     [](Value& r) {
         at(r, {"STORE", "SHELF", "5"}).erase("COUNT");
     },
     "STORE.plist: SHELF level 5: key COUNT: missing"},
    {"promotion slows sales", "STORE.plist",
     [](Value& r) {
         // The same key has opposite limits in two groups: under SPEED a value may not be above 1,
         // so 1.5 is refused, while under ASSISTANT it must be above 1.
         at(r, {"STORE", "SPEED", "3"})["SPEED"] = Value("1.5");
     },
     "STORE.plist: SPEED level 3: key SPEED: 1.5 is above 1"},
    {"staff that saves nothing", "STORE.plist",
     [](Value& r) {
         // Exactly 1 shows that the limit is strict: the boundary value itself is refused.
         at(r, {"STORE", "ASSISTANT", "4"})["SPEED"] = Value("1");
     },
     "STORE.plist: ASSISTANT level 4: key SPEED: 1 must be above 1"},
    {"a set that takes no time", "STORE.plist",
     [](Value& r) {
         at(r, {"STORE", "SHELF", "5"})["SECONDS"] = Value("0");
     },
     "STORE.plist: SHELF level 5: key SECONDS: 0 is outside 1..3600"},
    {"first employee paid in coins", "STORE.plist",
     [](Value& r) {
         at(r, {"STORE", "ASSISTANT", "1"})["LOCKTYPE"] = Value("2");
     },
     "STORE.plist: ASSISTANT level 1: key LOCKTYPE: must be 1: the staff tutorial gives money for the first "
     "employee's wage"},
    {"missing price level", "STORE.plist",
     [](Value& r) {
         at(r, {"STORE", "RESEARCH"}).erase("10");
     },
     "STORE.plist: RESEARCH level 10: missing"},
    {"no coin assistant", "LABO.plist",
     [](Value& r) {
         // Every level has to change, because a single coin-paid assistant among levels 1 to 10
         // would satisfy the rule. The message names the group and no level, since no one record
         // is to blame.
         for (auto& [level, record] : at(r, {"LABO", "ASSISTANT"})) record.mutableDictionary()["LOCKTYPE"] = Value("1");
     },
     "LABO.plist: key ASSISTANT: no assistant among levels 1 to 10 is paid in coins (LOCKTYPE 2); the assistant "
     "tutorial hires the first such one"},
    {"missing lab level", "LABO.plist", [](Value& r) { at(r, {"LABO"}).erase("7"); }, "LABO.plist: level 7: missing"},
    {"empty line", "SERIF.plist",
     [](Value& r) {
         // A lone space counts as empty, so a text needs something other than blanks to pass.
         at(r, {"SERIF", "TRIVIA", "3"})["DESCRIPTION"] = Value(" ");
     },
     "SERIF.plist: TRIVIA line 3: key DESCRIPTION: is empty"},
    {"missing group", "SERIF.plist", [](Value& r) { at(r, {"SERIF"}).erase("PLAY"); },
     "SERIF.plist: key PLAY: missing"},
    {"objective type", "OBJECTIVE.plist",
     [](Value& r) {
         at(r, {"OBJECTIVE", "4"})["TYPE"] = Value("5");
     },
     "OBJECTIVE.plist: objective 4: key TYPE: 5 is outside 0..4"},
    {"ninth objective gone", "OBJECTIVE.plist", [](Value& r) { at(r, {"OBJECTIVE"}).erase("9"); },
     "OBJECTIVE.plist: objective 9: missing"},
    {"share target unreachable", "OBJECTIVE.plist",
     [](Value& r) {
         at(r, {"OBJECTIVE", "10"})["VALUE"] = Value("2");
     },
     "OBJECTIVE.plist: objective 10: key VALUE: 2 can never be reached: sharing counts once a day"},
    {"stand-in that still needs an offer wall", "OBJECTIVE.plist",
     [](Value& r) {
         at(r, {"OBJECTIVE", "9", "WITHOUT_OFFER_WALL"})["TYPE"] = Value("3");
     },
     "OBJECTIVE.plist: objective 9 WITHOUT_OFFER_WALL: key TYPE: 3 counts offer-wall rewards, which a host "
     "without offer walls never pays"},
    {"title is an array", "HOWTOPLAY.plist",
     [](Value& r) {
         // The array holds one usable text and is still refused: the check looks at the kind of
         // value and does not unwrap a single entry.
         at(r, {"HOWTOPLAY", "3"})["TITLE"] = Value(Value::Array{Value("a")});
     },
     "HOWTOPLAY.plist: page 3: key TITLE: is an array, not a single value"},
    {"every shown tip locked", "LOADING.plist",
     [](Value& r) {
         // Tip 14 stays unlocked on purpose while all the others are locked. The problem must
         // still appear, which shows that only tips 1 to 13 count for this rule.
         for (auto& [n, tip] : at(r, {"LOADING"})) tip.mutableDictionary()["LOCK"] = Value(n == "14" ? "0" : "1");
     },
     "LOADING.plist: key LOADING: no tip among 1 to 13 is unlocked (LOCK 0); before the tutorial ends the tip "
     "rotation would find nothing to show"},
    {"tip lock missing", "LOADING.plist",
     [](Value& r) {
         at(r, {"LOADING", "5"}).erase("LOCK");
     },
     "LOADING.plist: tip 5: key LOCK: missing"},
    {"tip keyed with a leading zero", "LOADING.plist",
     [](Value& r) {
         // The record is copied before the erase, because afterwards ["6"] would only add a new,
         // empty entry. Stored again as "06" it has the same number but another key, and records
         // are looked up by the exact text "6".
         Value tip = at(r, {"LOADING"})["6"];
         at(r, {"LOADING"}).erase("6");
         at(r, {"LOADING"})["06"] = tip;
     },
     "LOADING.plist: tip 6: missing"},
};

TEST(DataCheckTest, BrokenCopiesNameFileRecordAndKey)
{
    for (const BrokenCase& c : kBrokenCases) {
        // Adds the case's label to any failure in this round of the loop, including one raised
        // inside edit.
        SCOPED_TRACE(c.label);
        // A new copy for each case, so an earlier break cannot add problems to a later one.
        BrokenCopy copy;
        copy.edit(c.file, c.breakIt);
        std::vector<std::string> problems = checkGameData(copy.root());
        // Compares whole messages, so a change of wording, quoting or number format in the check
        // has to be repeated in the table above.
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.expected), problems.end())
            << "expected: " << c.expected << "\ngot:\n"
            << joined(problems);
        // Only the broken file is blamed.
        for (const auto& p : problems) EXPECT_EQ(p.rfind(std::string(c.file) + ": ", 0), 0u) << p;
    }
}

TEST(DataCheckTest, UnreadableFilesAreNamedAndTheRestStillChecked)
{
    BrokenCopy copy;
    std::string xml = readBytes(copy.path("ONIGIRI.plist"));
    // Half of the XML leaves elements unclosed, so the parser has to fail. The place of the cut
    // depends on the table's size, so the expectation below stops before the line number.
    writeBytes(copy.path("ONIGIRI.plist"), xml.substr(0, xml.size() / 2));  // cut off mid-file
    std::filesystem::remove(copy.path("LABO.plist"));
    // A third, readable table gets an ordinary fault; its message shows that the check went on
    // after the two files it could not use.
    copy.edit("OBJECTIVE.plist", [](Value& r) { at(r, {"OBJECTIVE", "2"})["VALUE"] = Value("lots"); });

    std::vector<std::string> problems = checkGameData(copy.root());
    std::string all = joined(problems);
    EXPECT_NE(all.find("ONIGIRI.plist: line "), std::string::npos) << all;
    EXPECT_NE(all.find("LABO.plist: not found in " + copy.root()), std::string::npos) << all;
    EXPECT_NE(all.find("OBJECTIVE.plist: objective 2: key VALUE: \"lots\" is not a whole number"), std::string::npos)
        << all;
    // Without a readable catalogue the recommended sets are not blamed for naming its items.
    EXPECT_EQ(all.find("RECOMMEND.plist"), std::string::npos) << all;
}

TEST(DataCheckTest, ATableThatIsNotADictionaryIsRefused)
{
    BrokenCopy copy;
    // Two levels are covered: here the root of the file has the wrong kind, so the message names
    // no key, and in STORE.plist the root is a dictionary but its STORE entry is a plain text.
    writeBytes(copy.path("SERIF.plist"), PropertyList::write(Value(Value::Array{Value("1")})));
    writeBytes(copy.path("STORE.plist"), PropertyList::write(Value(Value::Dictionary{{"STORE", Value("x")}})));
    std::string all = joined(checkGameData(copy.root()));
    EXPECT_NE(all.find("SERIF.plist: the file holds an array, not a dictionary"), std::string::npos) << all;
    EXPECT_NE(all.find("STORE.plist: key STORE: is a value, not a dictionary"), std::string::npos) << all;
}

}  // namespace
