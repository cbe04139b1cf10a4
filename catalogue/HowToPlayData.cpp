/*
 * Keeps the how-to-play table in one shared object, which create replaces and destroy releases.
 * Setup loads the table once, and the getters read from that stored value through field.
 */
#include "catalogue/HowToPlayData.h"

#include "catalogue/CatalogueFile.h"

namespace {
engine::Ptr<HowToPlayData>& instance()
{
    static engine::Ptr<HowToPlayData> p;
    return p;
}
}  // namespace

HowToPlayData* HowToPlayData::create()
{
    instance() = engine::makeObject<HowToPlayData>();
    return instance().get();
}

HowToPlayData* HowToPlayData::sharedHowToPlayData()
{
    return instance().get();
}
void HowToPlayData::destroy()
{
    instance().reset();
}

bool HowToPlayData::init()
{
    setHowToPlayData();
    return true;
}

void HowToPlayData::setHowToPlayData()
{
    pages_ = loadCatalogueFile("HOWTOPLAY.plist")["HOWTOPLAY"];
}

const engine::Value& HowToPlayData::field(int n, const char* key) const
{
    // A missing page gives a null record, whose key lookup gives null in turn.
    return numberedRecord(pages_, n)[key];
}
