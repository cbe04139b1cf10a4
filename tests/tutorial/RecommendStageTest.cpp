/*
 * Plays tutorial stage 5, which gives the player the one recipe missing from the first recommended
 * set and leads them to put that set on sale. reachMilestone builds the save so that the tenth
 * owned recipe arms the stage, and it records the set and the money. expectSellingTheFirstSet
 * compares the end against those two records, so it needs reachMilestone to have run. Some tests
 * restart the game or take a recipe away midway, to check that the present is not given twice and
 * that the stage closes rather than waits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "catalogue/RecommendData.h"
#include "common/OverlayTags.h"
#include "kit/AlertLayer.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/tutorial/OpeningFixture.h"
#include "tutorial/TutorialTargets.h"
#include "workplace/PresentRecipeLayerTags.h"
#include "workplace/SaleClock.h"

namespace {

namespace P = PrivateUserDefault;

constexpr int kStage = 5;
// Also the number under which the stage's present is recorded, apart from the step's own progress
// mark.
constexpr int kPresentStep = 7;
constexpr int kMarketResearch = 4;
const char* const kFirstLine = "おめでとう！\n「市場調査」に投資出来るようになったなったねえ";
const char* const kPresentLine = "今回は特別にレシピをプレゼントしよなあそれでオススメセットを組んでみよかあ";
const char* const kNoPresentLine = "オススメセットを組んでみよかあ";
const char* const kSoldLine = "よしよし\nオススメセットの販売ができたねえ";
const char* const kClosing = "これで「市場調査」と「オススメセット」の説明はおわりだよ";

// Counts whole balloons, not parts of them: kPresentLine ends with the words of kNoPresentLine,
// and a substring search would count it for both.
int timesSeen(const std::vector<std::string>& seen, const char* text)
{
    return static_cast<int>(std::count(seen.begin(), seen.end(), std::string(text)));
}

// A game past the opening and the investment stages, one recipe short of ten, owning every
// item of the first recommended set but its last. The tenth recipe, owned through the store's
// setter, arms the stage; the player is on the shop floor and follows the balloons.
class RecommendStageTest : public OpeningFixture {
protected:
    void reachMilestone()
    {
        skipOpening();
        shell()->changeLayer(GameLayer::kTagRecipeLayer);
        driver_->runFrames(2);
        for (int stage = 2; stage <= 4; ++stage) P::setTutorialProgress(stage, 0, 2);
        // What the shop's investment stage opened.
        P::setFunctionStoreInvest(1);
        P::setFunctionStoreInvestItem(1, 1);
        firstSet_ = RecommendData::sharedRecommendData()->getItemNumbersByLevel(1);
        ASSERT_EQ(firstSet_.size(), 5u);
        const int present = firstSet_.back();
        int owned = 0;
        // Gives nine recipes in number order, passing over the held-back one. The comma keeps both
        // actions under the if, so a skipped number does not count towards the nine.
        for (int no = 1; owned < 9; ++no)
            if (no != present) P::setPossessRecipe(1, no, 1), ++owned;
        // Proves that the nine include the other four items of the set; a set item numbered beyond
        // those given would fail here.
        for (int no : firstSet_) ASSERT_EQ(P::getPossessRecipe(1, no), no == present ? 0 : 1);
        ASSERT_EQ(P::getTutorialProgress(kStage, 0), 0) << "armed before its tenth recipe";
        // The held-back item must not become the tenth recipe, or the stage would have nothing to
        // give. With 10 held back the loop gave 1 to 9 and 11 is added; with 12 held back, 10 is
        // added.
        P::setPossessRecipe(1, present == 10 ? 11 : 10, 1);
        ASSERT_EQ(P::getTutorialProgress(kStage, 0), 1) << "the tenth recipe arms the stage";
        // Taken after the saves are set up and before the shop opens, so that money spent or
        // gained during the stage shows as a difference at the end.
        moneyBefore_ = Wallet::money();
        shell()->changeLayer(GameLayer::kTagStoreLayer);
        driver_->runFrames(2);
    }
    bool finished() const { return P::getTutorialProgress(kStage, 0) == 2; }
    bool presentGiven() const { return P::getTutorialPresent(kStage, kPresentStep) == 1; }

    // Ends the stage: market research and stars open, no level bought, the whole first set
    // owned and on sale, nothing left over the screen.
    void expectSellingTheFirstSet(const std::vector<std::string>& seen)
    {
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), kClosing);
        EXPECT_EQ(P::getTutorialStage(), 0);
        EXPECT_EQ(P::getFunctionStoreInvestItem(kMarketResearch), 1);
        EXPECT_EQ(P::getFunctionStar(), 1);
        EXPECT_EQ(P::getLevelStore(kMarketResearch), 1) << "no investment is made in this stage";
        EXPECT_EQ(Wallet::money(), moneyBefore_);
        EXPECT_TRUE(presentGiven());
        // The shop's slots are expected in ascending item order, whatever order the set lists its
        // items in. A copy is sorted because firstSet_ must keep its order: its last entry is the
        // held-back item.
        std::vector<int> sorted = firstSet_;
        std::sort(sorted.begin(), sorted.end());
        // Slots count from 1 and the list from 0, so the lowest item number is looked for in slot
        // 1 and the highest in slot 5.
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(P::getPossessRecipe(1, sorted[k]), 1);
            EXPECT_EQ(P::getStoreWorkOnigiriNo(k + 1), sorted[k]) << "slot " << k + 1;
        }
        EXPECT_TRUE(SaleClock::hasSale());
        EXPECT_GT(SaleClock::getTimerSale(now()), 0) << "the first recommended set is on sale";
        driver_->runFrames(4);
        EXPECT_EQ(balloon(), nullptr);
        EXPECT_FALSE(hasBlocker());
    }

    std::vector<int> firstSet_;
    int moneyBefore_ = 0;
};

TEST_F(RecommendStageTest, PlaysToItsEndByFollowingTheBalloons)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kFirstLine);
    EXPECT_EQ(timesSeen(seen, kPresentLine), 1);
    EXPECT_EQ(timesSeen(seen, kRecipePresent), 1) << "the recipe present was taken once";
    EXPECT_EQ(timesSeen(seen, kSoldLine), 1);
    EXPECT_EQ(P::getTutorialProgress(kStage, 2), 1);
    EXPECT_EQ(P::getTutorialProgress(kStage, 3), 1) << "steps 2 and 3 are marked together";
    expectSellingTheFirstSet(seen);
}

TEST_F(RecommendStageTest, TheRecipePresentsWindowStandsInTheTutorialsOutline)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    // Stops while the window is still open, so that its outline can be measured and the tap made
    // by hand below.
    followUntil([this] { return main()->getChildByTag(OverlayTags::kRecipePresent) != nullptr; });
    engine::Node* present = main()->getChildByTag(OverlayTags::kRecipePresent);
    ASSERT_NE(present, nullptr);
    AlertLayer* outline = balloon();
    ASSERT_NE(outline, nullptr) << "the present comes with the tutorial's outline";
    EXPECT_GT(outline->zOrder(), present->zOrder()) << "drawn over the present";
    ASSERT_NE(outline->getChildByTag(AlertLayer::kTagOutline), nullptr) << "an outline, not a spotlight";
    engine::Node* menu = outline->getChildByTag(AlertLayer::kTagMenu);
    engine::Node* copy = menu ? menu->getChildByTag(AlertLayer::kTagOk) : nullptr;
    ASSERT_NE(copy, nullptr);
    engine::Rect window = present->getChildByTag(PresentRecipeLayerTags::kWindow)->worldBoundingBox();
    // Centre and width are compared in world coordinates, within 1 unit, because the two nodes
    // hang under different parents.
    EXPECT_NEAR(copy->worldBoundingBox().midX(), window.midX(), 1);
    EXPECT_NEAR(copy->worldBoundingBox().midY(), window.midY(), 1);
    EXPECT_NEAR(copy->worldBoundingBox().size.width, window.size.width, 1) << "the outline is the window's";
    // Its tap takes the present: the recipe is owned and the stage goes on.
    const int item = TutorialTargets::recommendPresentItem();
    driver_->touch(window.center());
    driver_->runFrames(2);
    EXPECT_EQ(main()->getChildByTag(OverlayTags::kRecipePresent), nullptr);
    EXPECT_EQ(P::getPossessRecipe(1, item), 1);
    EXPECT_EQ(P::getTutorialProgress(kStage, 7), 1);
}

TEST_F(RecommendStageTest, ARestartAfterThePresentReplaysWithoutASecondOne)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    followUntil([this] { return presentGiven(); });
    ASSERT_EQ(P::getPossessRecipe(1, firstSet_.back()), 1) << "taking the present owns the recipe";
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kFirstLine) << "the stage replays from its first balloon";
    // With the present on record, the replay leaves the offer out and shows the shorter line in
    // its place.
    EXPECT_EQ(timesSeen(seen, kPresentLine), 0);
    EXPECT_EQ(timesSeen(seen, kRecipePresent), 0);
    EXPECT_EQ(timesSeen(seen, kNoPresentLine), 1);
    expectSellingTheFirstSet(seen);
}

TEST_F(RecommendStageTest, ARestartAfterTheSaleStartedOnlyClosesTheStage)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    // Step 10 is marked once the set is on sale, so the replay has only the sold line and what
    // follows it to show.
    followUntil([] { return P::getTutorialProgress(kStage, 10) == 1; });
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kSoldLine);
    EXPECT_EQ(timesSeen(seen, kFirstLine), 0);
    expectSellingTheFirstSet(seen);
}

// A kill after each step in turn: the stage still ends selling the set, and the recipe is
// given at most once.
class RecommendStageKillTest : public RecommendStageTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecommendStageKillTest, StillEndsSellingTheSetWithOnePresent)
{
    const int step = GetParam();
    reachMilestone();
    if (HasFatalFailure()) return;
    std::vector<std::string> seen = followUntil([step] { return P::getTutorialProgress(kStage, step) == 1; });
    restartGame();
    const std::vector<std::string> after = followUntil([this] { return finished(); });
    // Joins the balloons from both sides of the restart, because the limit of one present is for
    // the whole stage and not for each run.
    seen.insert(seen.end(), after.begin(), after.end());
    EXPECT_LE(timesSeen(seen, kRecipePresent), 1) << "the recipe is given at most once";
    if (step < 11) expectSellingTheFirstSet(after);
}

// Runs steps 1 to 10; the end of the range is left out.
INSTANTIATE_TEST_SUITE_P(AfterStep, RecommendStageKillTest, ::testing::Range(1, 11));

TEST_F(RecommendStageTest, AMissingRecipeOfTheSetClosesTheStageInsteadOfWaiting)
{
    reachMilestone();
    if (HasFatalFailure()) return;
    // Waits for the present first, so that the recipe taken away next is the only one the set
    // lacks.
    followUntil([this] { return presentGiven(); });
    // A recipe of the set is lost before its decide button is pointed at.
    P::setPossessRecipe(1, firstSet_.front(), 0);
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_FALSE(SaleClock::hasSale()) << "nothing was sold";
    EXPECT_EQ(P::getFunctionStoreInvestItem(kMarketResearch), 1);
    driver_->runFrames(4);
    EXPECT_FALSE(hasBlocker());
    EXPECT_EQ(balloon(), nullptr);
}

}  // namespace
