/*
 * Decides whether a department can be raised and carries the raise out. offer runs the checks in
 * order, from the key through the level and the price to the money, and invest acts on its answer
 * alone. Levels are read from the save store and clamped at every call, and prices come from the
 * catalogue tables, so nothing is cached here.
 */
#include "workplace/InvestRules.h"

#include <algorithm>

#include "catalogue/CatalogueFile.h"
#include "catalogue/LaboData.h"
#include "catalogue/StoreData.h"
#include "common/GameConstants.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"

namespace {

// Stays below the largest int, 2,147,483,647, so the cast in priceOfLevel cannot overflow.
constexpr float kLargestPrice = 2.0e9f;

bool isDepartment(int department)
{
    return department >= 0 && department < GameConstants::kDepartmentCount;
}

// The table whose entry of a level holds the department's price.
const engine::Value* priceTable(Workplace place, int department)
{
    if (place == Workplace::kLab) {
        LaboData* labo = LaboData::sharedLaboData();
        // One table serves all the lab's departments, so the department plays no part here.
        return labo ? &labo->getLevelData() : nullptr;
    }
    StoreData* store = StoreData::sharedStoreData();
    if (!store) return nullptr;
    switch (department) {
        case 0:
            return &store->getShelfData();
        case 1:
            return &store->getSpeedData();
        case 2:
            return &store->getPartData();
        // Department 3; priceOfLevel has already turned away numbers outside 0..3.
        default:
            return &store->getResearchData();
    }
}

int storedLevel(Workplace place, int department)
{
    // The store counts departments from 1.
    return place == Workplace::kShop ? PrivateUserDefault::getLevelStore(department + 1)
                                     : PrivateUserDefault::getLevelStudy(department + 1);
}

}  // namespace

namespace InvestRules {

int level(Workplace place, int department)
{
    if (!isDepartment(department)) return kMinLevel;
    return std::clamp(storedLevel(place, department), kMinLevel, kMaxLevel);
}

std::optional<int> priceOfLevel(Workplace place, int department, int level)
{
    if (!isDepartment(department) || level < kMinLevel || level > kMaxLevel) return std::nullopt;
    const engine::Value* table = priceTable(place, department);
    if (!table) return std::nullopt;
    const engine::Value& price = numberedRecord(*table, level)["PRICE"];
    if (price.isNull()) return std::nullopt;
    const float value = price.asFloat();
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0 && value < kLargestPrice)) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> getCost(Workplace place, int department, bool next)
{
    // At level 10 the next level is 11, which priceOfLevel answers with none.
    return priceOfLevel(place, department, level(place, department) + (next ? 1 : 0));
}

bool isUnlocked(Workplace place, int department)
{
    if (!isDepartment(department)) return false;
    return place == Workplace::kLab || PrivateUserDefault::getFunctionStoreInvestItem(department + 1) != 0;
}

Offer offer(Workplace place, int department)
{
    if (!isUnlocked(place, department)) return Offer::kLocked;
    // Tested before the price, since a full department has no next price and would otherwise come
    // out as kNoPrice.
    if (level(place, department) >= kMaxLevel) return Offer::kFull;
    const std::optional<int> price = getCost(place, department, true);
    if (!price) return Offer::kNoPrice;
    return Wallet::canPayMoney(*price) ? Offer::kAffordable : Offer::kShort;
}

bool invest(Workplace place, int department)
{
    if (offer(place, department) != Offer::kAffordable) return false;
    // Read before the new level is stored, because getCost counts from the stored one: at level 3
    // this is the price of level 4, and after the store it would be that of level 5. kAffordable
    // guarantees that a price exists.
    const int price = *getCost(place, department, true);
    const int raised = level(place, department) + 1;
    if (place == Workplace::kShop)
        PrivateUserDefault::setLevelStore(department + 1, raised);
    else
        PrivateUserDefault::setLevelStudy(department + 1, raised);
    Wallet::addMoney(-price);
    return true;
}

}  // namespace InvestRules
