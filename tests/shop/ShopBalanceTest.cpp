// The economy's goals that the shipped tables decide without playing, worked out with the
// game's own rules: the figures behind the balance comments of STORE.plist, LABO.plist and
// OBJECTIVE.plist. (What only play shows, the autoplayer's comparison in docs/balance.md
// draws: scripts/balance.sh.) The model player keeps the shop departments at one level L and
// sells the recommended set of level L.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "catalogue/ObjectiveData.h"
#include "engine/runtime/Director.h"
#include "tests/support/ShippedTables.h"
#include "workplace/SaleClock.h"

using engine::Value;

namespace {

constexpr int kLevels = 10;
constexpr int kSetSize = 5;
// The gaps between visits of a player who checks in six and 24 times a day.
constexpr double kCasualGapSeconds = 4 * 3600;
constexpr double kKeenGapSeconds = 3600;
// Each shop expansion earns its price back within this many visits of the level before.
constexpr double kShelfPaybackVisits = 5;
constexpr int kMoneyWage = 1, kOfferWallType = 3;
constexpr int kObjectives = 10;
constexpr int kCasualVisitsADay = 6;
constexpr int kTutorialPresents = 3;  // recipes the tutorial gives besides the first one

const Value& table(const std::string& file, const std::string& top)
{
    return shippedTable(file)[top];
}

const Value& store(const char* t, int level)
{
    return table("STORE.plist", "STORE")[t][std::to_string(level)];
}
int count(int level)
{
    return store("SHELF", level)["COUNT"].asInt();
}
// The seconds a set takes at the level, as the sale reads them.
int secondsPerSet(int level)
{
    const int seconds = store("SHELF", level)["SECONDS"].asInt();
    return seconds > 0 ? seconds : SaleClock::secondsPerSet(level);
}
float promotion(int level)
{
    return static_cast<float>(store("SPEED", level)["SPEED"].asDouble());
}
double setPrice(int recommendedLevel)
{
    const Value& catalogue = table("ONIGIRI.plist", "ONIGIRI");
    double sum = 0;
    for (const Value& item : table("RECOMMEND.plist", "RECOMMEND")[std::to_string(recommendedLevel)]["SET"].asArray())
        sum += catalogue[item.asString()]["PRICE"].asDouble();
    return sum;
}
double saleSeconds(int shopLevel, int promotionLevel, int stars)
{
    return SaleClock::saleDuration(count(shopLevel), secondsPerSet(shopLevel), promotion(promotionLevel),
                                   SaleClock::ratingFactor(stars, true));
}

// A player who collects at once and sells again earns the same set's price every
// secondsPerSet × promotion × rating: no level of any department may raise that.
TEST(ShopBalanceTest, NoInvestmentMakesAPlayerWhoCollectsAtOnceEarnLessAMinute)
{
    for (int l = 2; l <= kLevels; ++l) {
        EXPECT_LE(secondsPerSet(l), secondsPerSet(l - 1)) << "shop expansion level " << l;
        EXPECT_LE(promotion(l), promotion(l - 1)) << "sales promotion level " << l;
    }
}

TEST(ShopBalanceTest, EveryExpansionTakesMoreAVisitAndPaysForItselfWithinFiveVisits)
{
    for (int l = 2; l <= kLevels; ++l) {
        EXPECT_GT(count(l), count(l - 1)) << "level " << l;
        const double takingsBefore = count(l - 1) * setPrice(l - 1);
        const double price = store("SHELF", l)["PRICE"].asDouble();
        EXPECT_LE(price / takingsBefore, kShelfPaybackVisits)
            << "level " << l << ": " << price << " against " << takingsBefore << " a visit";
    }
}

// At the top, a plain sale outlasts the gap between visits even with the top promotion and a
// five-star one does not: the stars decide how often a grown shop is collected, for six and
// for 24 visits a day alike.
TEST(ShopBalanceTest, AtTheTopTheStarsDecideHowOftenASaleIsCollected)
{
    EXPECT_GT(saleSeconds(kLevels, kLevels, 3), kCasualGapSeconds);
    EXPECT_LE(saleSeconds(kLevels, kLevels, 5), kCasualGapSeconds);
    EXPECT_GT(saleSeconds(kLevels, kLevels, 4), kKeenGapSeconds);
    EXPECT_GT(saleSeconds(kLevels - 2, kLevels, 3), kKeenGapSeconds) << "the keen player needs stars earlier";
}

// Some money staff saves enough of a top sale to bring a four-star one to the next of six
// visits a day, for a wage within a quarter of its takings.
TEST(ShopBalanceTest, AStaffBringsAFourStarTopSaleToTheNextVisitForAShareOfItsTakings)
{
    const Value& staff = table("STORE.plist", "STORE")["ASSISTANT"];
    const double needed = saleSeconds(kLevels, kLevels, 4) - kCasualGapSeconds;
    const double takings = count(kLevels) * setPrice(kLevels);
    double cheapest = -1;
    for (int k = 1; k <= static_cast<int>(staff.size()); ++k) {
        const Value& row = staff[std::to_string(k)];
        if (row["LOCKTYPE"].asInt() != kMoneyWage) continue;
        const double saving = (row["SPEED"].asDouble() - 1) * row["MINITES"].asDouble() * 60;
        const double wage = row["PRICE"].asDouble();
        if (saving >= needed && (cheapest < 0 || wage < cheapest)) cheapest = wage;
    }
    ASSERT_GT(needed, 0) << "a four-star top sale outlasts four hours";
    ASSERT_GE(cheapest, 0) << "no staff saves " << needed << " s";
    EXPECT_LE(cheapest, 0.25 * takings);
}

// On a host without offer walls every objective counts something the player can do, and the
// coins of ten objectives a day buy every coin-only recipe before a player of six visits a
// day has researched the rest (one recipe a visit): coins never hold a keen player back.
TEST(ShopBalanceTest, EveryObjectiveCanBeMetAndTheCoinsDoNotPaceTheGame)
{
    engine::Director::instance().files().setRoots({std::string(YUGEMI_SOURCE_DIR) + "/resources"});
    ASSERT_NE(ObjectiveData::create(), nullptr);
    for (int n = 1; n <= kObjectives; ++n)
        EXPECT_NE(ObjectiveData::sharedObjectiveData()->getType(n), kOfferWallType) << "objective " << n;
    ObjectiveData::destroy();

    const Value& items = table("ONIGIRI.plist", "ONIGIRI");
    int coins = 0, researched = 0;
    for (const auto& [n, item] : items.asDictionary()) {
        if (item["LOCKTYPE"].asInt() == 2)
            coins += item["COST"].asInt();
        else
            ++researched;
    }
    const double researchDays = static_cast<double>(researched - 1 - kTutorialPresents) / kCasualVisitsADay;
    EXPECT_LE(coins, kObjectives * researchDays) << coins << " coins against " << researchDays << " days";
}

}  // namespace
