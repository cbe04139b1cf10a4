/*
 * Builds a small catalogue for a test out of plain numbers and takes it down again. The tables are
 * written as property lists into the store's folder, which is also the resource root, then the
 * catalogue singletons are created and the save code is given its recipe-count hook. Teardown
 * undoes this in reverse before the base class removes the store.
 */
#include "tests/support/GameFixture.h"

#include <fstream>

#include "catalogue/Catalogue.h"
#include "engine/store/PropertyList.h"
#include "save/StoreListeners.h"

void GameFixture::TearDown()
{
    // The hook points into the catalogue, so it goes before the singletons are destroyed; the
    // store goes last.
    PrivateUserDefault::setCatalogueHooks(nullptr);
    Catalogue::destroyAll();
    PrivateUserDefault::setListener({});
    FreshStore::TearDown();
}

void GameFixture::writeFile(const std::string& name, const engine::Value& root)
{
    std::ofstream(dir_ / name) << engine::PropertyList::write(root);
}

void GameFixture::writeCatalogue(int count, const std::map<int, Item>& overrides,
                                 const std::vector<std::vector<int>>& recommendSets)
{
    using engine::Value;
    Value::Dictionary items;
    for (int n = 1; n <= count; ++n) {
        // Overrides are keyed by item number from 1, and keys outside 1..count are ignored. With
        // count 3 and a price of 50 for item 2, items 1 and 3 keep the default 10.
        Item it = overrides.count(n) ? overrides.at(n) : Item{};
        items[std::to_string(n)] = Value(Value::Dictionary{
            {"NAME", Value("item " + std::to_string(n))},
            {"DESCRIPTION", Value("")},
            {"STAR", Value(std::to_string(it.star))},
            {"PRICE", Value(std::to_string(it.price))},
            {"LOCKTYPE", Value(std::to_string(it.lockType))},
            {"COST", Value(std::to_string(it.cost))},
            {"FILENAME", Value("")},
            {"A", Value(std::to_string(it.a))},
            {"B", Value(std::to_string(it.b))},
            {"C", Value(std::to_string(it.c))},
            {"D", Value(std::to_string(it.d))},
        });
        if (it.studyMinutes > 0)
            items[std::to_string(n)].mutableDictionary()["STUDYMINUTES"] = Value(std::to_string(it.studyMinutes));
    }
    writeFile("ONIGIRI.plist",
              Value(Value::Dictionary{{"ONIGIRI", Value(items)}, {"SET", Value(Value::Dictionary{})}}));

    Value::Dictionary sets;
    for (size_t i = 0; i < recommendSets.size(); ++i) {
        Value::Array numbers;
        for (int no : recommendSets[i]) numbers.push_back(Value(std::to_string(no)));
        // Sets are numbered from 1 as well: the first entry, say {3, 5}, is stored under "1" with
        // the numbers as strings.
        sets[std::to_string(i + 1)] = Value(Value::Dictionary{
            {"NAME", Value("set")}, {"SET", Value(numbers)}, {"STAR", Value("4")}, {"LOCKTYPE", Value("1")}});
    }
    writeFile("RECOMMEND.plist", Value(Value::Dictionary{{"RECOMMEND", Value(sets)}}));
    writeFile("STORE.plist", Value(Value::Dictionary{{"STORE", Value(Value::Dictionary{})}}));
    Catalogue::createAll();
    PrivateUserDefault::setCatalogueHooks(&Catalogue::ownedRecipeCount);
}
