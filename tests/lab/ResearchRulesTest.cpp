/*
 * Checks the research rules on the stores alone, without opening a screen: start, outcome, coin
 * price, assistants, repair, parking and purchase. A test stores an item number, and startResearch
 * turns it into start, end, outcome and daily count. The current time is passed in, so the tests
 * jump with offsets from kNow instead of waiting. While an assistant works, its saving is part of
 * the remaining time; once it has left, settleAssistant turns the saving into a stored value,
 * which must not change that time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/CommonFunction.h"
#include "engine/core/Value.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/RandomSource.h"
#include "save/ObjectiveStore.h"
#include "save/ResearchStore.h"
#include "save/StaffStore.h"
#include "save/Wallet.h"
#include "tests/support/GameFixture.h"
#include "workplace/RecipeOrder.h"
#include "workplace/ResearchClock.h"

namespace {

using engine::Value;
namespace P = PrivateUserDefault;

constexpr int64_t kNow = 1766502300;
constexpr int kLongItem = 20;
constexpr int kLongSeconds = 300 * 60;

// Items of every rank at department levels 1 (the four parameters say how many are met):
// 1 rank 1 (360 s), 2 rank 2, 3 rank 3, 4 rank 4, 5 all zero (120 s), 6 coin-only, 7 rank 4
// with a cost of 33, 8 and 9 the fifth items of the first two recommended sets, 20 rank 1 with
// a length of its own (300 minutes).
class ResearchRulesTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Ranks depend on these levels: a parameter is met while it does not exceed its
        // department's level. At level 1, item 2 fails only d = 2 and has rank 2, item 3 fails two
        // and has rank 3, item 4 fails all four and has rank 4. Raising a level here would shift
        // the expected ranks, prices and draws.
        for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, 1);
        writeAssistants();
        std::map<int, Item> items;
        items[1] = Item{};
        items[2] = Item{.a = 1, .b = 1, .c = 1, .d = 2};
        items[3] = Item{.a = 1, .b = 1, .c = 2, .d = 2};
        items[4] = Item{.a = 2, .b = 2, .c = 2, .d = 2};
        items[5] = Item{.a = 0, .b = 0, .c = 0, .d = 0};
        items[6] = Item{.lockType = 2, .cost = 15};
        items[7] = Item{.cost = 33, .a = 2, .b = 2, .c = 2, .d = 2};
        items[kLongItem] = Item{.studyMinutes = 300};
        writeCatalogue(100, items, {{10, 11, 12, 13, 8}, {14, 15, 16, 17, 9}});
    }
    // Assistant 1: factor 2 for 10 minutes; 2: factor 2 for 4 minutes; 3: factor 3 for 5 minutes.
    void writeAssistants()
    {
        // Numbers are stored as text in this table. MINITES is the key as the table spells it; a
        // corrected spelling would be another key.
        auto assistant = [](const char* speed, const char* minutes) {
            return Value(Value::Dictionary{{"PRICE", Value("10")},
                                           {"SPEED", Value(speed)},
                                           {"MINITES", Value(minutes)},
                                           {"LOCKTYPE", Value("1")}});
        };
        Value::Dictionary assistants{
            {"1", assistant("2.0", "10")}, {"2", assistant("2.0", "4")}, {"3", assistant("3.0", "5")}};
        writeFile("LABO.plist",
                  Value(Value::Dictionary{{"LABO", Value(Value::Dictionary{{"ASSISTANT", Value(assistants)}})}}));
    }
    // Writes a research without startResearch, so that any start, length or bad number can be set
    // up. The saved time is cleared, or an earlier assistant would shorten the new research.
    static void storeResearch(int no, int64_t start, int seconds)
    {
        P::setStudyRecipeNo(no);
        P::setStudyRecipeSetTime(static_cast<int>(start));
        P::setStudyRecipeCompTime(static_cast<int>(start + seconds));
        P::setStudyRecipeSpeedUpTime(0);
    }
    // Only the level and the start are stored; the end follows from the table. Assistant 2 hired
    // at kNow - 40 works 240 seconds, until kNow + 200.
    static void hire(int level, int64_t start)
    {
        P::setResearchWorkerSetLevel(level);
        P::setResearchWorkerSetTime(static_cast<int>(start));
    }
};

// The higher the rank, the fewer draws succeed: all for rank 1, even numbers for rank 2, multiples
// of 4 for rank 3, none for rank 4. A draw of 6 is a success for rank 2 but not for rank 3, since
// 6 % 4 is 2.
TEST(ResearchDraw, RankDecidesWhichDrawsSucceed)
{
    for (int r = ResearchClock::kDrawLow; r <= ResearchClock::kDrawHigh; ++r) {
        EXPECT_TRUE(ResearchClock::isSuccessfulDraw(1, r)) << r;
        EXPECT_EQ(ResearchClock::isSuccessfulDraw(2, r), r % 2 == 0) << r;
        EXPECT_EQ(ResearchClock::isSuccessfulDraw(3, r), r % 4 == 0) << r;
        EXPECT_FALSE(ResearchClock::isSuccessfulDraw(4, r)) << r;
    }
}

TEST_F(ResearchRulesTest, EachStartDrawsItsOutcomeFromTheRandomSource)
{
    constexpr uint32_t kSeed = 20251223;
    engine::Director::instance().setRandom(std::make_shared<engine::RandomSource>(kSeed));
    // A second source with the same seed gives the same numbers, so the test knows each draw in
    // advance. The two stay in step only as long as one start takes exactly one number; a further
    // call to the source would shift all later outcomes.
    engine::RandomSource twin(kSeed);
    int successes = 0;
    for (int i = 0; i < 200; ++i) {
        const int draw = static_cast<int>(ResearchClock::kDrawLow + twin.next() % 100);
        P::setStudyRecipeNo(2);
        ASSERT_EQ(ResearchClock::startResearch(false, kNow), ResearchClock::Start::kStarted);
        EXPECT_EQ(P::getStudyRecipeSuccess(), draw % 2 == 0 ? 1 : 0) << "draw " << draw;
        successes += P::getStudyRecipeSuccess();
    }
    // Half of 200 draws should succeed, about 100. The bounds are wide, and with the fixed seed
    // the count is the same in every run.
    EXPECT_GT(successes, 60);
    EXPECT_LT(successes, 140);
    // The twin is no longer needed: for ranks 4 and 1 the outcome does not depend on the number
    // drawn.
    for (int i = 0; i < 50; ++i) {
        P::setStudyRecipeNo(4);
        ResearchClock::startResearch(false, kNow);
        EXPECT_EQ(P::getStudyRecipeSuccess(), 0) << "rank 4 never succeeds without coins";
        P::setStudyRecipeNo(1);
        ResearchClock::startResearch(false, kNow);
        EXPECT_EQ(P::getStudyRecipeSuccess(), 1) << "rank 1 always succeeds";
    }
}

TEST_F(ResearchRulesTest, StartWritesTheTimesAndCountsOnlyAFreshResearch)
{
    P::setStudyRecipeNo(1);
    ASSERT_EQ(ResearchClock::startResearch(false, kNow), ResearchClock::Start::kStarted);
    EXPECT_EQ(P::getStudyRecipeSetTime(), kNow);
    EXPECT_EQ(P::getStudyRecipeCompTime(), kNow + 360) << "(1+1+1+1) x 60 + 120";
    EXPECT_EQ(P::getDailyStudyNumber(), 1);

    // Leftovers of the running research, planted so that the next start has something to clear. A
    // kept saving of 50 seconds would end the new research too early.
    P::setStudyRecipeSpeedUpTime(50);
    P::setSaveRecipeNo(1);
    P::setStudyRecipeNo(5);
    ASSERT_EQ(ResearchClock::startResearch(false, kNow + 10), ResearchClock::Start::kStarted);
    EXPECT_EQ(P::getStudyRecipeCompTime(), kNow + 10 + 120) << "parameters of 0: two minutes";
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 0);
    EXPECT_EQ(P::getSaveRecipeNo(), 0) << "the replaced research's parked item is gone";
    EXPECT_EQ(P::getDailyStudyNumber(), 1) << "replacing a running research does not count again";

    P::setStudyRecipeNo(kLongItem);
    ASSERT_EQ(ResearchClock::startResearch(false, kNow + 20), ResearchClock::Start::kStarted);
    EXPECT_EQ(P::getStudyRecipeCompTime(), kNow + 20 + kLongSeconds) << "the table's length, not the parameters'";

    // Cleared first, because the long research still running would make hasResearch true whatever
    // the bad numbers did.
    ResearchClock::studyRecipeClear();
    for (int bad : {0, 101, -3}) {
        P::setStudyRecipeNo(bad);
        EXPECT_EQ(ResearchClock::startResearch(false, kNow), ResearchClock::Start::kNoItem) << bad;
        EXPECT_FALSE(ResearchClock::hasResearch());
    }
}

TEST_F(ResearchRulesTest, CoinPriceAndTheCoinOffer)
{
    // Without a cost of its own an item is priced by rank: 0, 3, 7 and 10 for ranks 1 to 4. Item 7
    // has rank 4 but a cost of 33, which takes the place of the 10. A price does not imply an
    // offer: item 100 would cost 10, yet the dialog offers nothing.
    struct Case {
        int no;
        int price;    // coins for a certain research
        int offered;  // what the order dialog offers
    } cases[] = {
        {1, 0, 0},  {2, 3, 3}, {3, 7, 7}, {4, 10, 10}, {7, 33, 33}, {100, 10, 0},  // the last item: never offered
        {8, 10, 0},  // the fifth item of the first recommended set
        {9, 10, 0},  // the fifth item of the second (rank 4 until its tutorial stage)
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonFunction::getUseCoinNumber(c.no), c.price) << c.no;
        EXPECT_EQ(ResearchClock::offeredCoinPrice(c.no), c.offered) << c.no;
    }
}

TEST_F(ResearchRulesTest, CertainResearchTakesExactlyItsPriceOrNothing)
{
    // One coin below the price of 10 for rank 4.
    Wallet::setCoins(9);
    P::setStudyRecipeNo(4);
    EXPECT_EQ(ResearchClock::startResearch(true, kNow), ResearchClock::Start::kCoinsShort);
    EXPECT_EQ(Wallet::coins(), 9);
    EXPECT_FALSE(ResearchClock::hasResearch()) << "nothing is written for a research that did not start";

    Wallet::setCoins(12);
    // The refused start has left the study number at 4, so the second try needs no new choice.
    EXPECT_EQ(ResearchClock::startResearch(true, kNow), ResearchClock::Start::kStarted);
    EXPECT_EQ(Wallet::coins(), 2);
    EXPECT_EQ(P::getStudyRecipeSuccess(), 1) << "coins make even rank 4 certain";
}

// The assistant counts from its own start or the research's, whichever is later. If it stays past
// the sped-up end, the saving is the rest minus the rest divided by the factor: from 100 on, 500
// seconds become 250. If it leaves earlier, the saving is its time at work times the factor less
// one: from 100 to 200 at factor 2, 100 seconds.
TEST(AssistantSaving, EachCaseOfTheOverlap)
{
    struct Case {
        const char* what;
        int64_t a, b;  // assistant start and end, relative to the research's start
        float p;
        int64_t e;  // the research's end without the assistant
        int saving;
    } cases[] = {
        {"ended before the research", -300, -1, 2.0f, 600, 0},
        {"starts after the research's end", 601, 900, 2.0f, 600, 0},
        {"at work before and through the research", -100, 10000, 2.0f, 600, 300},
        {"at work before, leaves halfway", -40, 200, 2.0f, 600, 200},
        {"comes during and outlasts the research", 100, 1000, 2.0f, 600, 250},
        {"comes during, leaves after the sped-up end", 100, 400, 2.0f, 600, 250},
        {"comes during, leaves early", 100, 200, 2.0f, 600, 100},
        {"a fractional saving is cut to whole seconds", 0, 101, 1.5f, 600, 50},
        {"factor 3, through the research", 0, 600, 3.0f, 600, 400},
        {"nobody hired", 0, 0, 0.0f, 600, 0},
    };
    // The offsets are added to a full time stamp on purpose. A float of this size moves in steps
    // of 128 seconds, so the times have to be subtracted as integers before the factor comes in.
    const int64_t s = kNow;
    for (const Case& c : cases)
        EXPECT_EQ(ResearchClock::assistantSaving(s + c.a, s + c.b, c.p, s, s + c.e), c.saving) << c.what;
}

// The assistant works from before the start until after the end, so all 600 seconds run at double
// speed and take 300.
TEST_F(ResearchRulesTest, AssistantHiredBeforeTheResearchHalvesIt)
{
    hire(1, kNow - 100);  // factor 2 until kNow + 500: outlasts the sped-up end at kNow + 300
    storeResearch(1, kNow, 600);
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow), 300.0f);
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow + 299), 1.0f);
    EXPECT_LE(ResearchClock::getTimerStudy(kNow + 300), 0.0f);
    EXPECT_EQ(ResearchClock::getTimeResearchWorkerSpeedUp(), 300) << "300 s saved at the end";
}

TEST_F(ResearchRulesTest, AssistantLeavingHalfwayIsSettledWithoutAJump)
{
    hire(2, kNow - 40);  // 4 minutes: until kNow + 200
    storeResearch(1, kNow, 600);
    // In its 200 seconds with the research the assistant does 400 seconds of work, so 200 of the
    // 600 are saved.
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow), 400.0f) << "ends 400 s after its start";
    EXPECT_FALSE(ResearchClock::settleAssistant(kNow + 199)) << "still at work";

    // Read before settling, for the comparison below: 600 - 200 passed - 200 saved leaves 200.
    const float before = ResearchClock::getTimerStudy(kNow + 200);
    ASSERT_TRUE(ResearchClock::settleAssistant(kNow + 200));
    // The saving is stored as the assistant is dismissed. If the level and start were cleared
    // without it, the research would suddenly last 200 seconds longer.
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 200);
    EXPECT_EQ(P::getResearchWorkerSetLevel(), 0);
    EXPECT_EQ(P::getResearchWorkerSetTime(), 0);
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow + 200), before) << "no jump in the remaining time";
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow + 400), 0.0f);
    // With the assistant gone there is nothing left to add, so a repeated call cannot count the
    // saving twice.
    EXPECT_FALSE(ResearchClock::settleAssistant(kNow + 201)) << "settled once";
}

TEST_F(ResearchRulesTest, TwoAssistantsOneAfterTheOtherAddUp)
{
    storeResearch(1, kNow, 3600);
    hire(2, kNow);  // factor 2 for 240 s
    // There is one place for an assistant's level and start, so the first must be settled before
    // the next is hired, or its saving would be overwritten.
    ASSERT_TRUE(ResearchClock::settleAssistant(kNow + 240));
    hire(3, kNow + 1000);  // factor 3 for 300 s
    ASSERT_TRUE(ResearchClock::settleAssistant(kNow + 1300));
    // 240 seconds at factor 2 save 240 * 1, and 300 seconds at factor 3 save 300 * 2. The second
    // settlement adds to the stored value instead of replacing it.
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 240 + 600);
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow + 1300), 3600.0f - 1300 - 840);
}

TEST_F(ResearchRulesTest, ImpossibleStoredResearchesAreMended)
{
    for (int bad : {0, 101, -1}) {
        storeResearch(bad, kNow - 10, 360);
        P::setSaveRecipeNo(3);
        // True tells that the stored research was dropped. The cases below that merely correct the
        // times or leave them alone keep the research.
        EXPECT_TRUE(ResearchClock::repairStoredResearch(kNow)) << bad;
        EXPECT_FALSE(ResearchClock::hasResearch()) << bad;
        EXPECT_EQ(P::getSaveRecipeNo(), 0);
    }

    storeResearch(1, kNow + 5000, 360);
    EXPECT_FALSE(ResearchClock::repairStoredResearch(kNow));
    EXPECT_EQ(P::getStudyRecipeSetTime(), kNow) << "a start in the future becomes now";
    // The end has moved with the start; otherwise 5360 seconds would be left instead of 360.
    EXPECT_FLOAT_EQ(ResearchClock::getTimerStudy(kNow), 360.0f);

    storeResearch(1, kNow - 10, 999999);
    ResearchClock::repairStoredResearch(kNow);
    EXPECT_EQ(P::getStudyRecipeCompTime(), kNow - 10 + 360) << "no research lasts longer than its item takes";

    // 300 seconds are less than the item's 360 and pass as they are: repair cuts a length that is
    // too long but does not stretch a short one.
    storeResearch(1, kNow - 10, 300);
    P::setStudyRecipeSpeedUpTime(20);
    ResearchClock::repairStoredResearch(kNow);
    EXPECT_EQ(P::getStudyRecipeCompTime(), kNow + 290) << "a sound research is left alone";
    EXPECT_EQ(P::getStudyRecipeSpeedUpTime(), 20);

    // A research stored while its item still took the parameters' six minutes keeps its end
    // after the table made the item longer; one beyond the new length is cut to it.
    for (int stored : {360, kLongSeconds, kLongSeconds + 1}) {
        storeResearch(kLongItem, kNow - 10, stored);
        ResearchClock::repairStoredResearch(kNow);
        EXPECT_EQ(P::getStudyRecipeCompTime(), kNow - 10 + std::min(stored, kLongSeconds)) << stored;
    }
}

TEST_F(ResearchRulesTest, TheRunningItemIsParkedWhileAnotherCardIsOpen)
{
    RecipeOrder::chooseForResearch(3);
    EXPECT_EQ(P::getStudyRecipeNo(), 3);
    EXPECT_EQ(P::getSaveRecipeNo(), 0) << "nothing runs, nothing to park";
    RecipeOrder::cancelOrder();
    EXPECT_EQ(P::getStudyRecipeNo(), 0);

    storeResearch(3, kNow, 360);
    RecipeOrder::chooseForResearch(5);
    // The study number holds 5 by now, which was only looked at. Parking it would lose item 3, so
    // a number already parked is not overwritten.
    RecipeOrder::chooseForResearch(6);
    EXPECT_EQ(P::getStudyRecipeNo(), 6);
    EXPECT_EQ(P::getSaveRecipeNo(), 3) << "the running item stays parked";
    RecipeOrder::cancelOrder();
    EXPECT_EQ(P::getStudyRecipeNo(), 3);
    EXPECT_EQ(P::getSaveRecipeNo(), 0);
}

TEST_F(ResearchRulesTest, PurchaseTakesExactlyTheCostAndGivesTheRecipe)
{
    // One coin below the cost of 15.
    Wallet::setCoins(14);
    RecipeOrder::chooseForPurchase(6);
    EXPECT_EQ(RecipeOrder::purchase(), RecipeOrder::Purchase::kCoinsShort);
    EXPECT_EQ(Wallet::coins(), 14);
    EXPECT_FALSE(RecipeOrder::isPossessed(6));

    Wallet::setCoins(20);
    // The shortage has not dropped the choice, so item 6 can be bought without choosing it again;
    // after the purchase the number is cleared.
    EXPECT_EQ(RecipeOrder::purchase(), RecipeOrder::Purchase::kBought);
    EXPECT_EQ(Wallet::coins(), 5);
    EXPECT_TRUE(RecipeOrder::isPossessed(6));
    EXPECT_EQ(P::getBuyRecipeNo(), 0);

    // Nothing on offer, an owned recipe, a researched item or no item: nothing is taken.
    for (int no : {0, 6, 2, 101}) {
        RecipeOrder::chooseForPurchase(no);
        EXPECT_EQ(RecipeOrder::purchase(), RecipeOrder::Purchase::kNothing) << no;
        EXPECT_EQ(Wallet::coins(), 5) << no;
    }
    // Item 2 is to be researched, not bought. The refusal must not hand it over for nothing
    // either.
    EXPECT_FALSE(RecipeOrder::isPossessed(2));
}

}  // namespace
