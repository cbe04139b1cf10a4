/*
 * Keeps the lab's price and assistant tables in one shared object, which create replaces and
 * destroy releases. Level prices and assistant figures come from the same stored dictionary.
 */
#include "catalogue/LaboData.h"

#include "catalogue/CatalogueFile.h"

namespace {
engine::Ptr<LaboData>& instance()
{
    static engine::Ptr<LaboData> p;
    return p;
}
}  // namespace

LaboData* LaboData::create()
{
    instance() = engine::makeObject<LaboData>();
    return instance().get();
}

LaboData* LaboData::sharedLaboData()
{
    return instance().get();
}
void LaboData::destroy()
{
    instance().reset();
}

bool LaboData::init()
{
    setLaboData();
    return true;
}

void LaboData::setLaboData()
{
    labo_ = loadCatalogueFile("LABO.plist")["LABO"];
}

float LaboData::getPriceByLaboLevel(int level) const
{
    return numberedRecord(labo_, level)["PRICE"].asFloat();
}

float LaboData::assistant(int level, const char* key) const
{
    // Assistants are numbered inside their own nested table, so level 3 here is unrelated to lab
    // level 3.
    return numberedRecord(getAssistantData(), level)[key].asFloat();
}
