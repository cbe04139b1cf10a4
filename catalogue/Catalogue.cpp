#include "catalogue/Catalogue.h"

#include "app/CommonFunction.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "catalogue/StoreData.h"
#include "save/PrivateUserDefault.h"

namespace Catalogue {

void createAll()
{
    OnigiriData::create();
    StoreData::create();
    RecommendData::create();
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
    RecommendData::destroy();
    StoreData::destroy();
    OnigiriData::destroy();
}

}  // namespace Catalogue
