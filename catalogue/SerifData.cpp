/*
 * Loads the groups of spoken lines into one shared object; each group getter picks a table and
 * line() finds the numbered text in it.
 */
#include "catalogue/SerifData.h"

#include "catalogue/CatalogueFile.h"

namespace {
engine::Ptr<SerifData>& instance()
{
    static engine::Ptr<SerifData> p;
    return p;
}
}  // namespace

SerifData* SerifData::create()
{
    instance() = engine::makeObject<SerifData>();
    return instance().get();
}

SerifData* SerifData::sharedSerifData()
{
    return instance().get();
}
void SerifData::destroy()
{
    instance().reset();
}

bool SerifData::init()
{
    setSerifData();
    return true;
}

void SerifData::setSerifData()
{
    serif_ = loadCatalogueFile("SERIF.plist")["SERIF"];
}

const engine::Value& SerifData::line(const engine::Value& group, int n)
{
    // Shared by all the description getters, which differ just in the group they pass.
    return numberedRecord(group, n)["DESCRIPTION"];
}
