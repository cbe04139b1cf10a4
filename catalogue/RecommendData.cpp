/*
 * Loads the recommended sets and serves them by level, with create() needed before
 * sharedRecommendData() has an object to give. The getters all pass through
 * getRecommendDictionaryByLevel(). The item lists feed both the research rank in OnigiriData and
 * the star rating.
 */
#include "catalogue/RecommendData.h"

#include "catalogue/CatalogueFile.h"

namespace {
engine::Ptr<RecommendData>& instance()
{
    static engine::Ptr<RecommendData> p;
    return p;
}
}  // namespace

RecommendData* RecommendData::create()
{
    instance() = engine::makeObject<RecommendData>();
    return instance().get();
}

RecommendData* RecommendData::sharedRecommendData()
{
    return instance().get();
}
void RecommendData::destroy()
{
    instance().reset();
}

bool RecommendData::init()
{
    setRecommendData();
    return true;
}

void RecommendData::setRecommendData()
{
    // Keeps just the part under the root key, so its size is the number of levels.
    sets_ = loadCatalogueFile("RECOMMEND.plist")["RECOMMEND"];
}

const engine::Value& RecommendData::getRecommendDictionaryByLevel(int level) const
{
    // The lookup goes by level number, not by a position counted from 0.
    return numberedRecord(sets_, level);
}

const engine::Value& RecommendData::getNameByRecommendLebel(int level) const
{
    return getRecommendDictionaryByLevel(level)["NAME"];
}

const engine::Value& RecommendData::getSetArrayByRecommendLebel(int level) const
{
    return getRecommendDictionaryByLevel(level)["SET"];
}

int RecommendData::getStarByRecommendLebel(int level) const
{
    return getRecommendDictionaryByLevel(level)["STAR"].asInt();
}

int RecommendData::getLockTypeByRecommendLebel(int level) const
{
    return getRecommendDictionaryByLevel(level)["LOCKTYPE"].asInt();
}

std::vector<int> RecommendData::getItemNumbersByLevel(int level) const
{
    std::vector<int> out;
    // Order and duplicates stay as in the table; callers that compare sets have to sort for
    // themselves, as setKey() does.
    for (const auto& v : getSetArrayByRecommendLebel(level).asArray()) out.push_back(v.asInt());
    return out;
}
