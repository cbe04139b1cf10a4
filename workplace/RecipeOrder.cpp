/*
 * Keeps the research candidate and the purchase offer as item numbers in the save store, where 0
 * means none. Order cards set the candidate and may park the running item; backing out restores
 * it. purchase() rechecks the stored offer before it changes recipes or coins.
 */
#include "workplace/RecipeOrder.h"

#include "catalogue/OnigiriData.h"
#include "save/ResearchStore.h"
#include "save/Wallet.h"
#include "workplace/ResearchClock.h"

namespace P = PrivateUserDefault;

namespace {
}  // namespace

bool RecipeOrder::isItem(int no)
{
    OnigiriData* data = OnigiriData::sharedOnigiriData();
    return data && no >= 1 && no <= data->getOnigiriDataCount();
}

bool RecipeOrder::isPossessed(int no)
{
    return P::getPossessRecipe(RecipeMode::kStandard, no) == 1;
}

int RecipeOrder::lockType(int no)
{
    // A number outside the catalogue gives 0 instead of reaching the catalogue lookup.
    return isItem(no) ? OnigiriData::sharedOnigiriData()->getOnigiriLocktype(no).asInt() : 0;
}

int RecipeOrder::purchasePrice(int no)
{
    return isItem(no) ? OnigiriData::sharedOnigiriData()->getOnigiriUnLockCost(no).asInt() : 0;
}

void RecipeOrder::chooseForResearch(int no)
{
    // With 5 being researched, opening 8 parks 5, and opening 12 next leaves 5 parked;
    // restoreParked() then makes 5 the candidate again.
    if (ResearchClock::hasResearch() && P::getSaveRecipeNo() <= 0) P::setSaveRecipeNo(P::getStudyRecipeNo());
    P::setStudyRecipeNo(no);
}

void RecipeOrder::restoreParked()
{
    const int parked = P::getSaveRecipeNo();
    if (!ResearchClock::hasResearch() || parked <= 0) return;
    // A parked number that names no item cannot be the running research: it is only dropped.
    if (isItem(parked)) P::setStudyRecipeNo(parked);
    P::setSaveRecipeNo(0);
}

void RecipeOrder::cancelOrder()
{
    if (!ResearchClock::hasResearch()) {
        P::setStudyRecipeNo(0);
        return;
    }
    restoreParked();
}

void RecipeOrder::chooseForPurchase(int no)
{
    P::setBuyRecipeNo(no);
}

void RecipeOrder::cancelPurchase()
{
    P::setBuyRecipeNo(0);
}

int RecipeOrder::itemOnOffer()
{
    const int no = P::getBuyRecipeNo();
    // Rechecked on each call, so an item bought meanwhile is no longer on offer.
    if (!isItem(no) || isPossessed(no) || lockType(no) == kLockTypeResearch) return 0;
    return no;
}

RecipeOrder::Purchase RecipeOrder::purchase()
{
    const int no = itemOnOffer();
    if (no == 0) {
        cancelPurchase();
        return Purchase::kNothing;
    }
    const int price = purchasePrice(no);
    // The offer stays stored here, unlike in the other two outcomes.
    if (!Wallet::canPayCoins(price)) return Purchase::kCoinsShort;
    // The recipe is written before the coins are taken: no stop between the two writes can
    // take the coins without giving the recipe.
    P::setPossessRecipe(RecipeMode::kStandard, no, 1);
    Wallet::addCoins(-price);
    cancelPurchase();
    return Purchase::kBought;
}
