/*
 * Plays the coins stage of the tutorial on the running game and checks the balloons' words, the
 * coin balance, the recipe owned and the saved progress. Each test calls prepare and then
 * confirmThirdSale, in that order: the first sets the sales count and notes the coin balance that
 * later checks compare with, the second makes the sale that arms the stage. After that the
 * balloons are followed until a saved value or a window shows that the wanted point is reached.
 * Some tests restart the game on the way, so what they check afterwards must have come from saved
 * progress.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/scene/TableView.h"
#include "lab/RecipeLayer.h"
#include "lab/StudyLayer.h"
#include "lab/StudyMainLayer.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "tests/tutorial/OpeningFixture.h"
#include "workplace/SaleClock.h"
#include "workplace/StoreListCell.h"

namespace {

namespace P = PrivateUserDefault;

// The stage's number in the saved progress. Step 0 holds the state of the whole stage: 0 before
// its milestone, 1 once armed, 2 when finished. Steps 1 to 8 each turn to 1 when done.
constexpr int kCoins = 2;
// The catalogue's first coin-only item, and its price in coins.
constexpr int kCoinItem = 8;
// Also the size of the present: the balance goes up by 5 with it and down by 5 with the purchase,
// so a full stage leaves the balance where it began.
constexpr int kCoinItemCost = 5;
// Balloon texts are compared whole, line break included, so a changed wording in the game must be
// changed here too.
const char* const kFirstLine = "こんにちわあ\nがんばってゆげみを売ってるねえ";
const char* const kClosing = "これで「目標」と「ゆげみコイン」について説明は終わりだよ";
const char* const kPresentLine = "今回は特別にゆげみコインを\nプレゼントしよなあ";
const char* const kGivenBeforeLine = "前回ゆげみコインをプレゼントしたでな";

// A game past the opening with two sales made; the third, confirmed in the set builder by
// hand, arms the coins stage. Then the balloons are followed.
class CoinsStageTest : public OpeningFixture {
protected:
    // Past the opening, two sales made, on the recipe book.
    void prepare()
    {
        skipOpening();
        // Sets the count directly instead of playing two sales, so the next confirmed sale is the
        // third.
        P::setSalesCount(2);
        // Read after the opening is skipped, so coins that came with the opening are already in
        // the baseline.
        coinsBefore_ = Wallet::coins();
    }
    // The third sale, five of item 1, confirmed by hand: it arms the stage.
    void confirmThirdSale()
    {
        shell()->changeLayer(GameLayer::kTagStoreLayer);
        driver_->runFrames(2);
        ASSERT_TRUE(touch(
            inMenu(storeTab()->getStoreMainLayer(), StoreMainLayerTags::kTagMenu, StoreMainLayerTags::kTagMakeButton)));
        auto* builder =
            dynamic_cast<StoreSetOnigiriLayer*>(storeTab()->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer));
        ASSERT_NE(builder, nullptr);
        auto* row = dynamic_cast<StoreListCell*>(builder->itemList()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < 5; ++i) {
            touch(row->getOnigiriMenuItem(0, 0));
            driver_->runFrames(8);
        }
        // Checked right before the sale is confirmed, so that the 1 read at the end can only come
        // from the confirmation.
        ASSERT_EQ(P::getTutorialProgress(kCoins, 0), 0) << "armed before its milestone";
        ASSERT_TRUE(
            touch(inMenu(builder, StoreSetOnigiriLayerTags::kTagSaleMenu, StoreSetOnigiriLayerTags::kTagSaleButton)));
        ASSERT_TRUE(touch(inMenu(main()->getChildByTag(OverlayTags::kConfirmWindow), AlertLayerSales::kTagMenu,
                                 AlertLayerSales::kTagYes)));
        ASSERT_TRUE(SaleClock::hasSale());
        // The sale is still running here: confirming it is enough to arm the stage, and its
        // takings need not be collected.
        ASSERT_EQ(P::getTutorialProgress(kCoins, 0), 1) << "the third sale arms the stage";
    }
    bool finished() const { return P::getTutorialProgress(kCoins, 0) == 2; }
    // Null while another tab than the lab is shown, so callers must check it before use.
    StudyMainLayer* lab() const
    {
        auto* tab = shell() ? dynamic_cast<StudyLayer*>(shell()->getChildByTag(GameLayer::kTagStudyLayer)) : nullptr;
        return tab ? tab->getStudyMainLayer() : nullptr;
    }
    // Counts exact matches only; a balloon that merely contains the line is not counted.
    static long count(const std::vector<std::string>& seen, const char* line)
    {
        return std::count(seen.begin(), seen.end(), std::string(line));
    }

    int coinsBefore_ = 0;
};

TEST_F(CoinsStageTest, BuysTheCoinOnlyRecipeWithThePresentAndEnds)
{
    prepare();
    confirmThirdSale();
    if (HasFatalFailure()) return;
    // Stops at the present's window, to look at the screen while it is open; the second follow
    // below plays on to the end.
    std::vector<std::string> seen =
        followUntil([this] { return main()->getChildByTag(OverlayTags::kWarningWindow) != nullptr; });
    driver_->runFrames(12);
    EXPECT_EQ(main()->getChildByTag(OverlayTags::kBalloon), nullptr) << "the open present alone points";
    const std::vector<std::string> rest = followUntil([this] { return finished(); }, 600);
    // Joined into one list so that the first line, the last line and the count speak for the whole
    // stage.
    seen.insert(seen.end(), rest.begin(), rest.end());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kFirstLine);
    EXPECT_EQ(count(seen, kPresentLine), 1);
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_EQ(P::getPossessRecipe(1, kCoinItem), 1) << "the coin-only recipe was bought";
    EXPECT_EQ(P::getTutorialOnigiriID(), kCoinItem);
    EXPECT_EQ(P::getTutorialPresent(kCoins, 1), 1);
    // 5 coins given and 5 spent cancel out. A second present would leave the balance 5 higher.
    EXPECT_EQ(Wallet::coins(), coinsBefore_) << "the present paid the recipe, once";
    EXPECT_EQ(P::getTutorialStage(), 0);
    driver_->runFrames(4);
    EXPECT_FALSE(hasBlocker());
}

TEST_F(CoinsStageTest, WithTheCoinOnlyRecipeOwnedItEndsAfterItsTalks)
{
    prepare();
    // Owned before the stage is armed, so the stage has nothing to sell from its first balloon on.
    P::setPossessRecipe(1, kCoinItem, 1);
    confirmThirdSale();
    if (HasFatalFailure()) return;
    const std::vector<std::string> seen = followUntil([this] { return finished(); });
    // Also guards the index below: size() is unsigned, so with one entry size() - 2 would wrap
    // around.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2], "目標を毎日達成して、ゆげみコインを手に入れて沢山レシピを購入しよなあ");
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_EQ(count(seen, kPresentLine), 0);
    // Steps of the purchase that was never made are marked as done too.
    for (int step = 1; step <= 8; ++step) EXPECT_EQ(P::getTutorialProgress(kCoins, step), 1) << "step " << step;
    EXPECT_EQ(Wallet::coins(), coinsBefore_) << "no present without a purchase";
    EXPECT_NE(shell()->getChildByTag(GameLayer::kTagStoreLayer), nullptr) << "the player stays in the shop";
}

TEST_F(CoinsStageTest, WaitsWhileAResearchRunsIfThereIsARecipeToBuy)
{
    prepare();
    P::setStudyRecipeNo(2);
    // A research that began now and ends in an hour, far longer than the frames run below.
    P::setStudyRecipeSetTime(static_cast<int>(now()));
    P::setStudyRecipeCompTime(static_cast<int>(now() + 3600));
    confirmThirdSale();
    if (HasFatalFailure()) return;
    driver_->runFrames(48);
    EXPECT_EQ(balloon(), nullptr) << "no balloon while the research runs";
    EXPECT_EQ(P::getTutorialStage(), 0);
    // Clearing the research frees the lab, and the armed stage begins within two frames, without a
    // restart or another sale.
    P::setStudyRecipeSetTime(0);
    P::setStudyRecipeCompTime(0);
    P::setStudyRecipeNo(0);
    driver_->runFrames(2);
    EXPECT_EQ(balloonText(), kFirstLine) << "with the lab free, the stage begins";
}

TEST_F(CoinsStageTest, ARestartAfterTheCoinPresentReplaysWithoutASecondOne)
{
    prepare();
    confirmThirdSale();
    if (HasFatalFailure()) return;
    // Stops between present and purchase, the one stretch where the balance stands 5 above the
    // baseline.
    followUntil([] { return P::getTutorialPresent(kCoins, 1) == 1; });
    EXPECT_EQ(Wallet::coins(), coinsBefore_ + kCoinItemCost) << "the present pays the recipe's price";
    // Killed on the way to the lab, before the purchase.
    followUntil([] { return P::getTutorialProgress(kCoins, 3) == 1; });
    restartGame();
    // Holds only what is shown after the restart, so no present line here means that the present
    // was not given again.
    const std::vector<std::string> seen = followUntil([this] { return finished(); }, 600);
    EXPECT_EQ(count(seen, kPresentLine), 0);
    EXPECT_EQ(count(seen, kGivenBeforeLine), 1) << "the stage says the present was given before";
    EXPECT_EQ(Wallet::coins(), coinsBefore_) << "one present, one purchase";
    EXPECT_EQ(P::getPossessRecipe(1, kCoinItem), 1);
}

TEST_F(CoinsStageTest, ARestartAfterThePurchaseShowsTheBoughtCardAgainAndEnds)
{
    prepare();
    confirmThirdSale();
    if (HasFatalFailure()) return;
    // By step 6 the recipe is bought, which the next line makes sure of before the restart.
    followUntil([] { return P::getTutorialProgress(kCoins, 6) == 1; }, 600);
    ASSERT_EQ(P::getPossessRecipe(1, kCoinItem), 1);
    restartGame();
    const std::vector<std::string> seen = followUntil([this] { return finished(); }, 600);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), "") << "the bought recipe's card is pointed at first";
    EXPECT_EQ(seen.back(), kClosing);
    EXPECT_EQ(count(seen, kFirstLine), 0) << "the talks are not told again";
    EXPECT_EQ(Wallet::coins(), coinsBefore_);
}

TEST_F(CoinsStageTest, AFourthRecipeDuringTheStageWaitsForItsEndAndAFreeLab)
{
    prepare();
    confirmThirdSale();
    if (HasFatalFailure()) return;
    followUntil([] { return P::getTutorialProgress(kCoins, 1) == 1; });
    // Items 2, 3 and 4 join item 1, which makes four recipes while the coins stage is still
    // running.
    for (int item = 2; item <= 4; ++item) P::setPossessRecipe(1, item, 1);
    ASSERT_EQ(P::getTutorialProgress(3, 0), 1) << "the fourth recipe arms the lab-investment stage";
    const std::vector<std::string> seen = followUntil([this] { return finished(); }, 600);
    // The armed stage must not break into the running one, so its first line may not appear among
    // these balloons.
    EXPECT_EQ(count(seen, "おめでとう！\n研究所の「投資」が出来るようになったねえ"), 0);
    ASSERT_NE(lab(), nullptr);
    driver_->runFrames(12);
    EXPECT_EQ(P::getTutorialStage(), 0) << "not while the order list is open";
    // Closing the order list is the last thing the waiting stage needs; its first balloon follows
    // within four frames.
    lab()->getRecipeLayer()->removeThis(nullptr);
    driver_->runFrames(4);
    EXPECT_EQ(balloonText(), "おめでとう！\n研究所の「投資」が出来るようになったねえ");
    EXPECT_EQ(P::getTutorialStage(), 3);
}

// A kill after each step in turn: the stage still ends with the coin-only recipe bought once
// and paid by the one present.
class CoinsStageKillTest : public CoinsStageTest, public ::testing::WithParamInterface<int> {};

// Runs once for each step: the game is restarted as soon as that step is saved, then followed to
// the end.
TEST_P(CoinsStageKillTest, StillEndsWithTheRecipeBoughtOnceAndPaidByOnePresent)
{
    const int step = GetParam();
    prepare();
    confirmThirdSale();
    if (HasFatalFailure()) return;
    std::vector<std::string> seen = followUntil([step] { return P::getTutorialProgress(kCoins, step) == 1; }, 600);
    restartGame();
    const std::vector<std::string> rest = followUntil([this] { return finished(); }, 600);
    // Balloons from both sides of the restart are counted together, so a present told once before
    // and once after it would count as two.
    seen.insert(seen.end(), rest.begin(), rest.end());
    EXPECT_LE(count(seen, kPresentLine), 1);
    EXPECT_EQ(P::getPossessRecipe(1, kCoinItem), 1);
    EXPECT_EQ(P::getTutorialPresent(kCoins, 1), 1);
    // A lost purchase or a second present would leave the balance 5 higher, a second purchase 5
    // lower.
    EXPECT_EQ(Wallet::coins(), coinsBefore_) << "one present, one purchase";
    EXPECT_EQ(P::getTutorialStage(), 0);
    driver_->runFrames(4);
    EXPECT_FALSE(hasBlocker());
}

// The end of the range is left out, so this gives steps 1 to 8.
INSTANTIATE_TEST_SUITE_P(AfterStep, CoinsStageKillTest, ::testing::Range(1, 9));

}  // namespace
