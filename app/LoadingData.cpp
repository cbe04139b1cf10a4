/*
 * Reads the tip table once in init and answers each lookup by record number through
 * numberedRecord; a LOCK value other than 0 means locked.
 */
#include "app/LoadingData.h"

#include "catalogue/CatalogueFile.h"

engine::Ptr<LoadingData> LoadingData::create()
{
    return engine::makeObject<LoadingData>();
}

bool LoadingData::init()
{
    setLoadingData();
    return true;
}

void LoadingData::setLoadingData()
{
    tips_ = loadCatalogueFile("LOADING.plist")["LOADING"];
}

std::string LoadingData::getDescription(int n) const
{
    return numberedRecord(tips_, n)["DESCRIPTION"].asString();
}

bool LoadingData::getLock(int n) const
{
    return numberedRecord(tips_, n)["LOCK"].asInt() != 0;
}
