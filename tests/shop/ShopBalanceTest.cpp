// The shop table's balance, worked out from the shipped tables and the sale's own rules: the
// figures behind the balance comment of STORE.plist. The model player keeps the four shop
// departments at one level L, sells the recommended set of level L and checks in a few times
// a day; a watching player starts the next sale as soon as the last one is collected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/store/PropertyList.h"
#include "shop/SaleClock.h"

using engine::PropertyList;
using engine::Value;

namespace {

constexpr int kLevels = 10;
// "A few times a day": the longest gap between two check-ins while the player is awake.
constexpr double kVisitGapSeconds = 4 * 3600;
// The first levels sell while the first session is played: a sale of minutes.
constexpr double kFirstSaleAtMostSeconds = 5 * 60;
// The top level's plain sale lasts hours.
constexpr double kTopSaleAtLeastSeconds = 2 * 3600;
// Each shop expansion earns its price back within this many visits.
constexpr double kShelfPaybackVisits = 9;
// Each sales promotion makes a watching player sell this much more an hour at least, and
// earns its price back within this many hours of such play.
constexpr double kPromotionGainAtLeast = 0.08;
constexpr double kPromotionPaybackHours = 6;
// A money staff brings a watching player at least this many times its wage.
constexpr double kStaffGainOverWage = 3;
// The recommended sets rate four stars.
constexpr int kRecommendedStars = 4;
constexpr int kMoneyWage = 1;

const Value& table(const std::string& file, const std::string& top)
{
    static std::map<std::string, Value> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end()) {
        engine::PropertyListResult r = PropertyList::readFile(std::string(YUGEMI_SOURCE_DIR) + "/resources/" + file);
        EXPECT_TRUE(r.ok()) << r.error;
        it = loaded.emplace(file, r.value).first;
    }
    return it->second[top];
}

const Value& store(const char* t, int level)
{
    return table("STORE.plist", "STORE")[t][std::to_string(level)];
}
int count(int level)
{
    return store("SHELF", level)["COUNT"].asInt();
}
double price(const char* t, int level)
{
    return store(t, level)["PRICE"].asDouble();
}
float promotion(int level)
{
    return static_cast<float>(store("SPEED", level)["SPEED"].asDouble());
}

// The price of one recommended set of the level: the sum of its five items' prices.
double setPrice(int level)
{
    const Value& catalogue = table("ONIGIRI.plist", "ONIGIRI");
    double sum = 0;
    for (const Value& item : table("RECOMMEND.plist", "RECOMMEND")[std::to_string(level)]["SET"].asArray())
        sum += catalogue[item.asString()]["PRICE"].asDouble();
    return sum;
}

// A plain sale: three stars (or the stars locked) and no promotion.
double plainSaleSeconds(int level)
{
    return SaleClock::saleDuration(count(level), SaleClock::secondsPerSet(level), 1.0f, SaleClock::kPlainRatingFactor);
}

// What one visit collects: a whole sale when it is over by the next check-in, else the share
// of it that the gap covers.
double takingsPerVisit(int level)
{
    double sales = std::min(1.0, kVisitGapSeconds / plainSaleSeconds(level));
    return sales * count(level) * setPrice(level);
}

// What a watching player earns an hour at a shop level with a promotion level, selling the
// recommended set of the shop level back to back.
double takingsPerWatchedHour(int shopLevel, int promotionLevel)
{
    float stars = SaleClock::ratingFactor(kRecommendedStars, true);
    double seconds = SaleClock::secondsPerSet(shopLevel) * promotion(promotionLevel) * stars;
    return 3600 * setPrice(shopLevel) / seconds;
}

TEST(ShopBalanceTest, SalesGrowFromMinutesToHoursAndEveryLevelTakesMorePerVisit)
{
    EXPECT_LE(plainSaleSeconds(1), kFirstSaleAtMostSeconds);
    EXPECT_LE(plainSaleSeconds(2), kFirstSaleAtMostSeconds);
    EXPECT_GE(plainSaleSeconds(kLevels), kTopSaleAtLeastSeconds);
    for (int l = 1; l <= kLevels; ++l) {
        EXPECT_LE(plainSaleSeconds(l), kVisitGapSeconds) << "level " << l << ": a sale outlasts the check-ins";
        if (l == 1) continue;
        EXPECT_GE(plainSaleSeconds(l), plainSaleSeconds(l - 1)) << "level " << l;
        EXPECT_GT(takingsPerVisit(l), takingsPerVisit(l - 1)) << "level " << l;
    }
}

TEST(ShopBalanceTest, EveryShopExpansionEarnsItsPriceBackWithinNineVisits)
{
    for (int l = 2; l <= kLevels; ++l) {
        // The sets the new shelves add to every visit, at the set sold when buying them.
        double gain = (count(l) - count(l - 1)) * setPrice(l - 1);
        ASSERT_GT(gain, 0) << "level " << l;
        EXPECT_LE(price("SHELF", l) / gain, kShelfPaybackVisits)
            << "level " << l << ": " << price("SHELF", l) << " for " << gain << " more a visit";
    }
}

TEST(ShopBalanceTest, EverySalesPromotionPaysAWatchingPlayerWithinHours)
{
    for (int l = 2; l <= kLevels; ++l) {
        double before = takingsPerWatchedHour(l, l - 1), after = takingsPerWatchedHour(l, l);
        EXPECT_GE(after / before - 1, kPromotionGainAtLeast) << "level " << l;
        EXPECT_LE(price("SPEED", l) / (after - before), kPromotionPaybackHours)
            << "level " << l << ": " << price("SPEED", l) << " for " << after - before << " more an hour";
    }
}

TEST(ShopBalanceTest, MoneyStaffBringAWatchingPlayerSeveralTimesTheirWage)
{
    const Value& staff = table("STORE.plist", "STORE")["ASSISTANT"];
    ASSERT_GE(staff.size(), static_cast<size_t>(kLevels));
    for (int k = 1; k <= static_cast<int>(staff.size()); ++k) {
        const Value& row = staff[std::to_string(k)];
        if (row["LOCKTYPE"].asInt() != kMoneyWage) continue;
        // Staff level k is hired once staffing reaches level k; the shop is at that level too.
        int shop = std::min(k, kLevels);
        double addedSeconds = (row["SPEED"].asDouble() - 1) * row["MINITES"].asDouble() * 60;
        double gain = addedSeconds / 3600 * takingsPerWatchedHour(shop, shop);
        EXPECT_GE(gain, kStaffGainOverWage * row["PRICE"].asDouble())
            << "staff level " << k << " brings " << gain << " for a wage of " << row["PRICE"].asDouble();
    }
}

}  // namespace
