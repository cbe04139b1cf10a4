/*
 * Plays the lab's order list through the running game: a test opens the lab, presses buttons and
 * tiles, then compares the stored values and the visible nodes. The usual path is list, item card,
 * order dialog and, where needed, a warning or a confirm window, and the helpers below press
 * through these by overlay tag. Opening an order card already stores its item as the study number,
 * while the item of a running research is parked in the save number until the order is confirmed
 * or dropped. Several tests turn on these two values, so their order of presses and checks
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameLayer.h"
#include "app/TabScreenFactory.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/TableView.h"
#include "kit/AlertLayerEx.h"
#include "kit/AlertLayerExclamation.h"
#include "lab/RecipeLayer.h"
#include "lab/RecipeLayerTags.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/ObjectiveStore.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "save/Wallet.h"
#include "tests/lab/LabFixture.h"
#include "workplace/AlertLayerOrderRecipeTags.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/OnigiriDetailLayerTags.h"
#include "workplace/ResearchClock.h"
#include "workplace/StoreListCell.h"
#include "workplace/StoreRecommendListCell.h"

namespace {

namespace P = PrivateUserDefault;
namespace Order = AlertLayerOrderRecipeTags;
namespace Card = OnigiriDetailLayerTags;

// Items of the shipped catalogue: 2 and 3 rank 1, 6 rank 2 (cost 3), 8 coin-only (cost 5).
constexpr int kRankOne = 2, kOtherRankOne = 3, kRankTwo = 6, kCoinOnly = 8;

// Helpers for one press or one window each. They look a window up by its tag at each call and keep
// no pointer, because a press can close one window and open the next.
class OrderListTest : public LabFixture {
protected:
    // Works from the lab as well as from a list that is already open. A failed ASSERT leaves this
    // helper but not the calling test.
    void openCardFromList(int no)
    {
        dismissPresent();
        // While the list is open the lab's order button is disabled, so it is pressed only when
        // there is no list yet.
        if (!orderList()) press(lab()->getButtonOrderRecipe());
        ASSERT_NE(orderList(), nullptr);
        tapTile(orderList(), no);
        ASSERT_NE(card(), nullptr) << "no card for " << no;
    }
    // Null stands for a missing dialog or menu as well as for a missing button.
    engine::Node* orderDialogButton(int tag) const
    {
        engine::Node* dialog = overlay(OverlayTags::kOrderDialog);
        engine::Node* menu = dialog ? dialog->getChildByTag(Order::kMenu) : nullptr;
        return menu ? menu->getChildByTag(tag) : nullptr;
    }
    void pressOrder() { pressOverlay(OverlayTags::kItemCard, Card::kMenu, Card::kOrderButton); }
    void pressDialog(int tag) { pressOverlay(OverlayTags::kOrderDialog, Order::kMenu, tag); }
    void pressWarning(int tag) { pressOverlay(OverlayTags::kWarningWindow, AlertLayerExclamation::kTagMenu, tag); }
    void pressConfirm(int tag) { pressOverlay(OverlayTags::kConfirmWindow, AlertLayerEx::kTagMenu, tag); }
    // The card is closed by a plain touch rather than a button, and one frame runs before it is
    // looked up again.
    void closeCard()
    {
        driver_->touch({160, 240});
        driver_->runFrames(1);
        ASSERT_EQ(card(), nullptr);
    }
    // Leaves a research of item `no` running. Both values are checked because the study number
    // alone proves nothing: an open order card sets it too.
    void startResearchOf(int no)
    {
        openLab();
        orderFromList(no);
        ASSERT_TRUE(ResearchClock::hasResearch());
        ASSERT_EQ(P::getStudyRecipeNo(), no);
    }
};

// The whole order without coins. The item has rank 1, whose draw succeeds with any number, so the
// stored success can be expected without fixing the random source.
TEST_F(OrderListTest, OrderingFromTheListStartsTheResearchAndBringsTheLabBack)
{
    openLab();
    press(lab()->getButtonOrderRecipe());
    ASSERT_NE(orderList(), nullptr);
    // The order list counts as the recipe book for this query, although it was opened by the order
    // button.
    EXPECT_TRUE(TabScreenFactory::labShowsRecipeBook(shell()->getStudyLayer()));
    EXPECT_FALSE(shell()->getChildByTag(GameLayer::kTagMoneyLabel)->isVisible()) << "the counters make room";
    EXPECT_TRUE(shell()->getChildByTag(GameLayer::kTagTaskMenu)->isVisible());

    tapTile(orderList(), kRankOne);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleOrder);
    EXPECT_NE(card()->getChildByTag(Card::kMenu)->getChildByTag(Card::kOrderButton), nullptr);
    pressOrder();
    // The card is gone once the dialog is up, so the two are not shown together.
    EXPECT_EQ(card(), nullptr);
    auto* message = dynamic_cast<engine::Label*>(overlay(OverlayTags::kOrderDialog)->getChildByTag(Order::kMessage));
    ASSERT_NE(message, nullptr);
    // The length is told before anything has started: 360 seconds, written with hours in front.
    EXPECT_NE(message->getString().find("00:06:00"), std::string::npos) << message->getString();
    pressDialog(Order::kYesButton);

    EXPECT_TRUE(ResearchClock::hasResearch());
    EXPECT_EQ(P::getStudyRecipeNo(), kRankOne);
    // The outcome is drawn when the research starts, not when it ends, so it can be read at once.
    EXPECT_EQ(P::getStudyRecipeSuccess(), 1);
    EXPECT_EQ(P::getDailyStudyNumber(), 1);
    ASSERT_NE(lab(), nullptr);
    EXPECT_EQ(orderList(), nullptr);
    EXPECT_NE(lab()->getChildByTag(StudyMainLayerTags::kWorkBack), nullptr);
    // The counters hidden for the list must come back with the lab, or the player would no longer
    // see the money.
    EXPECT_TRUE(shell()->getChildByTag(GameLayer::kTagMoneyLabel)->isVisible());
}

// 3720 seconds are one hour (3600) and two minutes (120), hence 01:02:00; for 120 seconds the
// hours are still written, as 00. The line break in the searched text makes the duration begin a
// line of its own.
TEST_F(OrderListTest, TheOrderQuestionGivesTheDurationInHoursMinutesAndSeconds)
{
    EXPECT_NE(OnigiriDetailLayer::orderMessage(3720).find("\n01:02:00"), std::string::npos);
    EXPECT_NE(OnigiriDetailLayer::orderMessage(120).find("\n00:02:00"), std::string::npos);
}

TEST_F(OrderListTest, TheBackButtonClosesTheListAndFreesTheLabsButtons)
{
    openLab();
    press(lab()->getButtonOrderRecipe());
    // The lab stays in place while the list is open and has its button disabled. Closing must
    // enable it again, or the list could not be opened a second time.
    EXPECT_FALSE(static_cast<engine::MenuItem*>(lab()->getButtonOrderRecipe())->isEnabled());
    engine::Node* back =
        orderList()->getChildByTag(RecipeLayerTags::kBackMenu)->getChildByTag(RecipeLayerTags::kBackButton);
    press(back);
    EXPECT_EQ(orderList(), nullptr);
    EXPECT_TRUE(static_cast<engine::MenuItem*>(lab()->getButtonOrderRecipe())->isEnabled());
    EXPECT_TRUE(shell()->getChildByTag(GameLayer::kTagMoneyLabel)->isVisible());
}

TEST_F(OrderListTest, TheCoinButtonOffersTheCertainResearchAtItsPrice)
{
    // The dialog offers coins only with time savings unlocked; the last block below takes the
    // unlock away and expects the button to be gone for the same item.
    P::setFunctionTimeSavings(1);
    openLab();
    openCardFromList(kRankOne);
    pressOrder();
    EXPECT_EQ(orderDialogButton(Order::kCoinButton), nullptr) << "rank 1 costs nothing and offers no coins";
    pressDialog(Order::kNoButton);
    // Opening the card had stored item 2. Nothing was running, so No returns the study number to 0
    // rather than to an earlier item.
    EXPECT_EQ(P::getStudyRecipeNo(), 0);

    const int price = CommonFunction::getUseCoinNumber(kRankTwo);
    ASSERT_GT(price, 0);
    // Four coins more than the price make the amount taken visible: at a price of 3 the wallet
    // goes from 7 to 4. An empty wallet at the end could also come from taking too much.
    Wallet::setCoins(price + 4);
    openCardFromList(kRankTwo);
    pressOrder();
    engine::Node* coin = orderDialogButton(Order::kCoinButton);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->getChildByTag(Order::kCoinLabel)->describe(), std::to_string(price) + "枚");
    pressDialog(Order::kCoinButton);
    ASSERT_NE(overlay(OverlayTags::kConfirmWindow), nullptr) << "the coins are asked for first";
    pressConfirm(AlertLayerEx::kTagYes);
    EXPECT_EQ(Wallet::coins(), 4);
    // An unpaid research of rank 2 can fail its draw; the paid one must be stored as a success
    // whatever the draw would have been.
    EXPECT_EQ(P::getStudyRecipeSuccess(), 1);
    EXPECT_EQ(P::getStudyRecipeNo(), kRankTwo);

    // Without time savings there is no coin button at all.
    P::setFunctionTimeSavings(0);
    // The paid research is running by now, so this is the card of the item under research, and it
    // can still be ordered.
    openCardFromList(kRankTwo);
    pressOrder();
    EXPECT_EQ(orderDialogButton(Order::kCoinButton), nullptr);
}

// The coin button is there even with an empty wallet; the shortage is dealt with after the press.
TEST_F(OrderListTest, TooFewCoinsStartNothingAndTakeNothing)
{
    P::setFunctionTimeSavings(1);
    Wallet::setCoins(0);
    openLab();
    openCardFromList(kRankTwo);
    pressOrder();
    pressDialog(Order::kCoinButton);
    EXPECT_FALSE(ResearchClock::hasResearch());
    EXPECT_EQ(Wallet::coins(), 0);
    // Opening the card had stored item 6 as the study number, and the refused order must drop it
    // again.
    EXPECT_EQ(P::getStudyRecipeNo(), 0);
    // The same window tag carries the question before a payment and this notice.
    EXPECT_NE(overlay(OverlayTags::kConfirmWindow), nullptr) << "the player is told";
}

// There are three ways out of a second order: closing the card, No on the dialog and No on the
// warning. After each of them the study number must name the running item again and nothing may
// stay parked.
TEST_F(OrderListTest, BackingOutOfAnotherCardNeverChangesTheRunningResearch)
{
    startResearchOf(kRankOne);
    openCardFromList(kOtherRankOne);
    // The two numbers have changed roles: the study number now holds the item being looked at, and
    // the save number holds the one really under research.
    EXPECT_EQ(P::getStudyRecipeNo(), kOtherRankOne);
    EXPECT_EQ(P::getSaveRecipeNo(), kRankOne);
    closeCard();
    EXPECT_EQ(P::getStudyRecipeNo(), kRankOne);
    EXPECT_EQ(P::getSaveRecipeNo(), 0);

    // No on the order dialog, then no on the warning about the running research.
    openCardFromList(kOtherRankOne);
    pressOrder();
    pressDialog(Order::kNoButton);
    EXPECT_EQ(P::getStudyRecipeNo(), kRankOne);
    openCardFromList(kOtherRankOne);
    pressOrder();
    pressDialog(Order::kYesButton);
    // Yes on the dialog is not enough while a research runs. The warning comes first, and the old
    // research is still there to return to.
    ASSERT_NE(overlay(OverlayTags::kWarningWindow), nullptr);
    pressWarning(AlertLayerExclamation::kTagNo);
    EXPECT_EQ(P::getStudyRecipeNo(), kRankOne);
    EXPECT_EQ(P::getSaveRecipeNo(), 0);

    // Yes on both: the new research replaces the old one, counted only once today.
    openCardFromList(kOtherRankOne);
    pressOrder();
    pressDialog(Order::kYesButton);
    pressWarning(AlertLayerExclamation::kTagYes);
    EXPECT_EQ(P::getStudyRecipeNo(), kOtherRankOne);
    EXPECT_EQ(P::getSaveRecipeNo(), 0);
    // The count was raised when the first research started; replacing a running one leaves it at
    // 1.
    EXPECT_EQ(P::getDailyStudyNumber(), 1);
}

// With the card open, the stored study number is 3 although item 2 is being researched. Loading
// must put the parked number back, or the restart would leave the wrong item as the running one.
TEST_F(OrderListTest, AParkedItemIsRestoredAfterARestart)
{
    startResearchOf(kRankOne);
    openCardFromList(kOtherRankOne);
    ASSERT_EQ(P::getSaveRecipeNo(), kRankOne);
    restartGame();  // the game stops with the card open
    EXPECT_EQ(P::getStudyRecipeNo(), kRankOne);
    EXPECT_EQ(P::getSaveRecipeNo(), 0);
}

// The cost of 5 is taken from 7 coins, which leaves 2; a second charge or a wrong price would show
// in the balance.
TEST_F(OrderListTest, ACoinOnlyItemIsBoughtFromTheListForExactlyItsCost)
{
    Wallet::setCoins(7);
    openLab();
    openCardFromList(kCoinOnly);
    EXPECT_EQ(card()->getChildByTag(Card::kMenu)->getChildByTag(Card::kOrderButton), nullptr);
    // An order card would have stored its item here. The card of a coin-only item leaves the study
    // number alone, so it cannot disturb a running research.
    EXPECT_EQ(P::getStudyRecipeNo(), 0) << "a coin-only item is no research candidate";
    pressOverlay(OverlayTags::kItemCard, Card::kMenu, Card::kBuyButton);
    pressConfirm(AlertLayerEx::kTagYes);
    EXPECT_EQ(Wallet::coins(), 2);
    EXPECT_EQ(P::getPossessRecipe(1, kCoinOnly), 1);
    ASSERT_NE(card(), nullptr);
    // After the purchase a card is up again, now in the style for a bought item.
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleBought);
    closeCard();
    // The tile now shows the item itself.
    engine::TableView* grid = orderList()->grid();
    // Rows hold three tiles and items count from 1, so item 8 is in row (8 - 1) / 3 = 2 at column
    // (8 - 1) % 3 = 1.
    auto* row = dynamic_cast<StoreListCell*>(grid->cellAtIndex((kCoinOnly - 1) / 3));
    ASSERT_NE(row, nullptr);
    engine::Node* tile = row->getOnigiriMenuItem(0, (kCoinOnly - 1) % 3);
    EXPECT_EQ(tile->getChildByTag(StoreListCell::kTagPicture)->describe(), "o_008.png");
    EXPECT_EQ(Wallet::coins(), 2) << "nothing more is taken";
}

TEST_F(OrderListTest, TheRecommendedSetsMarkTheItemUnderResearchAcrossItsTile)
{
    // A research of item 16, the third of the second set (豆腐づくし: 6, 10, 16, 22, 24).
    P::setTutorialProgress(6, 0, 2);
    // Unlocks market research, without which the switch to the recommended sets pressed below
    // would stay hidden.
    P::setFunctionStoreInvestItem(4, 1);
    P::setLevelStore(4, 2);
    // Stored directly instead of ordered, so the test does not depend on cards and dialogs.
    storeResearch(16, true, 10, 3600);
    openLab();
    press(lab()->getButtonOrderRecipe());
    press(orderList()->getChildByTag(RecipeLayerTags::kSwitchMenu)->getChildByTag(RecipeLayerTags::kToRecommendButton));
    // Cells count from 0, so cell 1 is the second set.
    auto* row = dynamic_cast<StoreRecommendListCell*>(orderList()->recommendList()->cellAtIndex(1));
    ASSERT_NE(row, nullptr);
    std::vector<engine::Rect> marks;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        engine::Node* tile = row->getOnigiriMenuItem(0, k);
        ASSERT_NE(tile, nullptr);
        // Item 16 follows 6 and 10 in the set, which gives it index 2. That tile must carry the
        // research mark and no rank badge, the other four the reverse.
        const bool researched = k == 2;
        engine::Node* mark = tile->getChildByTag(researched ? StoreRecommendListCell::kTagTileResearchMark
                                                            : StoreRecommendListCell::kTagTileRankBadge);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(tile->getChildByTag(researched ? StoreRecommendListCell::kTagTileRankBadge
                                                 : StoreRecommendListCell::kTagTileResearchMark),
                  nullptr);
        const engine::Rect m = mark->worldBoundingBox(), t = tile->worldBoundingBox();
        // Spanning the tile's width, inside the row.
        EXPECT_GE(m.size.width, t.size.width - 0.5f);
        // The lower edge is held against the row, not the tile: a mark may reach below its tile
        // but not out of the row.
        EXPECT_GE(m.minY(), row->worldBoundingBox().minY());
        marks.push_back(m);
    }
    // The marks were collected from left to right. Each must end before the next begins, since
    // marks as wide as their tiles could otherwise run into one another; touching edges are
    // allowed.
    for (size_t i = 1; i < marks.size(); ++i) EXPECT_LE(marks[i - 1].maxX(), marks[i].minX()) << i;
}

TEST_F(OrderListTest, TheRecommendedSetsShowOnceMarketResearchIsUnlocked)
{
    openLab();
    press(lab()->getButtonOrderRecipe());
    engine::Node* switchMenu = orderList()->getChildByTag(RecipeLayerTags::kSwitchMenu);
    EXPECT_FALSE(switchMenu->getChildByTag(RecipeLayerTags::kToRecommendButton)->isVisible())
        << "no switch before market research";

    // A player past the recommended-order stage, which this level would otherwise start.
    P::setTutorialProgress(6, 0, 2);
    P::setFunctionStoreInvestItem(4, 1);
    P::setLevelStore(4, 3);
    openLab();
    press(lab()->getButtonOrderRecipe());
    // Looked up again because the lab and the list have been opened anew; the earlier pointer
    // belongs to the list shown before the unlock.
    switchMenu = orderList()->getChildByTag(RecipeLayerTags::kSwitchMenu);
    press(switchMenu->getChildByTag(RecipeLayerTags::kToRecommendButton));
    // Grid and recommended sets take turns: showing one hides the other, and the switch then
    // offers the way back.
    EXPECT_FALSE(orderList()->isGridShown());
    EXPECT_FALSE(orderList()->grid()->isVisible());
    ASSERT_TRUE(orderList()->recommendList()->isVisible());
    EXPECT_TRUE(switchMenu->getChildByTag(RecipeLayerTags::kToGridButton)->isVisible());

    auto* first = dynamic_cast<StoreRecommendListCell*>(orderList()->recommendList()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isLocked());
    EXPECT_EQ(first->getDicisionMenu(0), nullptr) << "the lab's rows have no decide button";
    // Item 2 of the first set, not owned and rank 1, shows its rank badge; a tap opens its order card.
    engine::Node* tile = first->getOnigiriMenuItem(0, 0);
    EXPECT_NE(tile->getChildByTag(StoreRecommendListCell::kTagTileRankBadge), nullptr);
    // A tile of the recommended sets leads to the same kind of order card as a tile of the grid.
    press(tile);
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->item(), 2);
    EXPECT_EQ(card()->style(), OnigiriDetailLayer::kStyleOrder);
}

// One tile is under research and two are not. The mark or badge of each must be large enough to
// read, lie inside its tile and leave the other visible parts uncovered.
TEST_F(OrderListTest, TheListMarksTheItemUnderResearchAndShowsEveryOtherChanceLegibly)
{
    openLab();
    orderFromList(kRankTwo);
    dismissPresent();
    press(lab()->getButtonOrderRecipe());
    ASSERT_NE(orderList(), nullptr);
    // Finds a tile by item number: item 6 is in row (6 - 1) / 3 = 1 at column (6 - 1) % 3 = 2.
    // Null if the list has no such cell.
    auto tile = [&](int no) {
        tileCentre(orderList(), no);
        auto* cell = dynamic_cast<StoreListCell*>(orderList()->grid()->cellAtIndex((no - 1) / 3));
        return cell ? cell->getOnigiriMenuItem(0, (no - 1) % 3) : nullptr;
    };
    struct Case {
        int no;
        int mark;  // the tile's child that must show; the other must not exist
        int absent;
    };
    for (const Case c : {Case{kRankTwo, StoreListCell::kTagResearchMark, StoreListCell::kTagRankBadge},
                         Case{kRankOne, StoreListCell::kTagRankBadge, StoreListCell::kTagResearchMark},
                         Case{kOtherRankOne, StoreListCell::kTagRankBadge, StoreListCell::kTagResearchMark}}) {
        SCOPED_TRACE(c.no);
        engine::Node* t = tile(c.no);
        ASSERT_NE(t, nullptr);
        engine::Node* mark = t->getChildByTag(c.mark);
        ASSERT_TRUE(mark && mark->isVisible());
        EXPECT_EQ(t->getChildByTag(c.absent), nullptr);
        const engine::Rect m = mark->worldBoundingBox(), box = t->worldBoundingBox();
        // Its word is drawn at about two thirds of its height: as large as the tab bar's labels.
        EXPECT_GE(m.size.height, 20);
        EXPECT_TRUE(m.minX() >= box.minX() && m.maxX() <= box.maxX() && m.minY() >= box.minY() &&
                    m.maxY() <= box.maxY());
        for (int other : {StoreListCell::kTagPicture, StoreListCell::kTagNumberBadge, StoreListCell::kTagText,
                          StoreListCell::kTagStar}) {
            engine::Node* n = t->getChildByTag(other);
            // Which parts a tile has depends on its item, so missing and hidden ones cannot be
            // covered and are skipped.
            if (!n || !n->isVisible()) continue;
            const engine::Rect o = n->worldBoundingBox();
            // Two boxes overlap when, on both axes, each begins before the other ends. The
            // comparisons are strict, so a mark ending at x = 10 may touch a part that begins
            // there.
            EXPECT_FALSE(m.minX() < o.maxX() && o.minX() < m.maxX() && m.minY() < o.maxY() && o.minY() < m.maxY())
                << "covers tile child " << other;
        }
    }
}

}  // namespace
