/*
 * Times a shop sale and the help of hired staff from values in the save store and a clock value
 * given by the caller. startSale fixes the duration from shop level, promotion level and rating,
 * and copies the work set into the sale. The time left is computed on request, less the settled
 * savings and the projected saving of the staff at work; settleStaff turns that projection into a
 * settled one. finishSale wipes the sale, so takings has to be read before it.
 */
#include "workplace/SaleClock.h"

#include <climits>
#include <cmath>

#include "catalogue/StoreData.h"
#include "common/Departments.h"
#include "common/GameConstants.h"
#include "engine/store/StoreTransaction.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "tutorial/TutorialArming.h"

namespace {

constexpr int kSecondsPerSetByLevel[] = {30, 30, 180, 240, 360, 480};  // levels 1..6
constexpr float kRatingFactors[] = {2.0f, 1.5f, 1.0f, 0.5f, 0.2f};     // ratings 1..5

StoreData* storeTable()
{
    return StoreData::sharedStoreData();
}

// The SPEED factor of the hired staff level; 1 (no effect) without the table.
float staffSpeed(int level)
{
    StoreData* table = storeTable();
    return table ? table->getAssistantParamaterByAssistantLevel(level) : 1.0f;
}

}  // namespace

int SaleClock::secondsPerSet(int shopLevel)
{
    // Level 3 reads index 2, 180 s. A level below 1 falls through to the value for level 7 and up.
    if (shopLevel >= 1 && shopLevel <= 6) return kSecondsPerSetByLevel[shopLevel - 1];
    return kSecondsPerSetFromLevel7;
}

int SaleClock::shelfSecondsPerSet(int shopLevel)
{
    StoreData* table = storeTable();
    const int seconds = table ? static_cast<int>(table->getShelfSecondsByStoreLevel(shopLevel)) : 0;
    // Covers a missing table as well as an entry that truncates to 0, such as 0.9; either would
    // otherwise make a sale last no time.
    return seconds > 0 ? seconds : secondsPerSet(shopLevel);
}

float SaleClock::ratingFactor(int rating, bool starFunctionOn)
{
    if (!starFunctionOn || rating < 1 || rating > 5) return kPlainRatingFactor;
    return kRatingFactors[rating - 1];
}

int SaleClock::saleDuration(int count, int secondsPerSet, float speed, float factor)
{
    // An integer product, then float steps one at a time, truncated toward zero.
    float seconds = static_cast<float>(count * secondsPerSet);
    // Here a smaller speed means a shorter sale, unlike the staff's speed, which saves time above
    // 1. For 10 sets of 180 s, speed 0.5 and factor 1.5: 1800, then 900, then 1350 s. Regrouping
    // the products can change the float rounding and so the truncated second.
    seconds = seconds * speed;
    seconds = seconds * factor;
    return static_cast<int>(seconds);
}

int SaleClock::staffSaving(int64_t staffStart, int64_t staffEnd, float speed, int64_t saleStart, int64_t saleEnd)
{
    // Windows without overlap save nothing. This also covers staff let go after finishSale: the
    // sale's end is then 0, which lies before their start.
    if (staffEnd < saleStart || saleEnd < staffStart) return 0;
    if (speed <= 0) return 0;
    // Times are taken relative to the sale's start before they become floats: a float holds
    // an epoch time only to the nearest 128 s, the differences exactly.
    const float a = static_cast<float>(staffStart - saleStart);
    const float b = static_cast<float>(staffEnd - saleStart);
    const float e = static_cast<float>(saleEnd - saleStart);
    const float p = speed;
    float d;
    // Work done before the sale does not count, so the overlap starts at 0. For a sale of 1000 s,
    // speed 2 and staff leaving at 300, b * p is 600, so d is 300 and 300 s are saved. Staff
    // leaving at 800 would reach 1600, so d is 1000 / 2 = 500.
    if (a <= 0) {
        // Already at work when the sale began.
        d = (b * p > e) ? e / p : b;
    } else if (b >= e || a + (b - a) * p > e) {
        // Came during the sale, which ends while they work.
        d = (e - a) / p;
    } else {
        // The staff came and left within the sale: from 400 to 600 at speed 2 they reach 400 + 200
        // * 2 = 800 of 1000, so d is 200. Had they stayed until 900, the branch above would give
        // (1000 - 400) / 2 = 300.
        d = b - a;
    }
    return static_cast<int>(d * (p - 1.0f));
}

bool SaleClock::hasSale()
{
    return PrivateUserDefault::getStoreOnigiriSetTime() > 0;
}

int64_t SaleClock::getTimeEmployeeComp()
{
    const int64_t start = PrivateUserDefault::getManageEmployeeSetTime();
    const int level = PrivateUserDefault::getManageEmployeeSetLevel();
    StoreData* table = storeTable();
    // With nobody hired the end equals the start, so the staff timer is not positive once that
    // time has passed.
    if (level < 1 || !table) return start;
    const int minutes = static_cast<int>(table->getAssistantMinitesByAssistantLevel(level));
    return start + static_cast<int64_t>(minutes) * kSecondsPerMinute;
}

float SaleClock::getTimerEmployee(int64_t now)
{
    return static_cast<float>(getTimeEmployeeComp() - now);
}

int SaleClock::getTimeEmployeeSpeedUp()
{
    const int level = PrivateUserDefault::getManageEmployeeSetLevel();
    if (level < 1) return 0;
    // The end without the current staff, whose saving is about to be measured against it; savings
    // settled earlier are already taken off.
    const int64_t saleEnd =
        PrivateUserDefault::getStoreOnigiriCompTime() - PrivateUserDefault::getStoreOnigiriSpeedUpTime();
    return staffSaving(PrivateUserDefault::getManageEmployeeSetTime(), getTimeEmployeeComp(), staffSpeed(level),
                       PrivateUserDefault::getStoreOnigiriSetTime(), saleEnd);
}

float SaleClock::getTimerSale(int64_t now)
{
    const int64_t left = PrivateUserDefault::getStoreOnigiriCompTime() -
                         PrivateUserDefault::getStoreOnigiriSpeedUpTime() - now - getTimeEmployeeSpeedUp();
    return static_cast<float>(left);
}

int SaleClock::takings()
{
    // Multiplied in 64 bits: 50000 sets at a price of 50000 make 2500000000, more than an int
    // holds, and are capped at INT_MAX.
    const int64_t amount =
        static_cast<int64_t>(PrivateUserDefault::getStoreOnigiriCount()) * PrivateUserDefault::getStoreOnigiriPrice();
    if (amount > INT_MAX) return INT_MAX;
    if (amount < 0) return 0;
    return static_cast<int>(amount);
}

void SaleClock::startSale(const std::vector<int>& builderItems, int64_t now)
{
    // About twenty keys, one commit: a sale is either started or not.
    engine::StoreTransaction together;
    const int sales = PrivateUserDefault::getSalesCount() + 1;
    PrivateUserDefault::setSalesCount(sales);
    TutorialArming::afterSaleStarted(sales);

    // A list of another size, an empty one included, leaves the remembered previous set as it was.
    if (static_cast<int>(builderItems.size()) == GameConstants::kSetSize) {
        for (int n = 1; n <= GameConstants::kSetSize; ++n) {
            PrivateUserDefault::setStoreOnigiriNo(n, builderItems[n - 1]);
            PrivateUserDefault::setStorePreviousOnigiriNo(n, builderItems[n - 1]);
        }
    }

    const int level = PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kShopExpansion));
    StoreData* table = storeTable();
    // Without the table the count is 0, and with it the duration.
    const int count = table ? static_cast<int>(table->getShelfCountByStoreLevel(level)) : 0;
    const float speed = table ? table->getSpeedParamaterByStoreLevel(
                                    PrivateUserDefault::getLevelStore(departmentKind(ShopDepartment::kSalesPromotion)))
                              : 1.0f;
    const int rating = PrivateUserDefault::getStoreWorkOnigiriPopularity();
    const float factor = ratingFactor(rating, PrivateUserDefault::getFunctionStar() == 1);
    const int duration = saleDuration(count, shelfSecondsPerSet(level), speed, factor);

    PrivateUserDefault::setStoreOnigiriSetTime(now);
    PrivateUserDefault::setStoreOnigiriCompTime(now + duration);
    // Savings of an earlier sale do not carry over. Staff already at work are projected onto the
    // new sale from its start.
    PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
    PrivateUserDefault::setStoreOnigiriCount(count);
    PrivateUserDefault::setStoreOnigiriLevel(level);

    for (int n = 1; n <= GameConstants::kSetSize; ++n)
        PrivateUserDefault::setStoreOnigiriNo(n, PrivateUserDefault::getStoreWorkOnigiriNo(n));
    // The price and rating are copied along with the items, so later changes to the work set do
    // not alter the takings of a running sale.
    PrivateUserDefault::setStoreOnigiriPrice(PrivateUserDefault::getStoreWorkOnigiriPrice());
    PrivateUserDefault::setStoreOnigiriPopularity(rating);
}

bool SaleClock::settleStaff(int64_t now)
{
    engine::StoreTransaction together;
    if (PrivateUserDefault::getManageEmployeeSetTime() <= 0) return false;
    if (getTimerEmployee(now) > 0) return false;
    // Taken before the level and start are cleared, since both go into it. With a planned end of
    // 1000 and a saving of 300, the sale ends at 700 both before and after.
    const int saving = std::abs(getTimeEmployeeSpeedUp());
    PrivateUserDefault::setStoreOnigiriSpeedUpTime(PrivateUserDefault::getStoreOnigiriSpeedUpTime() + saving);
    PrivateUserDefault::setManageEmployeeSetLevel(0);
    PrivateUserDefault::setManageEmployeeSetTime(0);
    return true;
}

void SaleClock::finishSale()
{
    engine::StoreTransaction together;
    // Price and rating have to be remembered before they are zeroed below. The items need no copy
    // here, as startSale stored the builder's set as the previous one.
    PrivateUserDefault::setStorePreviousOnigiriPrice(PrivateUserDefault::getStoreOnigiriPrice());
    PrivateUserDefault::setStorePreviousOnigiriPopularity(PrivateUserDefault::getStoreOnigiriPopularity());
    // A start time of 0 is what makes hasSale() false.
    PrivateUserDefault::setStoreOnigiriSetTime(0);
    PrivateUserDefault::setStoreOnigiriCompTime(0);
    PrivateUserDefault::setStoreOnigiriCount(0);
    PrivateUserDefault::setStoreOnigiriLevel(1);
    for (int n = 1; n <= GameConstants::kSetSize; ++n) PrivateUserDefault::setStoreOnigiriNo(n, 0);
    PrivateUserDefault::setStoreOnigiriPrice(0);
    PrivateUserDefault::setStoreOnigiriPopularity(0);
    PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
}
