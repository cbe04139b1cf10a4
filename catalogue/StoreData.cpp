/*
 * Loads the shop tables into one shared object and reads their numbers by level; create() must
 * come before sharedStoreData() has an object to give.
 */
#include "catalogue/StoreData.h"

#include "catalogue/CatalogueFile.h"

namespace {
engine::Ptr<StoreData>& instance()
{
    static engine::Ptr<StoreData> p;
    return p;
}
}  // namespace

StoreData* StoreData::create()
{
    instance() = engine::makeObject<StoreData>();
    return instance().get();
}

StoreData* StoreData::sharedStoreData()
{
    return instance().get();
}
void StoreData::destroy()
{
    instance().reset();
}

bool StoreData::init()
{
    setStoreData();
    return true;
}

void StoreData::setStoreData()
{
    store_ = loadCatalogueFile("STORE.plist")["STORE"];
}

float StoreData::number(const engine::Value& table, int level, const char* key)
{
    // The one path by which the price, count and speed getters read a number.
    return numberedRecord(table, level)[key].asFloat();
}
