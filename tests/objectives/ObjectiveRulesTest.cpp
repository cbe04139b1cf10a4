/*
 * Feeds sales, sets, studies, offer wall rewards and tweets to the objective handler without a
 * scene and checks when an objective counts as attained. A test loads an objective table, runs the
 * start-up reset, then raises events; the handler moves the day's counters in the store, and the
 * store's listener appends the index of a newly attained objective to a list. The clock is set by
 * hand, so a new day is a matter of adding seconds. Table and reset come before the events, since
 * counters and attained flags belong to a day.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "bridge/NativeInterface.h"
#include "catalogue/ObjectiveData.h"
#include "common/CommonFunction.h"
#include "engine/core/Value.h"
#include "engine/runtime/Director.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/PropertyList.h"
#include "objectives/ObjectiveHandler.h"
#include "save/ObjectiveStore.h"
#include "save/SaleStore.h"
#include "save/StoreListeners.h"
#include "tests/support/FreshStore.h"
#include "tests/support/OfferWallActivity.h"

namespace {

namespace P = PrivateUserDefault;

// One row of a hand-made table: type picks the counter that is measured, value is the count to
// reach. In the tables below 0 counts sales, 1 distinct sets, 2 studies and 4 tweets.
struct Objective {
    int type;
    int value;
};

// The objective rules on a fresh store, a hand-made objective table and a manual clock; the
// store's listener records which presents would open.
class ObjectiveRulesTest : public FreshStore {
protected:
    void SetUp() override
    {
        FreshStore::SetUp();
        // Held by the fixture as well as handed to the director, so a test can move the time the
        // game sees. Noon leaves hours on both sides before the date changes.
        clock_ = std::make_shared<engine::ManualWallClock>(localNoon(2025, 6, 15));
        engine::Director::instance().setWallClock(clock_);
        P::setListener({nullptr, [this](int index) { opened_.push_back(index); }});
    }
    void TearDown() override
    {
        ObjectiveData::destroy();
        // The listener captures this fixture, so it has to go before the fixture does.
        P::setListener({});
        FreshStore::TearDown();
    }

    // Objectives 1..10: the given ones first, the rest of a type no event here raises.
    void writeTable(const std::vector<Objective>& objectives)
    {
        using engine::Value;
        Value::Dictionary records;
        for (int n = 1; n <= ObjectiveHandler::kObjectiveCount; ++n) {
            // Table keys run from 1 and the vector from 0. With three objectives given, key 3
            // takes objectives[2] and key 4 falls back to type 9, target 1.
            Objective o = n <= static_cast<int>(objectives.size()) ? objectives[n - 1] : Objective{9, 1};
            records[std::to_string(n)] = Value(Value::Dictionary{{"TEXT", Value("objective " + std::to_string(n))},
                                                                 {"TYPE", Value(std::to_string(o.type))},
                                                                 {"VALUE", Value(std::to_string(o.value))}});
        }
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // written before create() loads the table.
        std::ofstream(dir_ / "OBJECTIVE.plist")
            << engine::PropertyList::write(Value(Value::Dictionary{{"OBJECTIVE", Value(records)}}));
        ASSERT_NE(ObjectiveData::create(), nullptr);
    }

    // Works in local time, because the reset goes by the calendar day. The -1 leaves it to mktime
    // to find out whether daylight saving applies.
    static int64_t localNoon(int year, int month, int day)
    {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        return static_cast<int64_t>(std::mktime(&t));
    }

    // The start-up test and reset, as the loading layer does it.
    void startGame()
    {
        if (CommonFunction::compDailyTime()) ObjectiveHandler::sharedHandler()->initObjective();
    }

    ObjectiveHandler& handler() { return *ObjectiveHandler::sharedHandler(); }

    std::shared_ptr<engine::ManualWallClock> clock_;
    std::vector<int> opened_;
};

TEST_F(ObjectiveRulesTest, EachObjectiveIsAttainedOnceWhenItsCounterReachesTheTarget)
{
    // Sales targets 3 and 5 and a study target of 1: the third sale opens index 0, the fifth index
    // 1, and sales six to eight pass both targets without opening either again.
    writeTable({{0, 3}, {0, 5}, {2, 1}});
    startGame();
    for (int sale = 1; sale <= 2; ++sale) handler().updateSalesNumber();
    EXPECT_TRUE(opened_.empty());
    handler().updateSalesNumber();
    EXPECT_EQ(opened_, (std::vector<int>{0}));
    handler().updateSalesNumber();
    handler().updateSalesNumber();
    EXPECT_EQ(opened_, (std::vector<int>{0, 1}));
    for (int sale = 6; sale <= 8; ++sale) handler().updateSalesNumber();
    EXPECT_EQ(opened_, (std::vector<int>{0, 1})) << "no second present on the same day";
    EXPECT_EQ(P::getDailySalesNumber(), 8);
    EXPECT_EQ(P::getAttainObjective(0), 1);
    EXPECT_EQ(P::getAttainObjective(1), 1);
    EXPECT_EQ(P::getAttainObjective(2), 0) << "other counters' objectives stay open";

    // Each counter reaches only the objectives of its own type.
    handler().updateMigrantNumber();
    EXPECT_EQ(opened_.size(), 2u);
    handler().updateStudyNumber();
    EXPECT_EQ(opened_, (std::vector<int>{0, 1, 2}));
}

// Objective 9 of the shipped table counts an offer wall's reward; a host without offer walls
// counts its stand-in instead, two collected sales, so all ten can be met there.
TEST_F(ObjectiveRulesTest, TheOfferWallObjectiveHasAStandInWhereNoOfferWallIsShown)
{
    constexpr int kOfferWallObjective = 8;
    engine::Director::instance().files().setRoots({YUGEMI_RESOURCE_DIR});
    ASSERT_NE(ObjectiveData::create(), nullptr);
    for (bool offerWalls : {false, true}) {
        SCOPED_TRACE(offerWalls ? "with offer walls" : "without");
        NativeInterface::installActivity(offerWalls ? std::make_shared<OfferWallActivity>() : nullptr);
        // A day's step makes startGame() reset the counters and attained flags, so the second pass
        // does not inherit what the first attained.
        clock_->set(clock_->now() + 86400);
        startGame();
        opened_.clear();
        handler().updateMigrantNumber();
        handler().updateSalesNumber();
        handler().updateSalesNumber();
        EXPECT_EQ(P::getAttainObjective(kOfferWallObjective), 1);
        EXPECT_EQ(ObjectiveData::sharedObjectiveData()->getText(kOfferWallObjective + 1).asString(),
                  offerWalls ? "「出稼ぎ」をする" : "売上を2回回収する");
        // With offer walls the reward comes first and attains index 8, then the first sale attains
        // index 0. Without them the reward attains nothing; the first sale gives index 0 and the
        // second gives index 8.
        const std::vector<int> expected =
            offerWalls ? std::vector<int>{kOfferWallObjective, 0} : std::vector<int>{0, kOfferWallObjective};
        EXPECT_EQ(opened_, expected) << "the reward or the second sale attains it";
    }
    NativeInterface::installActivity(nullptr);
}

TEST_F(ObjectiveRulesTest, OneEventOpensEveryDuePresentInAscendingOrder)
{
    // Index 2 needs one study, 0 and 4 need two, and 3 needs three. The second study therefore
    // opens 0 and 4 together, while 3 stays closed and index 1 waits for a sale.
    writeTable({{2, 2}, {0, 1}, {2, 1}, {2, 3}, {2, 2}});
    startGame();
    handler().updateStudyNumber();
    EXPECT_EQ(opened_, (std::vector<int>{2}));
    handler().updateStudyNumber();
    EXPECT_EQ(opened_, (std::vector<int>{2, 0, 4}));
}

TEST_F(ObjectiveRulesTest, ATweetCountsOnceADay)
{
    writeTable({{4, 1}});
    startGame();
    handler().updateIsTweet();
    handler().updateIsTweet();
    EXPECT_EQ(opened_, (std::vector<int>{0}));
    EXPECT_TRUE(P::getDailyIsTweet());
    // A failed tweet is no tweet.
    clock_->set(clock_->now() + 86400);
    startGame();
    ObjectiveHandler::onTweetResult(false);
    EXPECT_FALSE(P::getDailyIsTweet());
}

TEST_F(ObjectiveRulesTest, SetFingerprintIgnoresPositions)
{
    EXPECT_EQ(ObjectiveHandler::castArrToStr({3, 3, 7, 12, 45}), "003003007012045");
    EXPECT_EQ(ObjectiveHandler::castArrToStr({1, 1, 1, 1, 100}), "001001001001100");

    writeTable({{1, 2}});
    startGame();
    // Both orders sort to 3, 3, 7, 12, 45 and give one fingerprint: two sales are counted but one
    // kind.
    for (const std::vector<int>& set : {std::vector<int>{12, 3, 45, 3, 7}, std::vector<int>{45, 7, 3, 12, 3}}) {
        handler().updateSalesNumber();
        handler().updateSalesKinds(set);
    }
    EXPECT_EQ(P::getDailySalesNumber(), 2);
    EXPECT_EQ(P::getDailySalesKinds(), 1);
    EXPECT_EQ(P::getDailySalesSet(0), "003003007012045");
    EXPECT_EQ(P::getDailySalesSet(1), "");
    EXPECT_TRUE(opened_.empty());

    handler().updateSalesKinds({3, 3, 7, 12, 46});
    EXPECT_EQ(P::getDailySalesKinds(), 2);
    EXPECT_EQ(opened_, (std::vector<int>{0}));
}

TEST_F(ObjectiveRulesTest, CollectedSaleReadsTheSetOnSale)
{
    writeTable({{0, 1}, {1, 1}});
    startGame();
    int items[] = {5, 1, 9, 1, 2};
    for (int position = 1; position <= 5; ++position) P::setStoreOnigiriNo(position, items[position - 1]);
    handler().updateCollectedSale();
    EXPECT_EQ(P::getDailySalesSet(0), "001001002005009");
    EXPECT_EQ(opened_, (std::vector<int>{0, 1}));
}

TEST_F(ObjectiveRulesTest, ADayRecordsAtMostTenDistinctSets)
{
    writeTable({});
    startGame();
    // Twelve different sets are offered; the first ten fill slots 0 to 9 and the last two leave
    // the count at 10.
    for (int k = 1; k <= 12; ++k) handler().updateSalesKinds({k, k, k, k, k});
    EXPECT_EQ(P::getDailySalesKinds(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(P::getDailySalesSet(i), ObjectiveHandler::castArrToStr({i + 1, i + 1, i + 1, i + 1, i + 1}));
    EXPECT_EQ(P::getDailySalesSet(10), "") << "no eleventh slot is written";
    // A set seen earlier today is still known as such.
    std::vector<int> first{1, 1, 1, 1, 1};
    EXPECT_FALSE(handler().checkIsOnigiriSetFirstTime(first));
}

TEST_F(ObjectiveRulesTest, StartingOnAnotherCalendarDayResetsEverything)
{
    writeTable({{0, 1}, {4, 1}});
    struct Case {
        const char* what;
        int64_t shift;
        bool resets;
    };
    // Eleven hours either way from noon reach 23:00 and 01:00 of the same date. 365 days on is
    // again 15 June, now of 2026, so comparing day and month alone would miss that case.
    int64_t noon = clock_->now();
    // Shifts from noon of the day of the last reset.
    const Case cases[] = {
        {"later the same day", 11 * 3600, false},
        {"earlier the same day", -11 * 3600, false},
        {"the next day", 86400, true},
        {"the clock set back a day", -86400, true},
        {"the same date a year on", 365 * 86400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock_->set(noon);
        // Calls the reset directly, whatever the date test says, so each case begins from counters
        // at zero and a reset time of noon.
        handler().initObjective();
        ASSERT_EQ(P::getDailyResetTime(), noon);
        handler().updateSalesNumber();
        handler().updateSalesKinds({1, 2, 3, 4, 5});
        handler().updateStudyNumber();
        handler().updateMigrantNumber();
        handler().updateIsTweet();

        clock_->set(noon + c.shift);
        startGame();
        bool reset = P::getDailyResetTime() == noon + c.shift;
        EXPECT_EQ(reset, c.resets);
        int expected = c.resets ? 0 : 1;
        EXPECT_EQ(P::getDailySalesNumber(), expected);
        EXPECT_EQ(P::getDailySalesKinds(), expected);
        EXPECT_EQ(P::getDailyStudyNumber(), expected);
        EXPECT_EQ(P::getDailyMigrantNumber(), expected);
        EXPECT_EQ(P::getDailyIsTweet(), !c.resets);
        EXPECT_EQ(P::getDailySalesSet(0), c.resets ? "" : "001002003004005");
        EXPECT_EQ(P::getAttainObjective(0), expected);
        EXPECT_EQ(P::getAttainObjective(1), expected);
    }
}

TEST_F(ObjectiveRulesTest, AFreshStoreResetsOnItsFirstStartAndTheResetAttainsNothing)
{
    // A target of 0 is met by a counter of 0 from the start, so a reset that checked the targets
    // would open a present here.
    writeTable({{0, 0}});
    startGame();
    EXPECT_EQ(P::getDailyResetTime(), clock_->now());
    EXPECT_TRUE(opened_.empty()) << "only a moving counter attains";
}

TEST_F(ObjectiveRulesTest, RemainingIsTheTargetLessTheCounterAndNeverNegative)
{
    writeTable({{0, 3}, {4, 1}, {1, 2}});
    startGame();
    EXPECT_EQ(ObjectiveHandler::remaining(1), 3);
    EXPECT_EQ(ObjectiveHandler::remaining(2), 1);
    handler().updateSalesNumber();
    handler().updateIsTweet();
    EXPECT_EQ(ObjectiveHandler::remaining(1), 2);
    EXPECT_EQ(ObjectiveHandler::remaining(2), 0);
    // Sets the counter past its target without an event: 2 less 5 would be -3, and the result
    // stops at 0.
    P::setDailySalesKinds(5);
    EXPECT_EQ(ObjectiveHandler::remaining(3), 0);
}

}  // namespace
