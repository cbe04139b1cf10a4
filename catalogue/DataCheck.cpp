/*
 * Checks the game's property lists record by record and gathers each problem as one line of text,
 * stopping at none of them. checkGameData loads a file, hands its root to the check for that
 * table, and compares the table with its English form only if that check added nothing. The table
 * checks share three layers: numberedRecords turns a dictionary keyed by number into an ordered
 * map and reports gaps, RecordCheck reads single fields, and Report puts the file name in front. A
 * field that was reported comes back empty, so later rules that need it are skipped. The item
 * table has to be checked before the recommended sets, which use the facts it leaves behind.
 */
#include "catalogue/DataCheck.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "catalogue/ObjectiveData.h"
#include "catalogue/Translation.h"
#include "engine/runtime/FileSearch.h"
#include "engine/store/PropertyList.h"

using engine::Value;

namespace {

// What the game is built around.
constexpr int kItemCount = 100;
// Items 1, 2 and 100 are tied to fixed steps of the game, so checkItems and checkRecommend hold
// them to stricter rules than the other recipes.
constexpr int kStartingItem = 1;
constexpr const char* kStartingItemName = "むすび昆布";  // the opening tutorial asks for it by name
constexpr int kTutorialResearchItem = 2;                 // researched, certain, in the opening tutorial
constexpr int kTopItem = 100;
// Used both as the exact length of a recommended set and to reach its last entry: index kSetSize -
// 1 is the fifth item.
constexpr int kSetSize = 5;
constexpr int kLevels = 10;              // every department runs from level 1 to 10
constexpr int kMinRecommendedSets = 10;  // one per market-research level
constexpr int kMinStaffLevels = 10;      // one per staffing level; the lab opens its first 10
constexpr int kOpenLabAssistantRows = 10;
constexpr int kObjectiveCount = ObjectiveData::kObjectiveCount;
constexpr int kLastObjectiveType = 4;  // 0 sales, 1 kinds of sets, 2 researches, 3 offers, 4 share
constexpr int kSalesKindsType = 1;
constexpr int kMaxSalesKindsADay = 10;  // a day records at most ten distinct sets
constexpr int kShareType = 4;           // the share counter only ever reads 1
constexpr int kOfferWallType = 3;       // offer-wall rewards received
constexpr int kMaxStar = 3;
constexpr int kMaxParameter = kLevels;  // a parameter above the top level could never be met

// Bounds that keep every sum the game forms within its 32-bit money: a sale takes at most
// kMaxShelfCount sets of five pieces at kMaxItemPrice each (5 × 10^5 × 10^3 < 2^31).
constexpr int64_t kMaxItemPrice = 100000;
// Changing this or kMaxItemPrice means working the product out again: 5 × 100,000 × 1,000 is
// 500,000,000, so four times as much still fits a signed 32-bit number (2,000,000,000) and five
// times as much does not (2,500,000,000).
constexpr int64_t kMaxShelfCount = 1000;
// Below 2,147,483,647, so a single price still fits a signed 32-bit number.
constexpr double kMaxMoneyPrice = 1000000000.0;
constexpr int64_t kMaxCoins = 100000;
// One week, 10,080 minutes; the upper limit for both an item's STUDYMINUTES and a staff level's
// MINITES.
constexpr int64_t kMaxMinutes = 7 * 24 * 60;
constexpr int64_t kMaxSecondsPerSet = 3600;
constexpr double kMaxStaffSpeed = 100.0;
constexpr int64_t kMaxObjectiveTarget = 1000000;

// checkItems walks these with an index from 0 to 3 next to its own array of four values, so a key
// added here needs both loops and that array changed too.
const char* const kParameterKeys[] = {"A", "B", "C", "D"};

// Keeps a message on a readable length when a field holds a long text. The limit counts bytes, and
// kana take three bytes each in UTF-8, so about thirteen of them are shown before the dots.
std::string quoted(const std::string& s)
{
    constexpr size_t kShown = 40;
    return "\"" + (s.size() > kShown ? s.substr(0, kShown) + "..." : s) + "\"";
}

// Names the type for "is ..., not ..." messages. Whatever is neither an array nor a dictionary, a
// string included, is just "a value".
std::string kindOf(const Value& v)
{
    if (v.isArray()) return "an array";
    if (v.isDictionary()) return "a dictionary";
    return "a value";
}

std::string formatNumber(double d)
{
    std::ostringstream out;
    out << d;
    return out.str();
}

// Collects the problems of one file, each starting with the file name.
class Report {
public:
    // Only a reference to the list is kept, so it must outlive the Report. Several Reports can
    // write to the same list, as checkGameData does with the English file's Report and the one of
    // the current table, and the messages stay in the order they were found.
    Report(std::vector<std::string>& out, std::string file) : out_(out), file_(std::move(file)) {}

    // The longer forms build on this one, each putting its part in front: add("item 37", "PRICE",
    // "missing") in ONIGIRI.plist becomes "ONIGIRI.plist: item 37: key PRICE: missing".
    void add(const std::string& what) { out_.push_back(file_ + ": " + what); }
    void add(const std::string& record, const std::string& what) { add(record + ": " + what); }
    void add(const std::string& record, const std::string& key, const std::string& what)
    {
        add(record, "key " + key + ": " + what);
    }

private:
    std::vector<std::string>& out_;
    std::string file_;
};

// Reads the fields of one record, reporting each missing or malformed one.
class RecordCheck {
public:
    // Holds references to the report and the record, so it is meant to live no longer than the
    // loop step that made it. The name is the record part of each message, such as "set 3".
    RecordCheck(Report& report, const Value& record, std::string name)
        : report_(report), record_(record), name_(std::move(name))
    {
    }

    const std::string& name() const { return name_; }

    // The first step of text, integer and number. Numbers are strings at this point too and are
    // parsed by the caller, so an array or dictionary is refused here with its own message. Null
    // means the problem has already been reported, and the caller must not add a second one.
    const Value* scalar(const std::string& key)
    {
        const Value& v = record_[key];
        if (v.isNull()) {
            report_.add(name_, key, "missing");
            return nullptr;
        }
        if (!v.isString()) {
            report_.add(name_, key, "is " + kindOf(v) + ", not a single value");
            return nullptr;
        }
        return &v;
    }

    // A field made only of spaces, tabs and line breaks counts as empty. A sound text is returned
    // as it stands, without trimming, so the comparison with kStartingItemName is exact.
    std::optional<std::string> text(const std::string& key)
    {
        const Value* v = scalar(key);
        if (!v) return std::nullopt;
        if (v->asString().find_first_not_of(" \t\r\n") == std::string::npos) {
            report_.add(name_, key, "is empty");
            return std::nullopt;
        }
        return v->asString();
    }

    // Both bounds are allowed values: with 1..3, "3" passes and "4" is reported. At most one
    // problem is reported per call. Callers compare the result directly, as in lock == 2, which is
    // false for an empty optional, so a broken field does not set off the rules built on it.
    std::optional<int64_t> integer(const std::string& key, int64_t lo, int64_t hi)
    {
        const Value* v = scalar(key);
        if (!v) return std::nullopt;
        std::optional<int64_t> n = v->toInteger();
        if (!n) {
            report_.add(name_, key, quoted(v->asString()) + " is not a whole number");
            return std::nullopt;
        }
        if (*n < lo || *n > hi) {
            report_.add(name_, key,
                        std::to_string(*n) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
            return std::nullopt;
        }
        return n;
    }

    // A number read as a float; `above` excludes the lower bound itself.
    std::optional<double> number(const std::string& key, double lo, double hi, bool above = false)
    {
        const Value* v = scalar(key);
        if (!v) return std::nullopt;
        std::optional<double> d = v->toReal();
        // The finite test has to come before the range tests: a NaN compares false with both
        // bounds and would pass them.
        if (!d || !std::isfinite(*d)) {
            report_.add(name_, key, quoted(v->asString()) + " is not a number");
            return std::nullopt;
        }
        // With `above` the bound itself is refused: a staff SPEED of exactly 1 is reported as "1
        // must be above 1", while a PRICE of 0 passes because its bound is inclusive.
        if (above ? *d <= lo : *d < lo) {
            report_.add(name_, key,
                        formatNumber(*d) + " must be " + (above ? "above " : "at least ") + formatNumber(lo));
            return std::nullopt;
        }
        if (*d > hi) {
            report_.add(name_, key, formatNumber(*d) + " is above " + formatNumber(hi));
            return std::nullopt;
        }
        return d;
    }

    // For optional keys: callers ask this first, since reading an absent key through integer or
    // number reports it as missing.
    bool has(const std::string& key) const { return !record_[key].isNull(); }

private:
    Report& report_;
    const Value& record_;
    std::string name_;
};

// The dictionary under `key`, or null after reporting why there is none.
const Value* dictionaryAt(Report& report, const Value& parent, const std::string& key)
{
    const Value& v = parent[key];
    if (v.isNull()) {
        report.add("key " + key + ": missing");
        return nullptr;
    }
    if (!v.isDictionary()) {
        report.add("key " + key + ": is " + kindOf(v) + ", not a dictionary");
        return nullptr;
    }
    return &v;
}

// A record number is written "%d": digits only, no sign, no leading zero.
std::optional<int> recordNumber(const std::string& key)
{
    // Six digits at most, 999999, keep std::stoi from overflowing and throwing, and also bound the
    // search for gaps in numberedRecords.
    constexpr size_t kMaxDigits = 6;
    // Zero and forms such as "01" are refused because records are looked up by std::to_string(n),
    // which never produces them for a record number.
    if (key.empty() || key.size() > kMaxDigits || key[0] == '0') return std::nullopt;
    for (char c : key)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(key);
}

// The records of a table keyed "1", "2", ...: reports keys that are not record numbers,
// records that are not dictionaries, and every number missing from 1 up to the highest one
// present or to `required`, whichever is larger. `otherKeys` may stand beside the records.
std::map<int, const Value*> numberedRecords(Report& report, const Value& table, const std::string& tableName,
                                            const std::string& noun, int required = 1,
                                            const std::set<std::string>& otherKeys = {})
{
    // Keyed by number so that callers go through the records in numeric order, with 10 after 9.
    // The pointers lead into `table`, which must stay alive and unchanged while the map is used.
    std::map<int, const Value*> records;
    int highest = 0;
    for (const auto& [key, value] : table.asDictionary()) {
        if (otherKeys.count(key)) continue;
        std::optional<int> n = recordNumber(key);
        if (!n) {
            report.add("key " + tableName + ": key " + quoted(key) +
                       " is not a record number (records are keyed 1, 2, 3, ...)");
            continue;
        }
        // Raised before the type of the record is checked, so a record that is not a dictionary
        // still counts towards the highest number. It is reported for its type and, as its key
        // exists, not as missing too.
        highest = std::max(highest, *n);
        if (!value.isDictionary()) {
            report.add(noun + " " + key, "is " + kindOf(value) + ", not a dictionary");
            continue;
        }
        records[*n] = &value;
    }
    // With keys 1, 2 and 5 and `required` 1, records 3 and 4 are reported; with `required` 10, so
    // are 6 to 10. As `required` is 1 by default, an empty table is reported as lacking record 1.
    for (int n = 1; n <= std::max(highest, required); ++n)
        if (!table.contains(std::to_string(n))) report.add(noun + " " + std::to_string(n), "missing");
    return records;
}

// What the other tables need to know of the items.
struct ItemFacts {
    // Entries in the item table, and the highest item number a set may name. It stays 0 when the
    // table could not be read, which tells checkRecommend to leave item numbers alone.
    int count = 0;
    std::map<int, int> lockType;  // only items whose LOCKTYPE is sound
};

// The range is tested on the 64-bit number before the cast, so a huge value cannot wrap round into
// a valid item number.
std::optional<int> itemNumber(const Value& v, int count)
{
    std::optional<int64_t> n = v.isString() ? v.toInteger() : std::nullopt;
    if (!n || *n < 1 || *n > count) return std::nullopt;
    return static_cast<int>(*n);
}

// An array of item numbers; reports each entry that names no item.
std::vector<int> itemList(Report& report, RecordCheck& check, const Value& record, const std::string& key, int count,
                          std::optional<size_t> exactSize)
{
    std::vector<int> items;
    const Value& list = record[key];
    if (list.isNull()) {
        report.add(check.name(), key, "missing");
        return items;
    }
    if (!list.isArray()) {
        report.add(check.name(), key, "is " + kindOf(list) + ", not an array of item numbers");
        return items;
    }
    // A wrong length does not end the check: the entries are still looked at below, so one run
    // reports both the length and each bad entry.
    if (exactSize && list.size() != *exactSize) {
        report.add(check.name(), key,
                   "holds " + std::to_string(list.size()) + " items; a set is exactly " + std::to_string(*exactSize));
    } else if (list.size() == 0) {
        report.add(check.name(), key, "is empty");
    }
    bool sound = true;
    for (size_t i = 0; i < list.size(); ++i) {
        std::optional<int> n = itemNumber(list.at(i), count);
        if (!n) {
            std::string shown = list.at(i).isString() ? quoted(list.at(i).asString()) : kindOf(list.at(i));
            report.add(
                check.name(), key,
                "entry " + std::to_string(i + 1) + ": " + shown + " is not an item number 1.." + std::to_string(count));
            sound = false;
            continue;
        }
        items.push_back(*n);
    }
    // The list is returned whole or not at all. Five entries of which one is "0" give an empty
    // result, not four items, so a caller that sees size() == kSetSize may index all five and
    // knows that each position matches the file.
    if (!sound || (exactSize && items.size() != *exactSize)) return {};
    return items;
}

// Checks the recipes and the ordinary sets, both held in the same file, and returns what
// checkRecommend needs. The facts are filled in even when problems are found.
ItemFacts checkItems(Report& report, const Value& root)
{
    ItemFacts facts;
    const Value* items = dictionaryAt(report, root, "ONIGIRI");
    if (items) {
        // The real size is kept even when it is not 100, so that item numbers in the sets are
        // measured against the items that exist.
        facts.count = static_cast<int>(items->size());
        if (facts.count != kItemCount) {
            report.add("key ONIGIRI: holds " + std::to_string(facts.count) + " items; the game is built around " +
                       std::to_string(kItemCount) + " (item 100 is the crowning recipe)");
        }
        for (const auto& [n, record] : numberedRecords(report, *items, "ONIGIRI", "item", kItemCount)) {
            RecordCheck check(report, *record, "item " + std::to_string(n));
            std::optional<std::string> name = check.text("NAME");
            check.text("DESCRIPTION");
            check.text("FILENAME");
            check.integer("STAR", 1, kMaxStar);
            check.integer("PRICE", 1, kMaxItemPrice);
            std::optional<int64_t> lock = check.integer("LOCKTYPE", 1, 2);
            std::optional<int64_t> cost = check.integer("COST", 0, kMaxCoins);
            std::optional<int64_t> params[4];
            for (int k = 0; k < 4; ++k) params[k] = check.integer(kParameterKeys[k], 0, kMaxParameter);
            // Optional: a record without it is accepted, but a value that is present must be
            // sound.
            if (check.has("STUDYMINUTES")) check.integer("STUDYMINUTES", 1, kMaxMinutes);
            // Only a LOCKTYPE that was read and is 1 or 2 is stored; an item absent from the map
            // has an unknown lock.
            if (lock) facts.lockType[n] = static_cast<int>(*lock);
            // COST may be 0 in general, so its own range check lets it through; only together with
            // LOCKTYPE 2 is it a problem.
            if (lock == 2 && cost == 0)
                report.add(check.name(), "COST", "a recipe sold for coins must cost at least 1");

            if (n == kStartingItem && name && *name != kStartingItemName)
                report.add(check.name(), "NAME",
                           quoted(*name) + " must be " + quoted(kStartingItemName) +
                               ": the opening tutorial asks for five of it by that name");
            // Each part needs a lock that was read, so a missing or malformed LOCKTYPE is not
            // reported a second time here.
            if ((n == kStartingItem || n == kTutorialResearchItem || n == kTopItem) && lock && *lock != 1)
                report.add(check.name(), "LOCKTYPE", "must be 1: this recipe is obtained in the lab");
            if (n == kTutorialResearchItem) {
                for (int k = 0; k < 4; ++k)
                    if (params[k] && *params[k] > 1)
                        report.add(check.name(), kParameterKeys[k],
                                   std::to_string(*params[k]) +
                                       " is above 1: the opening tutorial researches this item and needs it certain "
                                       "with every department at level 1");
            }
        }
    }
    // "SET" is used on two levels: here it is the table of sets, and inside each record it is the
    // array of item numbers.
    if (const Value* sets = dictionaryAt(report, root, "SET")) {
        for (const auto& [n, record] : numberedRecords(report, *sets, "SET", "set")) {
            RecordCheck check(report, *record, "set " + std::to_string(n));
            // Skipped without an item table, since every entry would then be reported as naming no
            // item. No exact size is given, so a set may have any length but zero.
            if (items) itemList(report, check, *record, "SET", facts.count, std::nullopt);
            check.integer("LOCKTYPE", 1, 2);
        }
    }
    return facts;
}

// First checks each recommended set by itself, then how sets 1 and 2 fit the tutorials, which need
// certain recipes to be obtainable at certain moments. The later rules run only on sets that
// itemList found sound.
void checkRecommend(Report& report, const Value& root, const ItemFacts& items)
{
    const Value* table = dictionaryAt(report, root, "RECOMMEND");
    if (!table) return;
    // Compares the number of entries, while numberedRecords below names each number missing from 1
    // to 10; a short table gets both kinds of message.
    if (table->size() < static_cast<size_t>(kMinRecommendedSets))
        report.add("key RECOMMEND: holds " + std::to_string(table->size()) + " sets; market research has " +
                   std::to_string(kLevels) + " levels and opens one set a level");
    std::map<int, std::vector<int>> sets;
    for (const auto& [n, record] : numberedRecords(report, *table, "RECOMMEND", "set", kMinRecommendedSets)) {
        RecordCheck check(report, *record, "set " + std::to_string(n));
        check.text("NAME");
        check.integer("STAR", 1, 5);
        check.integer("LOCKTYPE", 1, 2);
        if (items.count > 0) sets[n] = itemList(report, check, *record, "SET", items.count, kSetSize);
    }
    if (items.count == 0) return;  // the item table is broken; its own problems are reported

    // Gives 0 for an item whose lock is unknown. That never equals 2, so the coin rule for set 1
    // stays quiet, but it does differ from 1, so the rule for set 2 reports such an item.
    auto lockOf = [&](int item) {
        auto it = items.lockType.find(item);
        return it == items.lockType.end() ? 0 : it->second;
    };
    // operator[] adds an empty list when the set is absent, and the size tests below then skip it.
    // A std::map does not move its elements on insertion, so `first` stays valid when the next
    // line adds set 2.
    const std::vector<int>& first = sets[1];
    const std::vector<int>& second = sets[2];
    if (first.size() == kSetSize) {
        // The fifth item is the present. In a set of 7, 8, 9, 10, 12 it is item 12, and the other
        // four are the ones the player has to research.
        int present = first[kSetSize - 1];
        if (present == kStartingItem || present == kTopItem)
            report.add("set 1", "SET",
                       "entry 5: item " + std::to_string(present) +
                           " cannot be the recipe present of the recommended-set tutorial");
        if (lockOf(present) == 2)
            report.add("set 1", "SET",
                       "entry 5: item " + std::to_string(present) +
                           " is sold for coins; the fifth item is obtained only as a present");
        // Stops before the fifth entry, which was judged above. In 7, 8, 12, 10, 12 the third
        // entry is reported, because it repeats the present.
        for (int i = 0; i + 1 < kSetSize; ++i) {
            int item = first[i];
            std::string entry = "entry " + std::to_string(i + 1) + ": item " + std::to_string(item);
            if (item == present)
                report.add("set 1", "SET",
                           entry +
                               " is also the fifth item, which can never be researched; "
                               "the recommended-set tutorial would never start");
            else if (item == kTopItem || (second.size() == kSetSize && item == second[kSetSize - 1]))
                report.add("set 1", "SET",
                           entry +
                               " cannot be researched before the recommended-set tutorial, "
                               "which needs the first four items of this set");
        }
    }
    // The last item of set 2 is what the lab tutorial researches. It must therefore be a lab
    // recipe, not already owned, not the crowning one, and not the present of set 1.
    if (second.size() == kSetSize) {
        int item = second[kSetSize - 1];
        std::string entry = "entry 5: item " + std::to_string(item);
        if (lockOf(item) != 1)
            report.add("set 2", "SET", entry + " must have LOCKTYPE 1: the lab tutorial orders it as a research");
        if (item == kStartingItem || item == kTopItem || (first.size() == kSetSize && item == first[kSetSize - 1]))
            report.add("set 2", "SET", entry + " cannot be the recipe that the lab tutorial researches");
    }
}

// Levels 1..10 of a price table; the price of level 1 is never charged and may be left out.
std::map<int, const Value*> checkLevelPrices(Report& report, const Value& table, const std::string& tableName,
                                             const std::string& noun, const std::set<std::string>& otherKeys = {})
{
    // Asks for all ten levels, so a gap or a table that ends early is reported. `otherKeys` lets a
    // table keep something else beside its levels, as LABO does with ASSISTANT.
    auto records = numberedRecords(report, table, tableName, noun, kLevels, otherKeys);
    for (const auto& [n, record] : records) {
        RecordCheck check(report, *record, noun + " " + std::to_string(n));
        if (n > 1 || check.has("PRICE")) check.number("PRICE", 0, kMaxMoneyPrice);
    }
    return records;
}

// A staff table: wage, speed factor, minutes and payment kind of each level.
// Returns the first level paid in coins, 0 when none is.
int checkStaff(Report& report, const Value& table, const std::string& tableName, const std::string& noun)
{
    // Set only by a LOCKTYPE that was read as 2, so levels with a broken lock are passed over.
    int firstCoinLevel = 0;
    if (table.size() < static_cast<size_t>(kMinStaffLevels))
        report.add("key " + tableName + ": holds " + std::to_string(table.size()) + " levels; at least " +
                   std::to_string(kMinStaffLevels) + " are needed");
    for (const auto& [n, record] : numberedRecords(report, table, tableName, noun, kMinStaffLevels)) {
        RecordCheck check(report, *record, noun + " " + std::to_string(n));
        std::optional<int64_t> lock = check.integer("LOCKTYPE", 1, 2);
        // The payment kind decides the unit and so the limit: 100,000 for coins, 1,000,000,000 for
        // money. With an unreadable LOCKTYPE the wider money limit applies.
        check.number("PRICE", 0, lock == 2 ? static_cast<double>(kMaxCoins) : kMaxMoneyPrice);
        // The saving is (factor - 1) per second worked and the time is divided by the factor.
        check.number("SPEED", 1.0, kMaxStaffSpeed, true);
        // The key is spelled MINITES in the data, and LaboData reads it under the same spelling,
        // so it cannot be changed here alone.
        check.integer("MINITES", 1, kMaxMinutes);
        if (lock == 2 && (firstCoinLevel == 0 || n < firstCoinLevel)) firstCoinLevel = n;
    }
    return firstCoinLevel;
}

// Handles the four departments and the shop's staff separately, so a missing or malformed table
// does not keep the others from being checked.
void checkStore(Report& report, const Value& root)
{
    const Value* store = dictionaryAt(report, root, "STORE");
    if (!store) return;
    for (const char* name : {"SHELF", "SPEED", "PART", "RESEARCH"}) {
        const Value* table = dictionaryAt(report, *store, name);
        if (!table) continue;
        auto records = checkLevelPrices(report, *table, name, std::string(name) + " level");
        // A second pass over the same records for the columns that only SHELF and SPEED have; the
        // prices were already checked by checkLevelPrices, and the record names match, so the
        // messages read alike.
        for (const auto& [n, record] : records) {
            RecordCheck check(report, *record, std::string(name) + " level " + std::to_string(n));
            // `name` is a plain pointer, so it is made a std::string to compare the characters and
            // not the addresses.
            if (std::string(name) == "SHELF") {
                // The upper limit is part of the bound on a sale's money explained at
                // kMaxShelfCount.
                check.integer("COUNT", 1, kMaxShelfCount);
                // The seconds a set takes; without them the game's own table holds.
                if (check.has("SECONDS")) check.integer("SECONDS", 1, kMaxSecondsPerSet);
            }
            // A sales promotion multiplies the sale's duration: it may shorten it, never lengthen it.
            if (std::string(name) == "SPEED") check.number("SPEED", 0.0, 1.0, true);
        }
    }
    if (const Value* staff = dictionaryAt(report, *store, "ASSISTANT")) {
        checkStaff(report, *staff, "ASSISTANT", "ASSISTANT level");
        const Value& first = (*staff)["1"];
        // If level 1 is absent or not a dictionary, checkStaff has already reported it and this
        // rule is skipped.
        if (first.isDictionary() && first["LOCKTYPE"].toInteger() == 2)
            report.add("ASSISTANT level 1", "LOCKTYPE",
                       "must be 1: the staff tutorial gives money for the first employee's wage");
    }
}

void checkLabo(Report& report, const Value& root)
{
    const Value* labo = dictionaryAt(report, root, "LABO");
    if (!labo) return;
    // The assistants sit in the same dictionary as the department levels "1" to "10". Without
    // naming the key here, it would be reported as not being a record number.
    checkLevelPrices(report, *labo, "LABO", "level", {"ASSISTANT"});
    if (const Value* staff = dictionaryAt(report, *labo, "ASSISTANT")) {
        int coinLevel = checkStaff(report, *staff, "ASSISTANT", "ASSISTANT level");
        // A first coin assistant at level 4 passes; one at level 12 is reported just like none at
        // all (0), as the tutorial can only choose among the ten that are open.
        if (coinLevel == 0 || coinLevel > kOpenLabAssistantRows)
            report.add("key ASSISTANT: no assistant among levels 1 to " + std::to_string(kOpenLabAssistantRows) +
                       " is paid in coins (LOCKTYPE 2); the assistant tutorial hires the first such one");
    }
}

// Each group needs at least one line, numbered from 1 without gaps, and a text in each.
void checkSerif(Report& report, const Value& root)
{
    const Value* serif = dictionaryAt(report, root, "SERIF");
    if (!serif) return;
    for (const char* group : {"INVASION", "TRIVIA", "PLAY"}) {
        const Value* lines = dictionaryAt(report, *serif, group);
        if (!lines) continue;
        for (const auto& [n, record] : numberedRecords(report, *lines, group, std::string(group) + " line")) {
            RecordCheck check(report, *record, std::string(group) + " line " + std::to_string(n));
            check.text("DESCRIPTION");
        }
    }
}

void checkObjective(Report& report, const Value& objective, const std::string& name)
{
    RecordCheck check(report, objective, name);
    check.text("TEXT");
    std::optional<int64_t> type = check.integer("TYPE", 0, kLastObjectiveType);
    std::optional<int64_t> value = check.integer("VALUE", 1, kMaxObjectiveTarget);
    if (check.has("COIN")) check.integer("COIN", 0, kMaxCoins);
    // With TYPE 4 only a VALUE of 1 can be met. Both fields must have been read, otherwise the
    // rule is skipped.
    if (type == kShareType && value && *value != 1)
        report.add(check.name(), "VALUE", std::to_string(*value) + " can never be reached: sharing counts once a day");
    // For TYPE 1 a VALUE of 10 passes and 11 is reported, although both lie within the general
    // range checked above.
    if (type == kSalesKindsType && value && *value > kMaxSalesKindsADay)
        report.add(check.name(), "VALUE",
                   std::to_string(*value) + " can never be reached: a day counts at most " +
                       std::to_string(kMaxSalesKindsADay) + " kinds of sets");
}

void checkObjectives(Report& report, const Value& root)
{
    const Value* table = dictionaryAt(report, root, "OBJECTIVE");
    if (!table) return;
    // Only a table that is too large needs this message; objectives missing from a smaller one are
    // named one by one by numberedRecords.
    if (table->size() > static_cast<size_t>(kObjectiveCount))
        report.add("key OBJECTIVE: holds " + std::to_string(table->size()) + " objectives; the game uses exactly " +
                   std::to_string(kObjectiveCount));
    for (const auto& [n, record] : numberedRecords(report, *table, "OBJECTIVE", "objective", kObjectiveCount)) {
        const std::string name = "objective " + std::to_string(n);
        checkObjective(report, *record, name);
        // The stand-in counts where no offer wall is shown: it must be an objective of its own
        // that such a host can meet.
        const Value& standIn = (*record)[ObjectiveData::kStandInKey];
        if (standIn.isNull()) continue;
        if (!standIn.isDictionary()) {
            report.add(name, ObjectiveData::kStandInKey, "is " + kindOf(standIn) + ", not a dictionary");
            continue;
        }
        const std::string standInName = name + " " + ObjectiveData::kStandInKey;
        checkObjective(report, standIn, standInName);
        if (standIn["TYPE"].toInteger() == kOfferWallType)
            report.add(standInName, "TYPE", "3 counts offer-wall rewards, which a host without offer walls never pays");
    }
}

// HowToPlayData takes its page count from the size of the table, so the numbers must have no gaps:
// with pages 1, 2 and 4 the count would be 3, page 3 would have no text and page 4 would lie
// beyond the count.
void checkHowToPlay(Report& report, const Value& root)
{
    const Value* table = dictionaryAt(report, root, "HOWTOPLAY");
    if (!table) return;
    for (const auto& [n, record] : numberedRecords(report, *table, "HOWTOPLAY", "page")) {
        RecordCheck check(report, *record, "page " + std::to_string(n));
        check.text("TITLE");
        check.text("DESCRIPTION");
    }
}

void checkLoading(Report& report, const Value& root)
{
    const Value* table = dictionaryAt(report, root, "LOADING");
    if (!table) return;
    constexpr int kMinTips = 2;  // the rotation shows tips 1 to count - 1
    auto records = numberedRecords(report, *table, "LOADING", "tip", kMinTips);
    // Counts every entry of the table, also those that numberedRecords left out, because the
    // message and the test below speak of the table's size.
    int count = static_cast<int>(table->size());
    bool shownUnlocked = false;
    for (const auto& [n, record] : records) {
        RecordCheck check(report, *record, "tip " + std::to_string(n));
        check.text("DESCRIPTION");
        std::optional<int64_t> lock = check.integer("LOCK", 0, 1);
        // The last tip does not count: with five tips the rotation shows 1 to 4, so a table where
        // only tip 5 has LOCK 0 is still reported.
        if (lock == 0 && n < count) shownUnlocked = true;
    }
    // With fewer than two tips the missing ones are already reported, and there would be no range
    // from 1 to count - 1 to name.
    if (count >= kMinTips && !shownUnlocked)
        report.add("key LOADING: no tip among 1 to " + std::to_string(count - 1) +
                   " is unlocked (LOCK 0); before the tutorial ends the tip rotation would find nothing to show");
}

// Reads one file; null after reporting why it cannot be used.
std::optional<Value> load(const engine::FileSearch& files, const std::string& name, Report& report,
                          std::vector<std::string>& out)
{
    std::string contents;
    if (!files.readFile(name, contents)) {
        // Lists the places searched, so that a wrong resource path shows in the message: "not
        // found in a, b", or only "not found" when there are no roots.
        std::string where;
        for (const auto& root : files.roots()) where += (where.empty() ? "" : ", ") + root;
        report.add("not found" + (where.empty() ? std::string() : " in " + where));
        return std::nullopt;
    }
    engine::PropertyListResult parsed = engine::PropertyList::parse(contents, name);
    if (!parsed.ok()) {
        // Goes straight into the list without Report's prefix; the file name was handed to the
        // parser along with the contents.
        out.push_back(parsed.error);
        return std::nullopt;
    }
    if (!parsed.value.isDictionary()) {
        report.add("the file holds " + kindOf(parsed.value) + ", not a dictionary");
        return std::nullopt;
    }
    return parsed.value;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The order matters: ONIGIRI must stay ahead of RECOMMEND, whose check needs the item
// facts.
const std::vector<std::string>& gameDataFileNames()
{
    static const std::vector<std::string> names = {"ONIGIRI.plist",   "RECOMMEND.plist", "STORE.plist",
                                                   "LABO.plist",      "SERIF.plist",     "OBJECTIVE.plist",
                                                   "HOWTOPLAY.plist", "LOADING.plist",   Translation::kEnglishFile};
    return names;
}

std::vector<std::string> checkGameData(const engine::FileSearch& files)
{
    std::vector<std::string> out;
    // Filled by the ONIGIRI step and read by the RECOMMEND step. If the item file cannot be
    // loaded, the count stays 0 and the recommended sets are checked without their item numbers.
    ItemFacts items;
    Report englishReport(out, Translation::kEnglishFile);
    // Loaded before the loop because each table is compared with its part of this file. If it
    // cannot be used, that is reported once and the comparisons are left out, while the tables'
    // own checks still run.
    std::optional<Value> english = load(files, Translation::kEnglishFile, englishReport, out);
    for (const std::string& name : gameDataFileNames()) {
        if (name == Translation::kEnglishFile) continue;
        Report report(out, name);
        std::optional<Value> root = load(files, name, report, out);
        if (!root) continue;
        // Taken after loading and before the table's check, so an unchanged size afterwards means
        // that this table is sound, whatever earlier files have added.
        const size_t before = out.size();
        if (name == "ONIGIRI.plist")
            items = checkItems(report, *root);
        else if (name == "RECOMMEND.plist")
            checkRecommend(report, *root, items);
        else if (name == "STORE.plist")
            checkStore(report, *root);
        else if (name == "LABO.plist")
            checkLabo(report, *root);
        else if (name == "SERIF.plist")
            checkSerif(report, *root);
        else if (name == "OBJECTIVE.plist")
            checkObjectives(report, *root);
        else if (name == "HOWTOPLAY.plist")
            checkHowToPlay(report, *root);
        else if (name == "LOADING.plist")
            checkLoading(report, *root);
        // A broken table is named once, for what is wrong with it; its English is compared
        // once it is sound.
        if (english && out.size() == before)
            for (const std::string& problem : Translation::check(*root, (*english)[name]))
                englishReport.add(name, problem);
    }
    // The texts written in the code belong to no table, so they are checked once, after the loop.
    if (english)
        for (const std::string& problem : Translation::checkTexts((*english)["TEXTS"]))
            englishReport.add("TEXTS", problem);
    return out;
}

// Searches one folder only. The FileSearch can be local because the result is a list of strings
// that does not refer back to it.
std::vector<std::string> checkGameData(const std::string& resourceRoot)
{
    engine::FileSearch files;
    files.setRoots({resourceRoot});
    return checkGameData(files);
}
