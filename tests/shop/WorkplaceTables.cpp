/*
 * Gives each test small shop and lab tables with known prices in place of the game's own. SetUp
 * puts the levels at 1 and calls writeTables, which builds the tables in memory, writes them as
 * two property lists into the test's directory and loads StoreData and LaboData from them.
 * TearDown destroys both before the base class cleans up.
 */
#include "tests/shop/WorkplaceTables.h"

#include <fstream>
#include <string>

#include "catalogue/LaboData.h"
#include "catalogue/StoreData.h"
#include "engine/core/Value.h"
#include "engine/store/PropertyList.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"

using engine::Value;

namespace {

// Numbers are stored as text, so readers of the table have to convert them. The key MINITES must
// keep this spelling.
Value staff(int price, const char* speed, int minutes, int lockType)
{
    return Value(Value::Dictionary{{"PRICE", Value(std::to_string(price))},
                                   {"SPEED", Value(speed)},
                                   {"MINITES", Value(std::to_string(minutes))},
                                   {"LOCKTYPE", Value(std::to_string(lockType))}});
}

}  // namespace

void WorkplaceTables::SetUp()
{
    FreshStore::SetUp();
    for (int k = 1; k <= 4; ++k) {
        PrivateUserDefault::setLevelStore(k, 1);
        PrivateUserDefault::setLevelStudy(k, 1);
    }
    writeTables();
}

void WorkplaceTables::TearDown()
{
    StoreData::destroy();
    LaboData::destroy();
    FreshStore::TearDown();
}

// Levels in missingShelfLevels are left out of SHELF alone; the other three tables keep levels 1
// to 10.
void WorkplaceTables::writeTables(const std::set<int>& missingShelfLevels)
{
    const char* const tables[] = {"SHELF", "SPEED", "PART", "RESEARCH"};
    Value::Dictionary store;
    for (int d = 0; d < 4; ++d) {
        Value::Dictionary levels;
        for (int l = 1; l <= 10; ++l) {
            if (d == 0 && missingShelfLevels.count(l)) continue;
            levels[std::to_string(l)] = Value(Value::Dictionary{{"PRICE", Value(std::to_string(shopPrice(d, l)))},
                                                                {"COUNT", Value(std::to_string(l))},
                                                                {"SPEED", Value("1.0")}});
        }
        store[tables[d]] = Value(levels);
    }
    store["ASSISTANT"] = Value(Value::Dictionary{{"1", staff(100, "2.0", 10, 1)},
                                                 {"2", staff(200, "2.0", 10, 1)},
                                                 {"3", staff(3, "2.5", 60, 2)},
                                                 {"4", staff(400, "1.5", 30, 1)}});

    // Here the levels and the ASSISTANT table share one dictionary, without the split into
    // departments that the shop has.
    Value::Dictionary labo;
    for (int l = 1; l <= 10; ++l)
        labo[std::to_string(l)] = Value(Value::Dictionary{{"PRICE", Value(std::to_string(labPrice(l)))}});
    Value::Dictionary assistants{{"1", staff(50, "2.0", 10, 1)}, {"2", staff(5, "2.5", 60, 2)}};
    for (int l = 3; l <= 12; ++l) assistants[std::to_string(l)] = staff(10 * l, "1.5", 30, 1);
    labo["ASSISTANT"] = Value(assistants);

    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before create() below.
    std::ofstream(dir_ / "STORE.plist") << engine::PropertyList::write(
        Value(Value::Dictionary{{"STORE", Value(store)}}));
    std::ofstream(dir_ / "LABO.plist") << engine::PropertyList::write(Value(Value::Dictionary{{"LABO", Value(labo)}}));
    ASSERT_NE(StoreData::create(), nullptr);
    ASSERT_NE(LaboData::create(), nullptr);
}
