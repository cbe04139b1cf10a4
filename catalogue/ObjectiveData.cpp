/*
 * Holds the daily objectives' table behind one shared instance and answers lookups by number. The
 * getters for text, type and value go through field, which lets record pick the dictionary first,
 * so the three come from the same one.
 */
#include "catalogue/ObjectiveData.h"

#include "bridge/NativeInterface.h"
#include "catalogue/CatalogueFile.h"

namespace {
engine::Ptr<ObjectiveData>& instance()
{
    static engine::Ptr<ObjectiveData> p;
    return p;
}
}  // namespace

ObjectiveData* ObjectiveData::create()
{
    instance() = engine::makeObject<ObjectiveData>();
    return instance().get();
}

ObjectiveData* ObjectiveData::sharedObjectiveData()
{
    return instance().get();
}
void ObjectiveData::destroy()
{
    instance().reset();
}

bool ObjectiveData::init()
{
    setObjectiveData();
    return true;
}

void ObjectiveData::setObjectiveData()
{
    objectives_ = loadCatalogueFile("OBJECTIVE.plist")["OBJECTIVE"];
}

const engine::Value& ObjectiveData::record(int n) const
{
    const engine::Value& own = numberedRecord(objectives_, n);
    const engine::Value& standIn = own[kStandInKey];
    if (standIn.isDictionary() && !NativeInterface::hasOfferWalls()) return standIn;
    return own;
}

const engine::Value& ObjectiveData::field(int n, const char* key) const
{
    return record(n)[key];
}
