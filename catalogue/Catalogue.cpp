/*
 * Brings the game's data singletons up and down together, and answers the owned-recipe count from
 * the item catalogue while that exists.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/HowToPlayData.h"
#include "catalogue/LaboData.h"
#include "catalogue/ObjectiveData.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/RecommendData.h"
#include "catalogue/SerifData.h"
#include "catalogue/StoreData.h"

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
}

// Runs in exact reverse of createAll(), so a table created later is gone before the ones created
// ahead of it.
void destroyAll()
{
    HowToPlayData::destroy();
    SerifData::destroy();
    ObjectiveData::destroy();
    RecommendData::destroy();
    LaboData::destroy();
    StoreData::destroy();
    OnigiriData::destroy();
}

int ownedRecipeCount()
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data ? data->countPossessedRecipes() : 0;
}

}  // namespace Catalogue
