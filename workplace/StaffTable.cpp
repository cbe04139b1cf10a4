/*
 * Reads staff levels out of the shop's or the lab's shared table and turns each entry into a typed
 * row. staffEntries picks the table, and the pointer it returns belongs to that table. A level
 * within count() can still have no row, so callers must test the result of row().
 */
#include "workplace/StaffTable.h"

#include "catalogue/LaboData.h"
#include "catalogue/StoreData.h"

namespace {

// Values this far up are nonsense in a wage table and do not fit an int.
constexpr float kLargestPrice = 2.0e9f;

const engine::Value* staffEntries(Workplace place)
{
    if (place == Workplace::kShop) {
        StoreData* table = StoreData::sharedStoreData();
        return table ? &table->getAssistantData() : nullptr;
    }
    LaboData* table = LaboData::sharedLaboData();
    return table ? &table->getAssistantData() : nullptr;
}

}  // namespace

namespace StaffTable {

int count(Workplace place)
{
    const engine::Value* entries = staffEntries(place);
    return entries ? static_cast<int>(entries->size()) : 0;
}

std::optional<StaffRow> row(Workplace place, int level)
{
    const engine::Value* entries = staffEntries(place);
    if (!entries || level < 1) return std::nullopt;
    const engine::Value& entry = (*entries)[std::to_string(level)];
    if (!entry.isDictionary() || entry["PRICE"].isNull()) return std::nullopt;
    const float price = entry["PRICE"].asFloat();
    // Written as a negated range so that NaN fails too; the cast to int below relies on this
    // check.
    if (!(price >= 0 && price < kLargestPrice)) return std::nullopt;
    StaffRow r;
    r.price = static_cast<int>(price);
    r.minutes = static_cast<int>(entry["MINITES"].asFloat());
    r.speed = entry["SPEED"].asFloat();
    r.lockType = static_cast<int>(entry["LOCKTYPE"].asFloat());
    return r;
}

}  // namespace StaffTable
