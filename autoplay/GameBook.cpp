#include "autoplay/GameBook.h"

#include <algorithm>

#include "common/StarTables.h"
#include "engine/store/PropertyList.h"

using engine::Value;

namespace {

// Reads one file and copies out its table named `top`. A file that cannot be read and a missing
// table both return false with `error` set.
bool readTable(const std::string& dir, const std::string& file, const std::string& top, Value& out, std::string& error)
{
    engine::PropertyListResult r = engine::PropertyList::readFile(dir + "/" + file);
    if (!r.ok()) {
        error = r.error;
        return false;
    }
    out = r.value[top];
    if (!out.isDictionary()) {
        error = file + ": no " + top + " table";
        return false;
    }
    return true;
}

// Records keyed "1".."n" without a gap, as the game's tables are.
std::vector<const Value*> numbered(const Value& table)
{
    // The pointers lead into `table`, which must outlive them. Counting the keys up gives numeric
    // order, with "10" after "9", and stops at the first missing number.
    std::vector<const Value*> out;
    for (int n = 1; table.contains(std::to_string(n)); ++n) out.push_back(&table[std::to_string(n)]);
    return out;
}

std::vector<BookWorker> workers(const Value& table)
{
    std::vector<BookWorker> out;
    for (const Value* w : numbered(table))
        out.push_back(
            {(*w)["PRICE"].asInt(), (*w)["SPEED"].asDouble(), (*w)["MINITES"].asInt(), (*w)["LOCKTYPE"].asInt() == 2});
    return out;
}

}  // namespace

bool GameBook::load(const std::string& dir, std::string& error)
{
    Value items, recommend, store, labo;
    if (!readTable(dir, "ONIGIRI.plist", "ONIGIRI", items, error) ||
        !readTable(dir, "RECOMMEND.plist", "RECOMMEND", recommend, error) ||
        !readTable(dir, "STORE.plist", "STORE", store, error) || !readTable(dir, "LABO.plist", "LABO", labo, error))
        return false;

    items_.clear();
    int number = 0;
    for (const Value* v : numbered(items)) {
        BookItem item;
        item.number = ++number;
        item.name = (*v)["NAME"].asString();
        item.star = (*v)["STAR"].asInt();
        item.price = (*v)["PRICE"].asInt();
        item.lockType = (*v)["LOCKTYPE"].asInt();
        item.cost = (*v)["COST"].asInt();
        item.needs = {(*v)["A"].asInt(), (*v)["B"].asInt(), (*v)["C"].asInt(), (*v)["D"].asInt()};
        items_.push_back(item);
    }
    recommended_.clear();
    for (const Value* v : numbered(recommend)) {
        BookSet set{(*v)["NAME"].asString(), {}};
        for (const Value& n : (*v)["SET"].asArray()) set.items.push_back(n.asInt());
        std::sort(set.items.begin(), set.items.end());
        recommended_.push_back(set);
    }
    const char* const departments[4] = {"SHELF", "SPEED", "PART", "RESEARCH"};
    for (int level = 1; level <= kTopLevel; ++level) {
        const std::string key = std::to_string(level);
        for (int d = 0; d < 4; ++d) shopPrices_[d][level] = store[departments[d]][key]["PRICE"].asInt();
        shelfCounts_[level] = store["SHELF"][key]["COUNT"].asInt();
        shelfSeconds_[level] = store["SHELF"][key]["SECONDS"].asInt();
        promotion_[level] = store["SPEED"][key]["SPEED"].asDouble();
        labPrices_[level] = labo[key]["PRICE"].asInt();
    }
    famous_.clear();
    auto learn = [this](const auto& rows, int stars) {
        for (const StructStar& row : rows) {
            BookSet set{"", std::vector<int>(std::begin(row.no), std::end(row.no)), stars};
            std::sort(set.items.begin(), set.items.end());
            famous_.push_back(set);
        }
    };
    learn(StarTables::kFiveStarSets, 5);
    learn(StarTables::kFourStarSets, 4);
    shopStaff_ = workers(store["ASSISTANT"]);
    labAssistants_ = workers(labo["ASSISTANT"]);
    if (items_.empty()) {
        error = "ONIGIRI.plist: no items";
        return false;
    }
    return true;
}

// A department or level out of range gives 0, so a caller must not take 0 as proof of a free
// upgrade.
int GameBook::shopPrice(int department, int level) const
{
    if (department < 1 || department > 4 || level < 1 || level > kTopLevel) return 0;
    return shopPrices_[department - 1][level];
}

int GameBook::labPrice(int level) const
{
    return level >= 1 && level <= kTopLevel ? labPrices_[level] : 0;
}

// Out-of-range levels take the nearest end: 0 reads level 1 and 12 reads level 10.
// `promotionFactor` does the same, so a sale's length is worked out from table entries whatever
// level is stored.
int GameBook::shelfCount(int level) const
{
    return shelfCounts_[std::clamp(level, 1, kTopLevel)];
}

int GameBook::secondsPerSet(int level) const
{
    // What the game does without a SECONDS entry.
    static const int fixed[] = {30, 30, 30, 180, 240, 360, 480};
    const int l = std::clamp(level, 1, kTopLevel);
    if (shelfSeconds_[l] > 0) return shelfSeconds_[l];
    return l <= 6 ? fixed[l] : 600;
}

double GameBook::promotionFactor(int level) const
{
    return promotion_[std::clamp(level, 1, kTopLevel)];
}
