#include "catalogue/Catalogue.h"

#include "app/CommonFunction.h"
#include "catalogue/HowToPlayData.h"
#include "catalogue/LaboData.h"
#include "catalogue/ObjectiveData.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "catalogue/SerifData.h"
#include "catalogue/StoreData.h"
#include "save/PrivateUserDefault.h"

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
    PrivateUserDefault::setCatalogueHooks(
        [] { return CommonFunction::getPossessRecipeCount(); },
        [] {
            RecommendData* r = RecommendData::sharedRecommendData();
            return r ? r->getItemNumbersByLevel(1) : std::vector<int>{};
        });
}

void destroyAll()
{
    PrivateUserDefault::setCatalogueHooks(nullptr, nullptr);
    HowToPlayData::destroy();
    SerifData::destroy();
    ObjectiveData::destroy();
    RecommendData::destroy();
    LaboData::destroy();
    StoreData::destroy();
    OnigiriData::destroy();
}

}  // namespace Catalogue
