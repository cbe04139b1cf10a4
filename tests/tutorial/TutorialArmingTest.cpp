/*
 * Checks which changes in the save arm a tutorial stage, that is, turn its step 0 from 0 to 1.
 * Once the rules are installed, a plain setter call for a shop level or an owned recipe is enough,
 * while a started sale is reported by calling afterSaleStarted() with its count. Each test writes
 * values just below a threshold, then the one that reaches it, and reads step 0 after both.
 */
#include <gtest/gtest.h>

#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "tests/support/GameFixture.h"
#include "tutorial/TutorialArming.h"

namespace {

namespace P = PrivateUserDefault;

// The arming rules as the game installs them at start-up: through the save store's setters.
class TutorialArmingTest : public GameFixture {
protected:
    void SetUp() override
    {
        // The rules go in after the base fixture is ready and come out before it is torn down, so
        // they never act on a store that is not set up.
        GameFixture::SetUp();
        TutorialArming::install();
    }
    void TearDown() override
    {
        TutorialArming::uninstall();
        GameFixture::TearDown();
    }
};

TEST_F(TutorialArmingTest, ShopLevelsArmTheirTutorialStagesOnce)
{
    writeCatalogue(10, {}, {{1, 2, 3, 4, 5}});
    // Level 50 on another item shows that the item decides and not the number alone; item 4 at
    // level 1 is one short of its threshold.
    P::setLevelStore(2, 50);
    P::setLevelStore(4, 1);
    for (int stage : {6, 7, 10}) EXPECT_EQ(P::getTutorialProgress(stage, 0), 0) << stage;
    P::setLevelStore(1, 3);
    EXPECT_EQ(P::getTutorialProgress(7, 0), 1);
    EXPECT_EQ(P::getTutorialProgress(10, 0), 0);
    P::setTutorialProgress(7, 0, 2);  // a stage already under way keeps its flag
    P::setLevelStore(1, 10);
    EXPECT_EQ(P::getTutorialProgress(10, 0), 1);
    EXPECT_EQ(P::getTutorialProgress(7, 0), 2);
    P::setLevelStore(4, 2);
    EXPECT_EQ(P::getTutorialProgress(6, 0), 1);
    P::setLevelStudy(1, 10);
    EXPECT_EQ(P::getLevelStudy(1), 10);
}

TEST_F(TutorialArmingTest, OwnedRecipeCountsArmStagesThreeFourAndEleven)
{
    writeCatalogue(100, {}, {{90, 91, 92, 93, 94}});
    auto own = [](int upTo) {
        // Starts from 1 on each call, so recipes already owned are written again; the count must
        // follow the distinct recipes, not the writes.
        for (int no = 1; no <= upTo; ++no) P::setPossessRecipe(1, no, 1);
    };
    own(3);
    EXPECT_EQ(P::getTutorialProgress(3, 0), 0);
    own(4);
    EXPECT_EQ(P::getTutorialProgress(3, 0), 1);
    EXPECT_EQ(P::getTutorialProgress(4, 0), 0);
    own(7);
    EXPECT_EQ(P::getTutorialProgress(4, 0), 1);
    own(99);
    EXPECT_EQ(P::getTutorialProgress(11, 0), 0);
    own(100);
    EXPECT_EQ(P::getTutorialProgress(11, 0), 1);
}

TEST_F(TutorialArmingTest, StageFiveNeedsAllButTheLastItemOfTheFirstRecommendedSet)
{
    // Items 11 to 14 are needed and 20 is not. Recipes 1 to 10 lie outside the set, so owning ten
    // of them gets no closer to it.
    writeCatalogue(30, {}, {{11, 12, 13, 14, 20}});
    for (int no = 1; no <= 10; ++no) P::setPossessRecipe(1, no, 1);
    EXPECT_EQ(P::getTutorialProgress(5, 0), 0) << "ten owned, but not the set's items";
    P::setPossessRecipe(1, 11, 1);
    P::setPossessRecipe(1, 12, 1);
    P::setPossessRecipe(1, 13, 1);
    EXPECT_EQ(P::getTutorialProgress(5, 0), 0);
    P::setPossessRecipe(1, 14, 1);
    EXPECT_EQ(P::getTutorialProgress(5, 0), 1) << "the fifth item (20) is not needed";
    EXPECT_EQ(P::getPossessRecipe(1, 20), 0);
}

TEST_F(TutorialArmingTest, TheThirdSaleArmsTheCoinsStageOnce)
{
    TutorialArming::afterSaleStarted(2);
    EXPECT_EQ(P::getTutorialProgress(2, 0), 0);
    TutorialArming::afterSaleStarted(3);
    EXPECT_EQ(P::getTutorialProgress(2, 0), 1);
    P::setTutorialProgress(2, 0, 2);
    TutorialArming::afterSaleStarted(4);
    EXPECT_EQ(P::getTutorialProgress(2, 0), 2) << "a finished stage is never armed again";
}

}  // namespace
