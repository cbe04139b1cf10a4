/*
 * Checks how department levels, owned recipes and tutorial progress turn into ranks, coin prices
 * and research times. The fixture writes a catalogue of 100 items and sets the four departments to
 * level 1; the tests then change levels or flags through the save functions and read the results
 * back from the shared data object. Ranks run from 1, every requirement met, to 4. The coin price
 * follows the rank, so the price test moves the levels as well.
 */
#include <gtest/gtest.h>

#include "catalogue/OnigiriData.h"
#include "catalogue/StoreData.h"
#include "common/CommonFunction.h"
#include "save/ResearchStore.h"
#include "save/TutorialStore.h"
#include "tests/support/GameFixture.h"

namespace {

namespace P = PrivateUserDefault;

class CatalogueTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Item hard;
        hard.a = 3;
        hard.b = 2;
        hard.c = 0;
        hard.d = 1;
        Item cost33;
        cost33.cost = 33;
        cost33.a = cost33.b = 2;
        Item long5h = hard;
        long5h.studyMinutes = 300;
        // Items 5, 6 and 7 carry the parameters that the expectations below spell out. The fifth
        // numbers of the two recommended sets, 40 and 50, are the ones the set test asks about.
        writeCatalogue(100, {{5, hard}, {6, cost33}, {7, long5h}}, {{10, 11, 12, 13, 40}, {20, 21, 22, 23, 50}});
        for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, 1);
    }
    OnigiriData& data() { return *OnigiriData::sharedOnigiriData(); }
};

TEST_F(CatalogueTest, RanksFollowTheMetDepartments)
{
    EXPECT_EQ(data().getRecipePer(2), 1) << "all parameters 1 at level 1";
    EXPECT_EQ(data().getRecipePer(5), 3) << "C=0 and D=1 met, A and B not";
    P::setLevelStudy(2, 2);
    EXPECT_EQ(data().getRecipePer(5), 2);
    P::setLevelStudy(1, 3);
    EXPECT_EQ(data().getRecipePer(5), 1) << "the rank changes as soon as a level rises";
}

TEST_F(CatalogueTest, NoDepartmentMetIsStillRankFour)
{
    for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, 0);
    EXPECT_EQ(data().getRecipePer(2), 4);
}

TEST_F(CatalogueTest, CrowningItemNeedsNinetyNineRecipes)
{
    // 98 owned recipes are one short; the 99th takes item 100 from rank 4 straight to rank 1.
    for (int no = 1; no <= 98; ++no) P::setPossessRecipe(1, no, 1);
    EXPECT_EQ(data().getRecipePer(100), 4);
    P::setPossessRecipe(1, 99, 1);
    EXPECT_EQ(data().getRecipePer(100), 1);
}

TEST_F(CatalogueTest, FifthItemsOfTheFirstTwoRecommendedSets)
{
    // Levels of 10 rule the departments out as the reason for rank 4 here.
    for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, 10);
    EXPECT_EQ(data().getRecipePer(40), 4) << "the stage-5 present is never researchable";
    EXPECT_EQ(data().getRecipePer(50), 4);
    P::setTutorialProgress(6, 0, 1);
    EXPECT_EQ(data().getRecipePer(50), 1);
}

TEST_F(CatalogueTest, CoinPricesByRank)
{
    struct Case {
        int levels;
        int item;
        int coins;
    };
    // Item 6 costs 33 and needs A=B=2: levels 1 meet C and D only (rank 3).
    const Case cases[] = {{1, 2, 0}, {1, 6, 24}, {2, 6, 0}, {1, 40, 10}};
    for (const auto& c : cases) {
        for (int k = 1; k <= 4; ++k) P::setLevelStudy(k, c.levels);
        EXPECT_EQ(CommonFunction::getUseCoinNumber(c.item), c.coins) << "item " << c.item;
    }
    P::setLevelStudy(1, 2);  // three met: rank 2 → ceil(33 × 0.3) = 10
    P::setLevelStudy(2, 1);
    EXPECT_EQ(CommonFunction::getUseCoinNumber(6), 10);
}

TEST_F(CatalogueTest, ResearchLengthFromTheParametersUnlessTheTableGivesOne)
{
    // The length is the four parameters plus 2, times 60. Item 2 has all ones, so 6 × 60 = 360;
    // item 5 gives 8 × 60 = 480. Item 7 shares item 5's parameters, yet its own 300 minutes win
    // and give 18000.
    EXPECT_EQ(CommonFunction::getStudyRecipeTime(2), 360);
    EXPECT_EQ(CommonFunction::getStudyRecipeTime(5), (3 + 2 + 0 + 1 + 2) * 60);
    EXPECT_EQ(CommonFunction::getStudyRecipeTime(7), 300 * 60) << "STUDYMINUTES holds over the same parameters";
    EXPECT_EQ(data().getOnigiriStudyMinutes(5), 0);
}

TEST_F(CatalogueTest, NumbersOutsideTheCatalogueGiveNoValue)
{
    EXPECT_EQ(data().getOnigiriDataCount(), 100);
    EXPECT_TRUE(data().getOnigiriName(0).isNull());
    EXPECT_TRUE(data().getOnigiriName(101).isNull());
    EXPECT_EQ(data().getOnigiriPrice(-5).asInt(), 0);
    EXPECT_EQ(data().getOnigiriParameter(1, 5), 0);
    EXPECT_EQ(StoreData::sharedStoreData()->getShelfCountByStoreLevel(3), 0.0f);
}

TEST_F(CatalogueTest, OwnedCountIgnoresFlagsOtherThanOne)
{
    P::setPossessRecipe(1, 3, 1);
    P::setPossessRecipe(1, 4, 2);
    P::setPossessRecipe(1, 101, 1);  // beyond the catalogue
    EXPECT_EQ(CommonFunction::getPossessRecipeCount(), 1);
}

}  // namespace
