/*
 * Plays tutorial stage 6 as a player would, by following its balloons until its state reads 2, and
 * checks that it ends with research on an item of the recommended sets under way, or with none
 * when nothing is left to order. Each test calls reachMilestone first, which arms the stage, then
 * opens the lab or the shop and hands over to followUntil. What the stage did is read back from
 * the saved progress and research keys. Some tests restart the game partway and require the same
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameLayer.h"
#include "catalogue/RecommendData.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "tests/tutorial/OpeningFixture.h"
#include "tutorial/TutorialTargets.h"

namespace {

namespace P = PrivateUserDefault;

// Step 0 of a stage holds its state: 0 before it is armed, 1 once armed, 2 when it is over. Higher
// step numbers are marked 1 as they are done.
constexpr int kStage = 6;
const char* const kClosing = "これでオススメセットからのレシピ依頼の説明は終わりだ！";

// A game past the opening whose market research reaches level 2 through the level setter,
// which arms the stage; then the balloons are followed.
class RecommendOrderStageTest : public OpeningFixture {
protected:
    void reachMilestone()
    {
        skipOpening();
        // The stages before it are over; the recipe-book tab is open meanwhile.
        for (int stage = 2; stage <= 5; ++stage) P::setTutorialProgress(stage, 0, 2);
        // What the recommended-set stage unlocked: market research and the stars.
        P::setFunctionStoreInvestItem(4, 1);
        P::setFunctionStar(1);
        shell()->changeLayer(GameLayer::kTagRecipeLayer);
        driver_->runFrames(2);
        ASSERT_EQ(P::getTutorialProgress(kStage, 0), 0);
        // The state reads 0 just before this call and 1 just after it, with no frame run in
        // between, so the setter itself arms the stage.
        P::setLevelStore(4, 2);
        ASSERT_EQ(P::getTutorialProgress(kStage, 0), 1) << "market research at level 2 arms the stage";
    }
    bool finished() const { return P::getTutorialProgress(kStage, 0) == 2; }
};

TEST_F(RecommendOrderStageTest, FromTheLabItOrdersTheFirstCertainItemOfTheSets)
{
    reachMilestone();
    // A failed ASSERT inside reachMilestone leaves only that helper, so the test has to stop
    // itself here or it would play on from a half-built state.
    if (HasFatalFailure()) return;
    // Asked before the balloons are followed, so it names the item on offer then and not what is
    // left after the order.
    const int expected = TutorialTargets::recommendOrderItem();
    ASSERT_GT(expected, 0) << "the sets hold an item of certain success";
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    driver_->runFrames(2);
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "「オススメセット」からゆげみレシピを依頼することが出来るでな");
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_EQ(P::getStudyRecipeNo(), expected) << "the research of that item runs";
    EXPECT_GT(P::getStudyRecipeSetTime(), 0);
    driver_->runFrames(4);
    EXPECT_FALSE(hasBlocker());
}

TEST_F(RecommendOrderStageTest, FromTheShopsInvestmentScreenItLeadsToTheLab)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    P::setFunctionStoreInvest(1);
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(2);
    auto* tab = dynamic_cast<StoreLayer*>(shell()->getChildByTag(GameLayer::kTagStoreLayer));
    ASSERT_NE(tab, nullptr);
    tab->getStoreMainLayer()->touchedExtension(nullptr);
    driver_->runFrames(2);
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "「オススメセット」から\nゆげみレシピを依頼することが出来きるでな");
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_GT(P::getStudyRecipeSetTime(), 0) << "an item of the sets is being researched";
}

TEST_F(RecommendOrderStageTest, ARestartBeforeTheOrderReplaysItFromTheInvestmentScreen)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    const int expected = TutorialTargets::recommendOrderItem();
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    driver_->runFrames(2);
    // Stops once step 4 is marked. After the restart the stage opens with the investment screen's
    // balloon, although it was begun in the lab.
    followUntil([] { return P::getTutorialProgress(kStage, 4) == 1; });
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "「オススメセット」から\nゆげみレシピを依頼することが出来きるでな");
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_EQ(P::getStudyRecipeNo(), expected);
}

// With every set item owned there is no order to place, so the stage has to reach its closing line
// without starting research; a set time of 0 means none runs.
TEST_F(RecommendOrderStageTest, WithNothingToOrderTheStageClosesInsteadOfWaiting)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    // Every item of the unlocked sets is owned already.
    for (int level = 1; level <= 2; ++level)
        for (int no : RecommendData::sharedRecommendData()->getItemNumbersByLevel(level)) P::setPossessRecipe(1, no, 1);
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    driver_->runFrames(2);
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_EQ(P::getStudyRecipeSetTime(), 0) << "nothing was ordered";
    driver_->runFrames(4);
    EXPECT_FALSE(hasBlocker());
    EXPECT_EQ(balloon(), nullptr);
}

// A kill after each step in turn, from the lab: the stage still ends with one research of its
// item ordered.
class RecommendOrderStageKillTest : public RecommendOrderStageTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecommendOrderStageKillTest, StillEndsWithItsItemOrdered)
{
    const int step = GetParam();
    reachMilestone();
    if (HasFatalFailure()) return;
    const int expected = TutorialTargets::recommendOrderItem();
    shell()->changeLayer(GameLayer::kTagStudyLayer);
    driver_->runFrames(2);
    followUntil([step] { return P::getTutorialProgress(kStage, step) == 1; });
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    // After step 7 the stage may need no further balloon, so an empty list is accepted there; for
    // steps 1 to 6 the closing line still has to be read after the restart.
    if (step < 7) {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), kClosing);
    }
    EXPECT_EQ(P::getStudyRecipeNo(), expected);
    EXPECT_GT(P::getStudyRecipeSetTime(), 0);
    driver_->runFrames(4);
    EXPECT_FALSE(hasBlocker());
}

// Range leaves out its end, so the steps are 1 to 7.
INSTANTIATE_TEST_SUITE_P(AfterStep, RecommendOrderStageKillTest, ::testing::Range(1, 8));

}  // namespace
