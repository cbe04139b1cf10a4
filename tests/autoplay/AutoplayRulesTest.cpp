#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "autoplay/Forecast.h"
#include "autoplay/GameBook.h"
#include "autoplay/SetChooser.h"
#include "autoplay/SpendTasks.h"
#include "autoplay/SpendingRules.h"
#include "autoplay/Strategy.h"
#include "autoplay/VisitClock.h"

namespace {

constexpr double kStart = 1767600000;
constexpr double kFourHours = 4 * 3600;

// The policy's rules on the shipped tables and a save written by the test.
class AutoplayRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(book.load(YUGEMI_RESOURCE_DIR, error)) << error;
        set("Yugemi_LevelStore_1", 1);
        set("Yugemi_LevelStore_2", 1);
        own(1);
    }

    void set(const std::string& key, long long value) { lines[key] = std::to_string(value); }
    void own(int n)
    {
        char key[40];
        std::snprintf(key, sizeof key, "Yugemi_PossessRecipe_1_%03d", n);
        set(key, 1);
    }
    StoreLines store() const
    {
        std::vector<std::string> out;
        for (const auto& [k, v] : lines) out.push_back(k + "=" + v);
        return StoreLines::parse(out);
    }
    // The dearest of the pieces 1..n.
    int dearest(int n) const
    {
        int best = 1;
        for (int i = 1; i <= n; ++i)
            if (book.item(i).price > book.item(best).price) best = i;
        return best;
    }

    GameBook book;
    std::map<std::string, std::string> lines;
    VisitClock visits{kStart, 6, 60};
};

TEST_F(AutoplayRulesTest, ASaleLastsItsShelfTimesTheSecondsASetTakesTimesItsFactors)
{
    const int count1 = book.shelfCount(1), seconds1 = book.secondsPerSet(1);
    EXPECT_EQ(Forecast::saleLength(book, store(), 3), count1 * seconds1) << "level 1: the table's seconds a set";
    EXPECT_EQ(Forecast::saleLength(book, store(), 5), count1 * seconds1) << "stars count only once they show";
    set("Yugemi_FunctionStar", 1);
    EXPECT_EQ(Forecast::saleLength(book, store(), 5),
              static_cast<long long>(static_cast<float>(count1 * seconds1) * 0.2f));
    EXPECT_EQ(Forecast::saleLength(book, store(), 1), count1 * seconds1 * 2);
    set("Yugemi_LevelStore_1", 7);
    set("Yugemi_LevelStore_2", 3);
    EXPECT_EQ(Forecast::saleLength(book, store(), 3),
              static_cast<long long>(static_cast<float>(book.shelfCount(7) * book.secondsPerSet(7)) *
                                     static_cast<float>(book.promotionFactor(3))))
        << "times the promotion's factor";
}

TEST_F(AutoplayRulesTest, AWorkerMakesTheProcessRunFasterWhileBothRun)
{
    // Factor 2 from before the start to after the end: half the time is saved.
    EXPECT_EQ(Forecast::workerSaving(0, 10000, 2, 100, 700), 300);
    // Leaves 200 s after the start: 200 s saved.
    EXPECT_EQ(Forecast::workerSaving(0, 300, 2, 100, 700), 200);
    // Done before the process starts: nothing.
    EXPECT_EQ(Forecast::workerSaving(0, 50, 2, 100, 700), 0);
}

TEST_F(AutoplayRulesTest, ThePlayerIsThereAtOnceWithinItsPatienceElseAtTheNextVisit)
{
    EXPECT_EQ(visits.seenAt(kStart, kStart + 60), kStart + 60);
    EXPECT_EQ(visits.seenAt(kStart, kStart + 61), kStart + kFourHours);
    EXPECT_EQ(visits.seenAt(kStart, kStart + kFourHours), kStart + kFourHours);
    EXPECT_EQ(visits.seenAt(kStart, kStart + kFourHours + 1), kStart + 2 * kFourHours);
    EXPECT_EQ(visits.visitFrom(kStart + 1), 1);
}

// Irregular visits keep their order and stay within two fifths of a gap of the even ones, the
// same for the same seed; a stretch away has no visit, and what ends in it is seen after it.
TEST_F(AutoplayRulesTest, IrregularVisitsAndATimeAwayMoveWhenThePlayerComesBack)
{
    const VisitClock irregular(kStart, 6, 60, VisitPattern{true, 7, 0, 0});
    const VisitClock again(kStart, 6, 60, VisitPattern{true, 7, 0, 0});
    bool moved = false;
    for (long long k = 1; k < 200; ++k) {
        const double even = kStart + static_cast<double>(k) * kFourHours;
        EXPECT_LE(std::abs(irregular.visitTime(k) - even), VisitClock::kJitter * kFourHours) << k;
        EXPECT_GT(irregular.visitTime(k), irregular.visitTime(k - 1)) << k;
        EXPECT_EQ(irregular.visitTime(k), again.visitTime(k));
        EXPECT_EQ(irregular.visitFrom(irregular.visitTime(k)), k);
        moved = moved || irregular.visitTime(k) != even;
    }
    EXPECT_TRUE(moved);

    const VisitClock away(kStart, 6, 60, VisitPattern{false, 1, 2, 7});
    const double back = kStart + 9 * 86400;
    EXPECT_EQ(away.visitTime(away.visitFrom(kStart + 2 * 86400)), back) << "the first visit after the week away";
    EXPECT_EQ(away.seenAt(kStart + 2 * 86400 - 10, kStart + 2 * 86400 + 3600), back);
    EXPECT_EQ(away.visitFrom(kStart + 86400), 6) << "visits before it are as ever";
}

TEST_F(AutoplayRulesTest, WithoutStarsTheDearestSetWinsAndTheSetsSoldTodayArePassedOver)
{
    for (int n = 2; n <= 12; ++n) own(n);
    SetChooser chooser(book, visits);
    const int top = dearest(12);
    auto choice = chooser.choose(store(), kStart, {}, true);
    ASSERT_TRUE(choice);
    EXPECT_FALSE(choice->rateFirst) << "stars do not show yet: nothing to read";
    EXPECT_EQ(choice->items, std::vector<int>(5, top)) << "a check-in collects one sale a visit: the dearest";

    // Until three kinds are sold in a day, the two daily objectives for them lead.
    set("Yugemi_DailySalesKinds", 1);
    lines["Yugemi_DailySalesSet_0"] = SetChooser::key(choice->items);
    auto second = chooser.choose(store(), kStart, {}, true);
    ASSERT_TRUE(second);
    EXPECT_NE(SetChooser::key(second->items), SetChooser::key(choice->items));
    set("Yugemi_DailySalesKinds", 3);
    EXPECT_EQ(chooser.choose(store(), kStart, {}, true)->items, choice->items);
}

TEST_F(AutoplayRulesTest, StarsAreReadFirstWhenTheyCouldChangeTheChoice)
{
    for (int n = 2; n <= 8; ++n) own(n);
    set("Yugemi_FunctionStar", 1);
    SetChooser chooser(book, visits);
    // At level 1 a five-star sale ends within the patience: the stars decide, so a set is tried.
    auto first = chooser.choose(store(), kStart, {}, true);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->rateFirst);
    // Once its stars are known it is chosen on them; without leave to try, no set is tried.
    SetChooser::Ratings ratings{{SetChooser::key(first->items), 5}};
    auto known = chooser.choose(store(), kStart, ratings, false);
    ASSERT_TRUE(known);
    EXPECT_FALSE(known->rateFirst);
    EXPECT_EQ(known->items, first->items);
    // At level 5 a sale outlasts the patience and ends before the next visit with any stars:
    // they change nothing.
    set("Yugemi_LevelStore_1", 5);
    EXPECT_FALSE(chooser.choose(store(), kStart, {}, true)->rateFirst);

    // A player who ignores stars reads none and sells the dearest set, whatever is known.
    set("Yugemi_LevelStore_1", 1);
    SetChooser ignoring(book, visits, PlayStyle{true, false, false});
    auto dearestSet = ignoring.choose(store(), kStart, ratings, true);
    ASSERT_TRUE(dearestSet);
    EXPECT_FALSE(dearestSet->rateFirst);
    EXPECT_EQ(dearestSet->items, std::vector<int>(5, dearest(8)));
}

TEST_F(AutoplayRulesTest, AWorkerIsHiredWhenItBringsTheEndToAnEarlierVisitUnlessThePlayerLeavesWorkersOut)
{
    const double left = kFourHours + 10 * 60;  // collected two visits on, unless someone helps
    set("Yugemi_GaugeMoney", 1000000);
    set("Yugemi_FunctionStoreEmployee", 1);
    set("Yugemi_LevelStore_3", 10);
    set("Yugemi_StoreOnigiriNo_1", 1);
    set("Yugemi_StoreOnigiriSetTime", static_cast<long long>(kStart));
    set("Yugemi_StoreOnigiriCompTime", static_cast<long long>(kStart + left));
    set("Yugemi_StoreOnigiriCount", 10);
    set("Yugemi_StoreOnigiriPrice", 100000);
    set("Yugemi_FunctionStudyResearchWorker", 1);
    set("Yugemi_StudyRecipeSetTime", static_cast<long long>(kStart));
    set("Yugemi_StudyRecipeCompTime", static_cast<long long>(kStart + left));

    auto hire = SpendingRules(book, visits).hire(store(), kStart);
    ASSERT_TRUE(hire);
    EXPECT_FALSE(hire->lab) << "the shop's staff first";
    EXPECT_FALSE(SpendingRules(book, visits, PlayStyle{false, true, true}).hire(store(), kStart));
    auto assistant = SpendingRules(book, visits, PlayStyle{false, true, false}).hire(store(), kStart);
    ASSERT_TRUE(assistant);
    EXPECT_TRUE(assistant->lab);
    auto staff = SpendingRules(book, visits, PlayStyle{false, false, true}).hire(store(), kStart);
    ASSERT_TRUE(staff);
    EXPECT_FALSE(staff->lab);
}

// The last worker hired may have been of the same level: only a new start of work in the save
// is a hire.
TEST_F(AutoplayRulesTest, AHireIsDoneOnlyWhenTheSaveShowsANewStartOfWork)
{
    set("Yugemi_ManageEmployeeSetLevel", 1);
    set("Yugemi_ManageEmployeeSetTime", static_cast<long long>(kStart));
    auto look = [this] {
        return Screen(ScreenTree::parse({"- HelloWorld visible=1 x=160 y=240 w=320 h=480 \"\""}), {}, store(),
                      kStart + kFourHours);
    };
    HireTask task(false, 1);
    EXPECT_FALSE(task.next(look()).ends()) << "the employee of level 1 hired before is no new hire";
    set("Yugemi_ManageEmployeeSetTime", static_cast<long long>(kStart + kFourHours));
    EXPECT_EQ(task.next(look()).kind, Move::Kind::Done);
}

TEST_F(AutoplayRulesTest, TheLabComesFirstThenAnExpansionThatPaysThenMoneyToSpare)
{
    SpendingRules rules(book, visits);
    Memory memory;
    set("Yugemi_FunctionStoreInvest", 1);
    set("Yugemi_FunctionStoreInvest_1", 1);
    set("Yugemi_FunctionStudyInvest", 1);
    for (int d = 1; d <= 4; ++d) set("Yugemi_LevelStudy_" + std::to_string(d), 2);
    set("Yugemi_LevelStudy_3", 1);
    for (int n = 2; n <= 30; ++n) own(n);
    // The order list showed no certain recipe: the lowest lab department, and nothing else
    // while the money is short of it.
    memory.scan = {true, {{40, 2}}, ResearchTask::scanSignature(store())};
    const long long labPrice = book.labPrice(2);
    set("Yugemi_GaugeMoney", labPrice);
    auto lab = rules.invest(store(), kStart, memory);
    ASSERT_TRUE(lab);
    EXPECT_TRUE(lab->lab);
    EXPECT_EQ(lab->department, 3);
    set("Yugemi_GaugeMoney", labPrice - 1);
    EXPECT_FALSE(rules.invest(store(), kStart, memory)) << "saving for the lab";

    // A certain recipe in the list: the expansion, when it pays back within two days.
    memory.scan.ranks = {{40, 1}};
    set("Yugemi_GaugeMoney", 1000000);
    auto expansion = rules.invest(store(), kStart, memory);
    ASSERT_TRUE(expansion);
    EXPECT_FALSE(expansion->lab);
    EXPECT_EQ(expansion->department, 1);

    // At the top of the expansion: the cheapest level left, once the reserve is kept.
    set("Yugemi_LevelStore_1", 10);
    auto spare = rules.invest(store(), kStart, memory);
    ASSERT_TRUE(spare);
    EXPECT_TRUE(spare->lab);
    EXPECT_EQ(spare->department, 3) << "the lab's level 2 is the cheapest left";
    set("Yugemi_GaugeMoney", book.labPrice(2) + book.labPrice(2) - 1);
    EXPECT_FALSE(rules.invest(store(), kStart, memory)) << "the next lab level is kept in reserve";
}

TEST_F(AutoplayRulesTest, AResearchTakesTheBestOddsAndCoinsOnlyOnceTheCoinRecipesAreOwned)
{
    Memory memory;
    Strategy strategy(book, visits, memory);
    Memory::Scan scan{true, {{20, 3}, {30, 2}, {31, 2}, {40, 4}}, ""};
    auto order = strategy.chooseResearch(scan, store());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->item, 30) << "the best odds, the first in the list among equals";
    EXPECT_FALSE(order->withCoins);

    for (int n = 1; n <= book.itemCount(); ++n)
        if (book.item(n).lockType == 2) own(n);
    set("Yugemi_FunctionTimeSavings", 1);
    set("Yugemi_GaugeCoin", strategy.certainPrice(30, 2));
    order = strategy.chooseResearch(scan, store());
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->withCoins);
    EXPECT_EQ(strategy.certainPrice(30, 2), static_cast<int>(std::ceil(book.item(30).cost * 0.3)));

    // Only pieces that can never succeed are left, and their dialog offers no coins.
    memory.noCoinOffer = {40};
    EXPECT_FALSE(strategy.chooseResearch({true, {{40, 4}}, ""}, store()));
}

}  // namespace
