#include "catalogue/Catalogue.h"

#include "catalogue/HowToPlayData.h"
#include "catalogue/LaboData.h"
#include "catalogue/ObjectiveData.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "catalogue/SerifData.h"
#include "catalogue/StoreData.h"
#include "save/StoreListeners.h"

namespace Catalogue {

void createAll()
{
    OnigiriData::create();
    StoreData::create();
    LaboData::create();
    RecommendData::create();
    ObjectiveData::create();
    SerifData::create();
    HowToPlayData::create();
    PrivateUserDefault::setCatalogueHooks([] {
        OnigiriData* data = OnigiriData::sharedOnigiriData();
        return data ? data->countPossessedRecipes() : 0;
    });
}

void destroyAll()
{
    PrivateUserDefault::setCatalogueHooks(nullptr);
    HowToPlayData::destroy();
    SerifData::destroy();
    ObjectiveData::destroy();
    RecommendData::destroy();
    LaboData::destroy();
    StoreData::destroy();
    OnigiriData::destroy();
}

}  // namespace Catalogue
