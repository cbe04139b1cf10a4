#include "workplace/InvestPreview.h"

#include <cstdio>

#include "catalogue/StoreData.h"
#include "common/CommonFunction.h"
#include "common/GameConstants.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "workplace/InvestRules.h"
#include "workplace/SaleClock.h"

namespace InvestPreview {

namespace {

constexpr int kExpansion = 0, kPromotion = 1, kStaffing = 2, kMarketResearch = 3;
constexpr int kSetSize = GameConstants::kSetSize;

std::string arrow(const std::string& caption, const std::string& from, const std::string& to)
{
    return caption + "：" + from + " → " + to;
}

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
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

std::string nextLevel(Workplace place, int department)
{
    if (department < 0 || department > kMarketResearch) return "";
    const int now = InvestRules::level(place, department);
    if (now >= InvestRules::kMaxLevel) return "";
    const int next = now + 1;
    if (place == Workplace::kLab) return arrow("レベル", std::to_string(now), std::to_string(next));
    if (department == kStaffing) return arrow("雇える店員", std::to_string(now), std::to_string(next) + "種類");
    if (department == kMarketResearch)
        return arrow("オススメセット", std::to_string(now), std::to_string(next) + "種類");

    StoreData* table = StoreData::sharedStoreData();
    if (!table) return "";
    const int shop = InvestRules::level(Workplace::kShop, kExpansion);
    const int promotion = InvestRules::level(Workplace::kShop, kPromotion);
    if (department == kPromotion)
        return arrow("販売時間", duration(saleSeconds(*table, shop, promotion)),
                     duration(saleSeconds(*table, shop, next)));
    const int countNow = static_cast<int>(table->getShelfCountByStoreLevel(now));
    const int countNext = static_cast<int>(table->getShelfCountByStoreLevel(next));
    std::string text = arrow("販売数", std::to_string(countNow), std::to_string(countNext) + "セット");
    text += '\n';
    text += arrow("販売時間", duration(saleSeconds(*table, now, promotion)),
                  duration(saleSeconds(*table, next, promotion)));
    // The takings of the last set sold at either size; a set's price is five pieces at most
    // 100,000 each and a shelf holds at most 1,000 sets, so the product fits.
    const int price = PrivateUserDefault::getStorePreviousOnigiriPrice();
    if (price > 0 && price <= kSetSize * 100000) {
        text += '\n';
        text += arrow("売上", CommonFunction::getFormatCommaString(countNow * price),
                      CommonFunction::getFormatCommaString(countNext * price) + "両");
    }
    return text;
}

}  // namespace InvestPreview
