/*
 * Checks the arithmetic of a sale and the record it leaves: how long it runs, what hired staff
 * save, and what starting, settling and finishing write. A fixture test gets a fresh store with
 * all four shop levels at 1, then loads a table, either the shipped one or one written to its own
 * directory, and sets further state before asking SaleClock. The time is passed in as a number, so
 * nothing waits and each expected value can be worked out by hand. The two tests without the
 * fixture call functions that take all they need as arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "catalogue/StoreData.h"
#include "engine/core/Value.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"
#include "save/SaleStore.h"
#include "save/StaffStore.h"
#include "save/TutorialStore.h"
#include "tests/support/FreshStore.h"
#include "workplace/SaleClock.h"

namespace {

using engine::Value;

// A fresh store and a shop table: the shipped one, or a small one written by the test.
class SaleRulesTest : public FreshStore {
protected:
    // Small enough for the int casts below, which store times as 32-bit values.
    static constexpr int64_t kNow = 1766502300;

    void SetUp() override
    {
        FreshStore::SetUp();
        // Runs after the base has made the store. Tests that set no level rely on these ones.
        for (int k = 1; k <= 4; ++k) PrivateUserDefault::setLevelStore(k, 1);
    }
    void TearDown() override
    {
        // The table is shared by the whole program, so it is dropped here and the next test can
        // load a different one.
        StoreData::destroy();
        FreshStore::TearDown();
    }
    void useShippedTable()
    {
        // The roots come first, because create looks for the table's file through them.
        engine::Director::instance().files().setRoots({YUGEMI_RESOURCE_DIR});
        ASSERT_NE(StoreData::create(), nullptr);
    }
    // Shelf count 1 at every level, plain speed, and staff level 1 at factor 2 for 10 minutes.
    void useSmallTable(float staffSpeed = 2.0f, int staffMinutes = 10) { useTable(1, {}, staffSpeed, staffMinutes); }
    // The shelf count at every level, the promotion factors of some levels (text, as the
    // table holds them; 1.0 elsewhere) and staff level 1.
    void useTable(int shelfCount, const std::map<int, std::string>& promotions, float staffSpeed = 2.0f,
                  int staffMinutes = 10, const std::map<int, int>& secondsPerSet = {})
    {
        Value::Dictionary shelf, speed, staff;
        for (int l = 1; l <= 10; ++l) {
            auto promotion = promotions.find(l);
            Value::Dictionary level{{"PRICE", Value("0")}, {"COUNT", Value(std::to_string(shelfCount))}};
            // The key is written only for the levels asked for. A level without it falls back to
            // the game's own seconds, for example 240 at level 4.
            if (auto s = secondsPerSet.find(l); s != secondsPerSet.end())
                level["SECONDS"] = Value(std::to_string(s->second));
            shelf[std::to_string(l)] = Value(level);
            speed[std::to_string(l)] = Value(Value::Dictionary{
                {"PRICE", Value("0")}, {"SPEED", Value(promotion == promotions.end() ? "1.0" : promotion->second)}});
        }
        // Only staff level 1 exists in this table, which is why hireStaff uses that level. The key
        // MINITES must keep this spelling.
        staff["1"] = Value(Value::Dictionary{{"PRICE", Value("10")},
                                             {"SPEED", Value(std::to_string(staffSpeed))},
                                             {"MINITES", Value(std::to_string(staffMinutes))},
                                             {"LOCKTYPE", Value("1")}});
        // PART and RESEARCH are present but empty; these tests take no values from them.
        Value store(Value::Dictionary{{"SHELF", Value(shelf)},
                                      {"SPEED", Value(speed)},
                                      {"PART", Value(Value::Dictionary{})},
                                      {"RESEARCH", Value(Value::Dictionary{})},
                                      {"ASSISTANT", Value(staff)}});
        // The temporary stream closes at the end of this statement, so the file is complete before
        // create reads it.
        std::ofstream(dir_ / "STORE.plist") << engine::PropertyList::write(Value(Value::Dictionary{{"STORE", store}}));
        engine::Director::instance().files().setRoots({dir_.string()});
        ASSERT_NE(StoreData::create(), nullptr);
    }
    // A sale of `seconds` starting at `start`, written as the set builder leaves it.
    static void storeSale(int64_t start, int seconds)
    {
        PrivateUserDefault::setStoreOnigiriNo(1, 1);
        PrivateUserDefault::setStoreOnigiriSetTime(static_cast<int>(start));
        PrivateUserDefault::setStoreOnigiriCompTime(static_cast<int>(start + seconds));
        PrivateUserDefault::setStoreOnigiriSpeedUpTime(0);
    }
    // Only the start is stored. The leaving time follows from the table's minutes: with 5 minutes,
    // staff hired at kNow - 100 work until kNow + 200.
    static void hireStaff(int64_t start)
    {
        PrivateUserDefault::setManageEmployeeSetLevel(1);
        PrivateUserDefault::setManageEmployeeSetTime(static_cast<int>(start));
    }
    // The star switch and the rating must be saved before startSale, which works out the length
    // from them. The item list is empty because the items play no part in the length, returned
    // here as end minus start.
    static int startWithRating(int rating, bool starOn)
    {
        PrivateUserDefault::setFunctionStar(starOn ? 1 : 0);
        PrivateUserDefault::setStoreWorkOnigiriPopularity(rating);
        SaleClock::startSale({}, kNow);
        return PrivateUserDefault::getStoreOnigiriCompTime() - PrivateUserDefault::getStoreOnigiriSetTime();
    }
};

TEST(SaleDurationTable, SecondsPerSetAndRatingFactors)
{
    const int seconds[] = {30, 30, 180, 240, 360, 480, 600, 600, 600, 600};
    for (int level = 1; level <= 10; ++level) EXPECT_EQ(SaleClock::secondsPerSet(level), seconds[level - 1]) << level;
    // A level outside the table gets the longest time.
    EXPECT_EQ(SaleClock::secondsPerSet(0), 600);

    // With 30 seconds as the base, ratings 1 to 5 multiply by 2, 1.5, 1, 0.5 and 0.2. A rating
    // outside that range, or any rating with the star function off, leaves the 30 seconds
    // unchanged.
    struct Case {
        int rating;
        bool starOn;
        int duration;  // one set at level 1, plain speed
    } cases[] = {{1, true, 60}, {2, true, 45}, {3, true, 30},  {4, true, 15}, {5, true, 6},
                 {0, true, 30}, {6, true, 30}, {5, false, 30}, {1, false, 30}};
    for (const Case& c : cases)
        EXPECT_EQ(
            SaleClock::saleDuration(1, SaleClock::secondsPerSet(1), 1.0f, SaleClock::ratingFactor(c.rating, c.starOn)),
            c.duration)
            << "rating " << c.rating << " star " << c.starOn;
}

TEST_F(SaleRulesTest, StartingASaleWritesTheRecordWithItsDuration)
{
    useSmallTable();
    EXPECT_EQ(startWithRating(3, true), 30);
    EXPECT_EQ(startWithRating(5, true), 6);
    EXPECT_EQ(startWithRating(1, true), 60);
    EXPECT_EQ(startWithRating(5, false), 30) << "ratings count only with the star function";
    // Level 7 takes 600 seconds a set, and with one set at rating 3 that is the whole sale.
    PrivateUserDefault::setLevelStore(1, 7);
    EXPECT_EQ(startWithRating(3, true), 600);
    PrivateUserDefault::setLevelStore(1, 10);
    EXPECT_EQ(startWithRating(3, true), 600);
}

// The shop's table may give the seconds a set takes at a level; the other levels keep the
// game's own.
TEST_F(SaleRulesTest, TheShelfTableMayGiveTheSecondsASetTakes)
{
    useTable(4, {}, 2.0f, 10, {{3, 25}, {7, 20}});
    EXPECT_EQ(SaleClock::shelfSecondsPerSet(3), 25);
    EXPECT_EQ(SaleClock::shelfSecondsPerSet(4), 240);
    // Four sets of 25 seconds at factor 1 make 100.
    PrivateUserDefault::setLevelStore(1, 3);
    EXPECT_EQ(startWithRating(3, true), 100);
    // Four sets of 20 seconds make 80, halved to 40 by rating 4.
    PrivateUserDefault::setLevelStore(1, 7);
    EXPECT_EQ(startWithRating(4, true), 40);
    // The table gives no seconds for level 8, so the game's 600 apply: 4 x 600 = 2400.
    PrivateUserDefault::setLevelStore(1, 8);
    EXPECT_EQ(startWithRating(3, true), 2400);
}

TEST_F(SaleRulesTest, StartCopiesTheWorkSetAndCountsTheSale)
{
    useShippedTable();
    // Five different numbers, so that a swapped or repeated slot would show.
    const int work[] = {4, 8, 15, 16, 23};
    for (int n = 1; n <= 5; ++n) PrivateUserDefault::setStoreWorkOnigiriNo(n, work[n - 1]);
    PrivateUserDefault::setStoreWorkOnigiriPrice(420);
    PrivateUserDefault::setStoreWorkOnigiriPopularity(3);
    // A leftover saving from an earlier sale. Starting must reset it, or the new sale would end 77
    // seconds early.
    PrivateUserDefault::setStoreOnigiriSpeedUpTime(77);
    PrivateUserDefault::setSalesCount(2);
    SaleClock::startSale({4, 8, 15, 16, 23}, kNow);

    EXPECT_EQ(PrivateUserDefault::getSalesCount(), 3);
    EXPECT_EQ(PrivateUserDefault::getTutorialProgress(2, 0), 1) << "the third sale arms the second stage";
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSetTime(), kNow);
    // The game's own time at level 1 is 30 seconds a set, so the 60 here rests on the shipped
    // table.
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriCompTime(), kNow + 3 * 60) << "3 sets of 60 s at level 1";
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSpeedUpTime(), 0);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriCount(), 3);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriLevel(), 1);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriPrice(), 420);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriPopularity(), 3);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(PrivateUserDefault::getStoreOnigiriNo(n), work[n - 1]);
        // The previous set is already written when the sale starts, not only when it finishes.
        EXPECT_EQ(PrivateUserDefault::getStorePreviousOnigiriNo(n), work[n - 1]);
    }
    EXPECT_EQ(SaleClock::takings(), 3 * 420);
}

TEST_F(SaleRulesTest, DurationIsTruncatedInSinglePrecision)
{
    useTable(3, {{7, "0.7"}, {8, "0.65"}});
    PrivateUserDefault::setFunctionStar(1);
    // Three sets of 30 s: 90 x 0.7f lands exactly on 63.0 in floats (62.99... in doubles);
    // 90 x 0.65f x 2 on 116.99999 (117 in decimals). The stored lengths follow the floats.
    PrivateUserDefault::setLevelStore(2, 7);
    EXPECT_EQ(startWithRating(3, true), 63);
    PrivateUserDefault::setLevelStore(2, 8);
    EXPECT_EQ(startWithRating(1, true), 116);
}

// While staff work, each second does p seconds of selling, so an overlap saves (p - 1) times its
// length: 101 seconds at 1.5 save 50.5, cut to 50. When they stay to the end, the rest of the sale
// is divided by p instead: arriving at 100 of 600 with factor 2 leaves 500 / 2 = 250, so the sale
// ends at 350 and 250 are saved.
TEST(StaffSaving, EachCaseOfTheOverlap)
{
    struct Case {
        const char* what;
        int64_t a, b;  // staff start and end, relative to the sale's start
        float p;
        int64_t e;  // the sale's end without the staff
        int saving;
    } cases[] = {
        {"ended before the sale", -300, -1, 2.0f, 600, 0},
        {"starts after the sale's end", 601, 900, 2.0f, 600, 0},
        {"at work before and through the sale", -100, 10000, 2.0f, 600, 300},
        {"at work before, leaves halfway", -100, 200, 2.0f, 600, 200},
        {"at work from the very start", 0, 200, 2.0f, 600, 200},
        {"comes during and outlasts the sale", 100, 1000, 2.0f, 600, 250},
        {"comes during, leaves after the sped-up end", 100, 500, 2.0f, 600, 250},
        {"comes during, leaves early", 100, 200, 2.0f, 600, 100},
        {"a fractional saving is cut to whole seconds", 0, 101, 1.5f, 600, 50},
        {"plain speed saves nothing", -10, 1000, 1.0f, 600, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaleClock::staffSaving(c.a, c.b, c.p, 0, c.e), c.saving) << c.what;
        // The same at an epoch-sized time, where a float cannot hold the times themselves.
        const int64_t s = 1766502300;
        EXPECT_EQ(SaleClock::staffSaving(s + c.a, s + c.b, c.p, s, s + c.e), c.saving) << c.what << " (epoch)";
    }
}

TEST_F(SaleRulesTest, StaffHiredBeforeTheSaleHalvesItFromTheStart)
{
    // Sixty minutes from kNow - 100 reach far beyond the sale, so the double speed covers all of
    // it.
    useSmallTable(2.0f, 60);
    hireStaff(kNow - 100);
    storeSale(kNow, 600);
    EXPECT_FLOAT_EQ(SaleClock::getTimerSale(kNow), 300.0f);
    EXPECT_FLOAT_EQ(SaleClock::getTimerSale(kNow + 299), 1.0f);
    EXPECT_LE(SaleClock::getTimerSale(kNow + 300), 0.0f);
    // Settling depends on the staff's own time being over, not on the sale's. Here the sale has
    // ended but the staff have not left.
    EXPECT_FALSE(SaleClock::settleStaff(kNow + 300)) << "still at work";
}

TEST_F(SaleRulesTest, StaffLeavingHalfwayIsSettledWithoutAJump)
{
    useSmallTable(2.0f, 5);  // works 300 s
    hireStaff(kNow - 100);   // until kNow + 200
    storeSale(kNow, 600);
    // The 200 seconds with staff do 400 seconds of selling; the other 200 run at plain speed,
    // which makes 400 in all.
    EXPECT_FLOAT_EQ(SaleClock::getTimerSale(kNow), 400.0f);
    EXPECT_FLOAT_EQ(SaleClock::getTimerEmployee(kNow), 200.0f);

    const int64_t later = kNow + 250;
    const float before = SaleClock::getTimerSale(later);
    EXPECT_FLOAT_EQ(before, 150.0f) << "normal speed after the staff left";
    // Settling moves the saving into the record and dismisses the staff. The remaining time is 600
    // - 200 - 250 = 150 both before and after, so the countdown shown to the player does not jump.
    ASSERT_TRUE(SaleClock::settleStaff(later));
    EXPECT_FLOAT_EQ(SaleClock::getTimerSale(later), before);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSpeedUpTime(), 200);
    EXPECT_EQ(PrivateUserDefault::getManageEmployeeSetLevel(), 0);
    EXPECT_EQ(PrivateUserDefault::getManageEmployeeSetTime(), 0);
    // The live saving must drop to zero once it is in the record, or the same 200 seconds would be
    // taken off twice.
    EXPECT_EQ(SaleClock::getTimeEmployeeSpeedUp(), 0);
    EXPECT_FALSE(SaleClock::settleStaff(later)) << "settled once";
}

TEST_F(SaleRulesTest, NoSaleLeavesTheTimerFarBelowZeroAndFinishClearsTheRecord)
{
    useSmallTable();
    EXPECT_FALSE(SaleClock::hasSale());
    // Without a sale the timer must be below zero, so hasSale is what tells an empty counter from
    // a finished sale.
    EXPECT_LT(SaleClock::getTimerSale(kNow), 0.0f);
    // Ten minutes of work from kNow - 1000 ended at kNow - 400.
    hireStaff(kNow - 1000);  // over long ago, no sale: settles with no saving
    EXPECT_TRUE(SaleClock::settleStaff(kNow));
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSpeedUpTime(), 0);

    storeSale(kNow, 30);
    PrivateUserDefault::setStoreOnigiriPrice(120);
    PrivateUserDefault::setStoreOnigiriPopularity(4);
    PrivateUserDefault::setStoreOnigiriLevel(3);
    // Finishing keeps price and rating as those of the previous sale and then clears the running
    // record. The level goes back to 1 and not to 0, unlike the item slots and the end time.
    SaleClock::finishSale();
    EXPECT_FALSE(SaleClock::hasSale());
    EXPECT_EQ(PrivateUserDefault::getStorePreviousOnigiriPrice(), 120);
    EXPECT_EQ(PrivateUserDefault::getStorePreviousOnigiriPopularity(), 4);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriNo(1), 0);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriLevel(), 1);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriCompTime(), 0);
}

}  // namespace
