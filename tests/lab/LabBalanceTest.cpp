// The lab's goals that the shipped tables decide without playing, worked out with the game's
// own rules (research lengths and the assistant's saving): the figures behind the balance
// comments of ONIGIRI.plist and LABO.plist. What only play shows, the autoplayer's comparison
// in docs/balance.md draws (scripts/balance.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "catalogue/OnigiriData.h"
#include "common/CommonFunction.h"
#include "engine/runtime/Director.h"
#include "tests/support/ShippedTables.h"
#include "workplace/ResearchClock.h"

using engine::Value;

namespace {

// The gaps between visits of a player who checks in twice, six and 24 times a day.
constexpr int64_t kTwiceADayGap = 12 * 3600;
constexpr int64_t kCasualGap = 4 * 3600;
constexpr int64_t kKeenGap = 3600;
constexpr int kCasualVisitsADay = 6, kKeenVisitsADay = 24;
constexpr int kCrowningItem = 100;
constexpr int kTutorialResearch = 2;  // the opening's research
constexpr int kMoneyWage = 1, kResearched = 1;
// A long research's helper costs at most this share of what a top sale takes.
constexpr double kWageShareOfTopSale = 0.5;

const Value& table(const std::string& file, const std::string& top)
{
    return shippedTable(file)[top];
}

struct Assistant {
    int level;
    double wage;
    float speed;
    int64_t seconds;
};

class LabBalanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::instance().files().setRoots({std::string(YUGEMI_SOURCE_DIR) + "/resources"});
        ASSERT_NE(OnigiriData::create(), nullptr);
        const Value& rows = table("LABO.plist", "LABO")["ASSISTANT"];
        for (int k = 1; k <= static_cast<int>(rows.size()); ++k) {
            const Value& row = rows[std::to_string(k)];
            if (row["LOCKTYPE"].asInt() == kMoneyWage)
                moneyAssistants_.push_back({k, row["PRICE"].asDouble(), row["SPEED"].asFloat(),
                                            static_cast<int64_t>(row["MINITES"].asInt()) * 60});
        }
    }
    void TearDown() override { OnigiriData::destroy(); }

    static bool researched(int n)
    {
        return n != kCrowningItem && OnigiriData::sharedOnigiriData()->getOnigiriLocktype(n).asInt() == kResearched;
    }
    // The seconds a research lasts with `a` hired as it starts, by the lab's own saving rule.
    static int64_t lengthWith(int64_t length, const Assistant& a)
    {
        return length - ResearchClock::assistantSaving(0, a.seconds, a.speed, 0, length);
    }
    static int64_t visitsFor(int64_t length, int64_t gap) { return (length + gap - 1) / gap; }

    static double topSaleTakings()
    {
        const Value& shelf = table("STORE.plist", "STORE")["SHELF"]["10"];
        double set = 0;
        for (const Value& item : table("RECOMMEND.plist", "RECOMMEND")["10"]["SET"].asArray())
            set += OnigiriData::sharedOnigiriData()->getOnigiriPrice(item.asInt()).asDouble();
        return shelf["COUNT"].asDouble() * set;
    }

    std::vector<Assistant> moneyAssistants_;
};

// The tutorial's researches, and every recipe the first lab levels open, end within a keen
// player's hour: no stage waits on the lab.
TEST_F(LabBalanceTest, TheTutorialsResearchesAndTheFirstRecipesAreShort)
{
    // The recommended-set tutorial orders the fifth item of the second set.
    const int stageSixResearch = table("RECOMMEND.plist", "RECOMMEND")["2"]["SET"].at(4).asInt();
    for (int n = 1; n <= OnigiriData::sharedOnigiriData()->getOnigiriDataCount(); ++n) {
        bool opening = true;
        for (int k = 1; k <= 4; ++k)
            opening = opening && OnigiriData::sharedOnigiriData()->getOnigiriParameter(n, k) <= 2;
        if (n == kTutorialResearch || n == stageSixResearch || (opening && researched(n))) {
            EXPECT_LE(CommonFunction::getStudyRecipeTime(n), kKeenGap) << "item " << n;
        }
    }
}

// The last researches outlast the gap between six visits a day, never the gap between two,
// and a money assistant hired with each brings it within the gap for a share of a top sale:
// without assistants each of them takes a second visit, and there are enough of them to cost
// a six-a-day player more than a day.
TEST_F(LabBalanceTest, AssistantsTakeTheLateResearchesWithinACasualVisit)
{
    const double wageLimit = kWageShareOfTopSale * topSaleTakings();
    int beyondTheGap = 0;
    for (int n = 1; n <= OnigiriData::sharedOnigiriData()->getOnigiriDataCount(); ++n) {
        const int64_t length = CommonFunction::getStudyRecipeTime(n);
        if (!researched(n) || length <= kCasualGap) continue;
        ++beyondTheGap;
        EXPECT_LE(length, kTwiceADayGap) << "item " << n << " holds back a player of two visits a day";
        const Assistant* cheapest = nullptr;
        for (const Assistant& a : moneyAssistants_)
            if (lengthWith(length, a) <= kCasualGap && (!cheapest || a.wage < cheapest->wage)) cheapest = &a;
        ASSERT_NE(cheapest, nullptr) << "no money assistant brings item " << n << " (" << length
                                     << " s) within four hours";
        EXPECT_LE(cheapest->wage, wageLimit) << "item " << n << ": assistant " << cheapest->level;
    }
    EXPECT_GT(beyondTheGap, kCasualVisitsADay);
}

// For the keen player the late researches last several visits; the strongest money
// assistant, hired once at each start, saves more than a day of 24 visits over the catalogue.
TEST_F(LabBalanceTest, AssistantsSaveAKeenPlayerMoreThanADay)
{
    int64_t visitsSaved = 0;
    for (int n = 1; n <= OnigiriData::sharedOnigiriData()->getOnigiriDataCount(); ++n) {
        if (!researched(n)) continue;
        const int64_t length = CommonFunction::getStudyRecipeTime(n);
        int64_t best = visitsFor(length, kKeenGap);
        for (const Assistant& a : moneyAssistants_) best = std::min(best, visitsFor(lengthWith(length, a), kKeenGap));
        visitsSaved += visitsFor(length, kKeenGap) - best;
    }
    EXPECT_GT(visitsSaved, kKeenVisitsADay);
}

}  // namespace
