/*
 * Reads a table's property list the first time it is asked for and keeps it in a static map, whose
 * references stay valid while further tables are added.
 */
#include "tests/support/ShippedTables.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/store/PropertyList.h"

const engine::Value& shippedTable(const std::string& file)
{
    static std::map<std::string, engine::Value> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        engine::PropertyListResult r =
            engine::PropertyList::readFile(std::string(YUGEMI_SOURCE_DIR) + "/resources/" + file);
        EXPECT_TRUE(r.ok()) << r.error;
        it = loaded.emplace(file, r.value).first;
    }
    return it->second;
}
