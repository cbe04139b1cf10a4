/*
 * Writes the before-and-after text for raising a department by one level, changing nothing in the
 * save store. nextLevel takes the current level from InvestRules, answers the lab, staffing and
 * market research from the numbers alone, and goes to the store table for promotion and expansion.
 * Sale lengths there are worked out by SaleClock from the last set sold.
 */
#include "workplace/InvestPreview.h"

#include <cstdio>

#include "catalogue/CodeTexts.h"
#include "catalogue/StoreData.h"
#include "common/GameConstants.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "workplace/InvestRules.h"
#include "workplace/SaleClock.h"

namespace InvestPreview {

namespace {

// These must match the department numbers of InvestRules; the last one is also the upper bound
// checked in nextLevel.
constexpr int kExpansion = 0, kPromotion = 1, kStaffing = 2, kMarketResearch = 3;
constexpr int kSetSize = GameConstants::kSetSize;

// The length of a sale at a shop size and a promotion level of the last set sold.
int saleSeconds(StoreData& table, int shopLevel, int promotionLevel)
{
    const int rating = PrivateUserDefault::getStorePreviousOnigiriPopularity();
    const float factor = SaleClock::ratingFactor(rating, PrivateUserDefault::getFunctionStar() == 1);
    return SaleClock::saleDuration(static_cast<int>(table.getShelfCountByStoreLevel(shopLevel)),
                                   SaleClock::shelfSecondsPerSet(shopLevel),
                                   table.getSpeedParamaterByStoreLevel(promotionLevel), factor);
}

}  // namespace

std::string duration(int seconds)
{
    char buf[32];
    // Hours are not wrapped at 24. For 3725 seconds the parts are 1, 62 % 60 = 2 and 5, written
    // 01:02:05.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

std::string nextLevel(Workplace place, int department)
{
    if (department < 0 || department > kMarketResearch) return "";
    const int now = InvestRules::level(place, department);
    if (now >= InvestRules::kMaxLevel) return "";
    const int next = now + 1;
    if (place == Workplace::kLab) return CodeTexts::format("レベル：%d → %d", now, next);
    if (department == kStaffing) return CodeTexts::format("雇える店員：%d → %d種類", now, next);
    if (department == kMarketResearch) return CodeTexts::format("オススメセット：%d → %d種類", now, next);

    StoreData* table = StoreData::sharedStoreData();
    if (!table) return "";
    // A sale's length depends on both levels, so one is held while the other is raised: with
    // expansion 4 and promotion 3, a promotion compares (4, 3) with (4, 4), an expansion (4, 3)
    // with (5, 3).
    const int shop = InvestRules::level(Workplace::kShop, kExpansion);
    const int promotion = InvestRules::level(Workplace::kShop, kPromotion);
    if (department == kPromotion)
        return CodeTexts::format("販売時間：%s → %s", duration(saleSeconds(*table, shop, promotion)).c_str(),
                                 duration(saleSeconds(*table, shop, next)).c_str());
    // Just expansion gets this far, so now and next are shop sizes from here on.
    const int countNow = static_cast<int>(table->getShelfCountByStoreLevel(now));
    const int countNext = static_cast<int>(table->getShelfCountByStoreLevel(next));
    std::string text = CodeTexts::format("販売数：%d → %dセット", countNow, countNext);
    text += '\n';
    text += CodeTexts::format("販売時間：%s → %s", duration(saleSeconds(*table, now, promotion)).c_str(),
                              duration(saleSeconds(*table, next, promotion)).c_str());
    // The takings of the last set sold at either size; a set's price is five pieces at most
    // 100,000 each and a shelf holds at most 1,000 sets, so the product fits.
    const int price = PrivateUserDefault::getStorePreviousOnigiriPrice();
    // The largest product is 500,000 * 1,000 = 500,000,000, well within an int. A price outside
    // the range drops the takings line and keeps the two lines above.
    if (price > 0 && price <= kSetSize * 100000) {
        text += '\n';
        text += CodeTexts::format("売上：%s → %s", CodeTexts::grouped(countNow * price).c_str(),
                                  CodeTexts::money(countNext * price).c_str());
    }
    return text;
}

}  // namespace InvestPreview
