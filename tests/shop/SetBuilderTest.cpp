/*
 * Drives the set builder screen through taps and drags and checks what follows on the stand, in
 * the price, in the windows over the main scene and in the saved values. A test writes the items,
 * unlocks and running sale it needs into the store before openBuilder(), so that the screen is
 * built from them. Taps go through the driver, and results are read once the frames or settle()
 * have let the screen catch up. Starting a sale passes from the sale button to the confirm window,
 * and through a warning window as well when a sale is already running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TableView.h"
#include "kit/AlertLayerExclamation.h"
#include "kit/BaseAlertLayer.h"
#include "kit/KitConstants.h"
#include "kit/TutorialBadges.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreLayer.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "tests/shop/BuilderFixture.h"
#include "tests/support/FrameDifference.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/StoreListCell.h"

namespace {

using Builder = StoreSetOnigiriLayer;
namespace BuilderTags = StoreSetOnigiriLayerTags;

// Expected sums are built from the catalogue's own prices, so a changed price table does not break
// the tests.
int price(int no)
{
    return OnigiriData::sharedOnigiriData()->getOnigiriPrice(no).asInt();
}

class SetBuilderTest : public BuilderFixture {
protected:
    // Neither lookup nor the cast is checked, so the builder must be open when this is called.
    engine::MenuItem* saleButton() const
    {
        return static_cast<engine::MenuItem*>(
            builder()->getChildByTag(BuilderTags::kTagSaleMenu)->getChildByTag(BuilderTags::kTagSaleButton));
    }
    std::string priceText() const
    {
        return static_cast<engine::Label*>(
                   builder()->getChildByTag(BuilderTags::kTagPriceBox)->getChildByTag(BuilderTags::kTagPriceLabel))
            ->getString();
    }
    // Visible while the rating is still unknown: with the stars unlocked, four items show it and a
    // full stand of five hides it.
    bool questionStarShown() const
    {
        return builder()
            ->getChildByTag(BuilderTags::kTagStarBox)
            ->getChildByTag(BuilderTags::kTagStarQuestion)
            ->isVisible();
    }
    // Returns null when no child of the main scene carries the tag, which the tests read as the
    // window being closed.
    engine::Node* overlay(int tag) const { return HelloWorld::sharedHelloWorldLayer()->getChildByTag(tag); }
    // Places the items through the list, the way a player taps them.
    void place(const std::vector<int>& items)
    {
        for (int no : items) tapListItem(no);
        // The wait comes once after the last tap, so the items of one call are tapped in a row
        // without a pause between them.
        settle();
    }
    // Presses a button of an overlay on the main scene by its menu and item tags.
    void press(int overlayTag, int menuTag, int buttonTag)
    {
        // The overlay itself is used before any check, so the window must already be open. A
        // failed ASSERT below ends this helper but not the test that called it.
        engine::Node* menu = overlay(overlayTag)->getChildByTag(menuTag);
        ASSERT_NE(menu, nullptr);
        engine::Node* button = menu->getChildByTag(buttonTag);
        ASSERT_NE(button, nullptr);
        driver_->touch(button->worldBoundingBox().center());
        // One frame passes before the caller looks for the window that the button opened or
        // closed.
        driver_->runFrames(1);
    }
};

TEST_F(SetBuilderTest, TappedItemsStandSortedAndTheFifthEnablesTheSale)
{
    ownItems(30);
    openBuilder();
    EXPECT_TRUE(stand().empty()) << "an empty work set starts an empty stand";
    EXPECT_FALSE(saleButton()->isEnabled());
    EXPECT_EQ(priceText(), "0両");

    place({7, 7, 7, 2});
    // The stand is ordered by item number, not by tap order, and the same item may stand several
    // times: 7, 7, 7, 2 becomes 2, 7, 7, 7.
    EXPECT_EQ(stand(), (std::vector<int>{2, 7, 7, 7}));
    // Four items are one short of a set, so the sale stays disabled.
    EXPECT_FALSE(saleButton()->isEnabled());
    place({30});
    EXPECT_EQ(stand(), (std::vector<int>{2, 7, 7, 7, 30}));
    EXPECT_TRUE(saleButton()->isEnabled());

    // Left to right on screen, each in its slot.
    const auto& placed = builder()->placedSprites();
    // The positions are compared exactly, which works because place() has already waited for the
    // items to settle.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(placed[i]->position().x, builder()->slotPosition(i).x) << i;
        EXPECT_EQ(placed[i]->position().y, builder()->slotPosition(i).y) << i;
    }
    // Each piece counts by itself, so item 7, standing three times, adds its price three times.
    int sum = price(2) + 3 * price(7) + price(30);
    EXPECT_EQ(builder()->getPrice(), sum);
    EXPECT_EQ(priceText(), CommonFunction::getFormatCommaString(sum) + "両");
    EXPECT_GT(builder()->getStar(), 0);

    // A sixth is refused.
    place({1});
    EXPECT_EQ(stand().size(), 5u);
}

TEST_F(SetBuilderTest, UnownedItemsAreNotPlaced)
{
    // With three items owned, item 4 is the first one the player lacks.
    ownItems(3);
    openBuilder();
    place({4});
    EXPECT_TRUE(stand().empty());
    // An item not owned shows its card instead; the card takes the next touch and closes.
    auto* card = dynamic_cast<OnigiriDetailLayer*>(overlay(OverlayTags::kItemCard));
    // The cast gives null both when no card is open and when something else sits under that tag.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->item(), 4);
    EXPECT_EQ(card->style(), OnigiriDetailLayer::kStyleLook);
    // The touch lands in the middle of the 320 by 480 screen, away from any particular button.
    driver_->touch({160, 240});
    driver_->runFrames(1);
    EXPECT_EQ(overlay(OverlayTags::kItemCard), nullptr);
    // An owned item can be placed again, which shows that the closed card no longer holds back
    // touches on the list.
    place({2});
    EXPECT_EQ(stand(), (std::vector<int>{2}));
}

TEST_F(SetBuilderTest, RemovingTheMiddleItemShiftsTheRightOnesAndDropsThePrice)
{
    ownItems(30);
    // The stars are unlocked before the builder opens, since the question star checked below
    // belongs to the rating.
    PrivateUserDefault::setFunctionStar(1);
    openBuilder();
    place({1, 2, 3, 4, 5});
    // Kept from the full stand, because the builder's price changes as soon as an item is taken
    // off.
    int before = builder()->getPrice();
    EXPECT_FALSE(questionStarShown());

    // The index counts from zero, so 2 is the third item from the left, which is item 3.
    touchPlaced(2);
    settle();
    EXPECT_EQ(stand(), (std::vector<int>{1, 2, 4, 5}));
    const auto& placed = builder()->placedSprites();
    EXPECT_EQ(placed[2]->position().x, builder()->slotPosition(2).x) << "item 4 moved one slot left";
    EXPECT_EQ(placed[3]->position().x, builder()->slotPosition(3).x) << "item 5 moved one slot left";
    EXPECT_FALSE(saleButton()->isEnabled());
    EXPECT_TRUE(questionStarShown());
    // The rating needs a full set and falls back to 0 with four items, while the price goes on
    // counting the items that remain.
    EXPECT_EQ(builder()->getStar(), 0);
    EXPECT_EQ(builder()->getPrice(), before - price(3));
    EXPECT_EQ(priceText(), CommonFunction::getFormatCommaString(before - price(3)) + "両");
}

TEST_F(SetBuilderTest, TheCrossOnAPlacedItemTakesOffThatItemAlone)
{
    ownItems(30);
    openBuilder();
    place({1, 2, 3});
    // The ✕ sits on the item's upper right corner, half outside it: a tap on its outer half
    // takes off that item only.
    engine::Node* cross = builder()->placedSprites()[1]->getChildByTag(StoreSetOnigiriLayerTags::kTagCancelBadge);
    ASSERT_NE(cross, nullptr);
    engine::Rect badge = cross->worldBoundingBox();
    engine::Rect item = builder()->placedSprites()[1]->worldBoundingBox();
    // On each axis the point is the badge's middle, or one point past the item's edge if that lies
    // further out. With an item ending at x 100 and a badge from 92 to 112, x is max(102, 101) =
    // 102. The touch therefore misses the item itself and can reach nothing but the cross.
    engine::Point outer{std::max(badge.midX(), item.maxX() + 1), std::max(badge.midY(), item.maxY() + 1)};
    // If the badge did not reach past the item, the point would lie outside both and the touch
    // would prove nothing, so the test stops here.
    ASSERT_TRUE(badge.contains(outer)) << "the badge reaches past its item";
    driver_->touch(outer);
    settle();
    EXPECT_EQ(stand(), (std::vector<int>{1, 3}));
}

TEST_F(SetBuilderTest, AScrollNeverPlacesButEndingOnAPlacedItemRemovesIt)
{
    ownItems(30);
    openBuilder();
    place({1});
    engine::TableView* list = builder()->itemList();
    engine::Point tile = tileCentre(4);
    float offset = list->contentOffset().y;

    // A drag over the list of 30 points, ending on a tile.
    driver_->drag({tile.x, tile.y - 30}, tile, 6);
    driver_->runFrames(1);
    // The finger lifts over a tile, yet the stand is unchanged: a touch that scrolled the list
    // does not count as a tap on the tile where it ends.
    EXPECT_EQ(stand(), (std::vector<int>{1}));
    EXPECT_NE(list->contentOffset().y, offset) << "the list scrolled";

    // A drag from the list that ends on the placed item takes it off.
    engine::Point item = builder()->placedSprites()[0]->worldBoundingBox().center();
    // The touch begins on the list and ends on the stand, so removal goes by where the finger is
    // lifted, not by where it came down.
    driver_->drag(tileCentre(4), item, 8);
    settle();
    EXPECT_TRUE(stand().empty());
}

TEST_F(SetBuilderTest, ListsNeverScrollPastTheirEnds)
{
    openBuilder();
    engine::TableView* list = builder()->itemList();
    int n = OnigiriData::sharedOnigiriData()->getOnigiriDataCount();
    // Integer division plus one: 30 items would give 11 rows and 31 items also 11, so an exact
    // multiple of three still gets one row more.
    EXPECT_EQ(list->numberOfCells(), n / 3 + 1);
    // Valid offsets run from minimumListOffset() up to 0. Both values set here lie far outside
    // that range, one beyond each end.
    list->setContentOffset({0, 5000});
    EXPECT_LE(list->contentOffset().y, 0);
    list->setContentOffset({0, -1e6f});
    EXPECT_GE(list->contentOffset().y, Builder::minimumListOffset(list));
    driver_->drag({160, list->position().y + 10}, {160, list->position().y + 300}, 10);
    // The lower limit has to hold for a finger's drag too, not just for an offset set directly.
    EXPECT_GE(list->contentOffset().y, Builder::minimumListOffset(list));
}

TEST_F(SetBuilderTest, WorkSetComesBackOnTheStand)
{
    // Slots count from 1 and 0 marks an empty one, so the saved set is 11, 12, empty, 14, 15.
    for (int i = 1; i <= 5; ++i) PrivateUserDefault::setStoreWorkOnigiriNo(i, i == 3 ? 0 : 10 + i);
    openBuilder();
    // The stand's list leaves out the empty slot, but the slot keeps its place on screen. Item 14
    // is third in the list, index 2, and still stands at slot index 3.
    EXPECT_EQ(stand(), (std::vector<int>{11, 12, 14, 15}));
    EXPECT_EQ(builder()->placedSprites()[2]->position().x, builder()->slotPosition(3).x) << "work item 4 in slot 4";
}

TEST_F(SetBuilderTest, SaleButtonWritesTheWorkSetAndAsksForConfirmation)
{
    ownItems(30);
    openBuilder();
    // Tapped out of order and with a duplicate, so that the saved set shows whether it was sorted.
    place({9, 1, 5, 1, 3});
    tap("1/3/7/8/1");  // the sale button
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(PrivateUserDefault::getStoreWorkOnigiriNo(i), (std::vector<int>{1, 1, 3, 5, 9})[i - 1]);
    // The price and the rating are saved along with the items, and they must equal what the
    // builder shows at that moment.
    EXPECT_EQ(PrivateUserDefault::getStoreWorkOnigiriPrice(), builder()->getPrice());
    EXPECT_EQ(PrivateUserDefault::getStoreWorkOnigiriPopularity(), builder()->getStar());
    ASSERT_NE(dynamic_cast<AlertLayerSales*>(overlay(OverlayTags::kConfirmWindow)), nullptr);

    // "いいえ" leaves the builder as it was.
    press(OverlayTags::kConfirmWindow, AlertLayerSales::kTagMenu, AlertLayerSales::kTagNo);
    // A null overlay means the window has closed, and the checks below show that nothing else
    // changed with it.
    EXPECT_EQ(overlay(OverlayTags::kConfirmWindow), nullptr);
    ASSERT_NE(builder(), nullptr);
    EXPECT_EQ(stand(), (std::vector<int>{1, 1, 3, 5, 9}));
    // A set time of 0 stands for no sale, so saving the work set alone must leave it untouched.
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSetTime(), 0) << "no sale started";
}

TEST_F(SetBuilderTest, ConfirmingWithoutASaleStartsItAndShowsTheMainScreen)
{
    ownItems(30);
    openBuilder();
    place({1, 1, 1, 1, 1});
    tap("1/3/7/8/1");
    press(OverlayTags::kConfirmWindow, AlertLayerSales::kTagMenu, AlertLayerSales::kTagYes);
    EXPECT_EQ(overlay(OverlayTags::kWarningWindow), nullptr) << "no warning without a running sale";
    // The builder is gone once the sale has started, so any pointer into it taken earlier must not
    // be used from here on.
    EXPECT_EQ(builder(), nullptr);
    EXPECT_NE(storeTab()->getStoreMainLayer(), nullptr);
    EXPECT_GT(PrivateUserDefault::getStoreOnigiriSetTime(), 0);
    // The work set has been copied to the sale's own five entries, which also count from 1.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(PrivateUserDefault::getStoreOnigiriNo(i), 1);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriPrice(), 5 * price(1));
}

TEST_F(SetBuilderTest, ARunningSaleWarnsAndNoKeepsIt)
{
    ownItems(30);
    // A sale of item 2 is running.
    for (int i = 1; i <= 5; ++i) PrivateUserDefault::setStoreOnigiriNo(i, 2);
    // The sale starts now and ends 1000 seconds later, so it is still running when the confirm
    // window is answered.
    PrivateUserDefault::setStoreOnigiriSetTime(static_cast<int>(driver_->now()));
    PrivateUserDefault::setStoreOnigiriCompTime(static_cast<int>(driver_->now()) + 1000);
    openBuilder();
    place({3, 3, 3, 3, 3});
    tap("1/3/7/8/1");
    // With a sale running, this yes does not start the new one yet but opens the warning.
    press(OverlayTags::kConfirmWindow, AlertLayerSales::kTagMenu, AlertLayerSales::kTagYes);

    auto* warning = dynamic_cast<AlertLayerExclamation*>(overlay(OverlayTags::kWarningWindow));
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(static_cast<engine::Label*>(warning->getChildByTag(AlertLayerExclamation::kTagWarning))->getString(),
              "※売り上げが入りません※");
    press(OverlayTags::kWarningWindow, AlertLayerExclamation::kTagMenu, AlertLayerExclamation::kTagNo);
    EXPECT_EQ(overlay(OverlayTags::kWarningWindow), nullptr);
    ASSERT_NE(builder(), nullptr) << "the builder stays open";
    // By now the work set holds item 3, but the sale's own entries change only after the warning's
    // yes.
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriNo(1), 2) << "the running sale is kept";

    // Asked again, "はい" replaces the running sale.
    tap("1/3/7/8/1");
    // The no closed both windows, so the whole path is walked again from the sale button.
    press(OverlayTags::kConfirmWindow, AlertLayerSales::kTagMenu, AlertLayerSales::kTagYes);
    press(OverlayTags::kWarningWindow, AlertLayerExclamation::kTagMenu, AlertLayerExclamation::kTagYes);
    EXPECT_EQ(builder(), nullptr);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(PrivateUserDefault::getStoreOnigiriNo(i), 3);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSetTime(), static_cast<int>(driver_->now()));
}

TEST_F(SetBuilderTest, TheListShowsTwoWholeRowsAndNothingElseOverlapsOnTheScreen)
{
    ownItems(30);
    PrivateUserDefault::setFunctionStoreInvestItem(4, 1);  // the list switch shows
    openBuilder();
    place({1, 2, 3, 4, 5});
    engine::TableView* list = builder()->itemList();
    ASSERT_NE(list, nullptr);
    // The first row's height stands for the others: rows of 60 points would need a list at least
    // 120 tall.
    float row = list->cellRect(0).size.height;
    ASSERT_GT(row, 0);
    EXPECT_GE(list->viewSize().height, 2 * row) << "the list is " << list->viewSize().height << " tall";

    // Every part of the screen, the list and the shell's tab bar over it: no two overlap.
    auto part = [&](int tag, int inner = 0) -> engine::Node* {
        // With inner left at 0 the tagged node itself is returned, otherwise its child. A missing
        // outer node gives null, which the caller has to check.
        engine::Node* n = builder()->getChildByTag(tag);
        return n && inner ? n->getChildByTag(inner) : n;
    };
    std::vector<engine::Node*> parts{
        part(BuilderTags::kTagTitle),
        part(BuilderTags::kTagBackMenu, BuilderTags::kTagBackButton),
        part(BuilderTags::kTagStand),
        part(BuilderTags::kTagFrame),
        part(BuilderTags::kTagListTopFrame),
        list,
        part(BuilderTags::kTagListBottomFrame),
        shell()->getChildByTag(GameLayer::kTagTabBack),
        shell()->getChildByTag(GameLayer::kTagTaskMenu)->getChildByTag(GameLayer::kTagTaskButton)};
    // All pointers are checked before any box is measured, since the pair loop below uses them
    // unchecked.
    for (engine::Node* n : parts) ASSERT_NE(n, nullptr);
    auto overlapping = [](const engine::Rect& a, const engine::Rect& b) {
        // Boxes overlap when they share more than 0.01 points on both axes, so neighbours that
        // merely touch pass. If one ends at 100 where the next begins, 100 > 100.01 is false.
        return std::min(a.maxX(), b.maxX()) > std::max(a.minX(), b.minX()) + 0.01f &&
               std::min(a.maxY(), b.maxY()) > std::max(a.minY(), b.minY()) + 0.01f;
    };
    // The second index starts past the first, so each pair is compared once and no part with
    // itself.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlapping(parts[i]->worldBoundingBox(), parts[j]->worldBoundingBox()))
                << parts[i]->describe() << " (" << parts[i]->tag() << ") and " << parts[j]->describe() << " ("
                << parts[j]->tag() << ")";

    // On the frame: the rating, the price, the list switch and the sale button side by side.
    std::vector<engine::Node*> onFrame{part(BuilderTags::kTagStarBox, BuilderTags::kTagStarSprite),
                                       part(BuilderTags::kTagPriceBox, BuilderTags::kTagPriceLabel),
                                       part(BuilderTags::kTagSwitchMenu, BuilderTags::kTagToRecommendButton),
                                       part(BuilderTags::kTagSaleMenu, BuilderTags::kTagSaleButton)};
    // These controls lie on the frame and would overlap it in the check above, so they are held
    // against its edges and against one another instead.
    engine::Rect frame = part(BuilderTags::kTagFrame)->worldBoundingBox();
    for (size_t i = 0; i < onFrame.size(); ++i) {
        ASSERT_NE(onFrame[i], nullptr);
        // A hidden control would make the layout checks say nothing about what the player sees.
        ASSERT_TRUE(onFrame[i]->isVisible());
        engine::Rect r = onFrame[i]->worldBoundingBox();
        EXPECT_TRUE(r.minX() >= frame.minX() && r.maxX() <= frame.maxX() && r.minY() >= frame.minY() &&
                    r.maxY() <= frame.maxY())
            << onFrame[i]->describe() << " leaves the frame";
        for (size_t j = i + 1; j < onFrame.size(); ++j)
            EXPECT_FALSE(overlapping(r, onFrame[j]->worldBoundingBox()))
                << onFrame[i]->describe() << " and " << onFrame[j]->describe();
    }
}

TEST_F(SetBuilderTest, TheWarningsTextsKeepClearOfEachOtherAndOfTheGuidesBurst)
{
    ownItems(30);
    // A running sale is what makes the warning appear after the confirm window's yes.
    for (int i = 1; i <= 5; ++i) PrivateUserDefault::setStoreOnigiriNo(i, 2);
    PrivateUserDefault::setStoreOnigiriSetTime(static_cast<int>(driver_->now()));
    PrivateUserDefault::setStoreOnigiriCompTime(static_cast<int>(driver_->now()) + 1000);
    // The tutorial points at the warning's yes button: its guide bursts into stars and smoke.
    PrivateUserDefault::setTutorialProgress(2, 0, 1);
    PrivateUserDefault::setTutorialStage(2);
    PrivateUserDefault::setTutorialProgress(2, 5, 1);
    openBuilder();
    place({3, 3, 3, 3, 3});
    tap("1/3/7/8/1");
    press(OverlayTags::kConfirmWindow, AlertLayerSales::kTagMenu, AlertLayerSales::kTagYes);
    engine::Node* warning = overlay(OverlayTags::kWarningWindow);
    engine::Node* blocker = overlay(OverlayTags::kBlocker);
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(blocker, nullptr);

    // Where each label's lines are drawn: its centred text, not its whole wrapping box.
    auto textBox = [&](int tag) {
        // A missing label leaves both boxes empty, and the width checks below then stop the test.
        auto* label = dynamic_cast<engine::Label*>(warning->getChildByTag(tag));
        engine::Rect box = label ? label->worldBoundingBox() : engine::Rect{};
        engine::Size text = label ? label->textSize() : engine::Size{};
        // The text is centred in its label, so its box is laid around the label's middle. A label
        // centred at x 160 with text 120 wide gives a box from 100 to 220.
        return engine::Rect(box.midX() - text.width / 2, box.midY() - text.height / 2, text.width, text.height);
    };
    engine::Rect line = textBox(AlertLayerExclamation::kTagWarning);
    engine::Rect question = textBox(AlertLayerExclamation::kTagMessage);
    ASSERT_GT(line.size.width, 0);
    ASSERT_GT(question.size.width, 0);
    // Here y grows upwards and the red line stands above the question, so the gap runs from the
    // question's top to the line's bottom.
    EXPECT_GE(line.minY() - question.maxY(), 4) << "the red line touches the question";
    // One rectangle around both texts and the gap between them: from the question's bottom to the
    // red line's top, and as wide as the two together.
    engine::Rect texts(std::min(line.minX(), question.minX()), question.minY(),
                       std::max(line.maxX(), question.maxX()) - std::min(line.minX(), question.minX()),
                       line.maxY() - question.minY());
    std::vector<engine::Node*> burst{blocker->getChildByTag(BaseAlertLayer::kTagStar),
                                     blocker->getChildByTag(BaseAlertLayer::kTagSmoke)};
    for (engine::Node* n : burst) ASSERT_NE(n, nullptr);
    // Over the burst's first second: never on the texts, while it shows around them.
    int frame = 0;
    // The numbers are frames counted from the burst's start, while runFrames() takes a step, so
    // the calls run 0, 4, 4, 6 and 8 frames.
    for (int at : {0, 4, 8, 14, 22}) {
        driver_->runFrames(at - frame);
        frame = at;
        EXPECT_EQ(FrameDifference::of(burst, texts).pixelsShown, 0) << "frame " << frame << " of the burst";
        if (at == 4) {
            // Without this, a burst that is not drawn at all would pass the check on the texts.
            EXPECT_GT(FrameDifference::of(burst, {0, 0, 320, 480}).pixelsShown, 0) << "the burst shows";
        }
    }
}

TEST_F(SetBuilderTest, BackDiscardsThePlacedItems)
{
    ownItems(30);
    openBuilder();
    place({4, 5});
    tap("1/3/7/3/1");  // back
    EXPECT_EQ(builder(), nullptr);
    EXPECT_NE(storeTab()->getStoreMainLayer(), nullptr);
    // The items were on the stand but never confirmed with the sale button, so the first work
    // entry is still 0.
    EXPECT_EQ(PrivateUserDefault::getStoreWorkOnigiriNo(1), 0) << "only the sale button writes the work set";
}

TEST_F(SetBuilderTest, LockedStarsHideTheRatingButItIsStillStored)
{
    ownItems(30);
    // Locked before the builder opens, so that the screen is built without the rating.
    PrivateUserDefault::setFunctionStar(0);
    openBuilder();
    EXPECT_FALSE(builder()->getChildByTag(BuilderTags::kTagStarBox)->isVisible());
    place({1, 2, 3, 4, 5});
    tap("1/3/7/8/1");
    // The lock affects the display alone: the full set is still rated and saved, and the confirm
    // window hides its star line as well.
    EXPECT_GT(PrivateUserDefault::getStoreWorkOnigiriPopularity(), 0);
    auto* confirm = overlay(OverlayTags::kConfirmWindow);
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->getChildByTag(AlertLayerSales::kTagStarLine)->isVisible());
}

TEST_F(SetBuilderTest, RecommendSwitchShowsOnlyWithMarketResearch)
{
    openBuilder();
    engine::Node* switches = builder()->getChildByTag(BuilderTags::kTagSwitchMenu);
    EXPECT_FALSE(switches->getChildByTag(BuilderTags::kTagToRecommendButton)->isVisible());
    // The first builder is removed so that the next openBuilder() creates one that reads the
    // changed setting. The pointer in switches belongs to the old builder and is fetched again
    // below.
    builder()->removeFromParent();

    PrivateUserDefault::setFunctionStoreInvestItem(4, 1);
    openBuilder();
    switches = builder()->getChildByTag(BuilderTags::kTagSwitchMenu);
    ASSERT_TRUE(switches->getChildByTag(BuilderTags::kTagToRecommendButton)->isVisible());
    tap("1/3/7/9/1");
    EXPECT_FALSE(builder()->isItemListShown());
    // The flag and the node's visibility are checked apart, as the list is hidden rather than
    // removed.
    EXPECT_FALSE(builder()->itemList()->isVisible());
    EXPECT_TRUE(switches->getChildByTag(BuilderTags::kTagToItemsButton)->isVisible());
    tap("1/3/7/9/2");
    EXPECT_TRUE(builder()->isItemListShown());
    EXPECT_TRUE(builder()->itemList()->isVisible());
}

TEST_F(SetBuilderTest, TheNewBadgesLeaveTheStarsAndTheRecommendButtonInView)
{
    // The recommended sets' talk marks the star rating and the recommended-list button.
    PrivateUserDefault::setFunctionStar(1);
    PrivateUserDefault::setFunctionStoreInvestItem(4, 1);
    openBuilder();
    engine::Node* stars =
        builder()->getChildByTag(BuilderTags::kTagStarBox)->getChildByTag(BuilderTags::kTagStarQuestion);
    engine::Node* recommend =
        builder()->getChildByTag(BuilderTags::kTagSwitchMenu)->getChildByTag(BuilderTags::kTagToRecommendButton);
    ASSERT_TRUE(stars->isVisible() && recommend->isVisible());
    // The badges are added directly instead of playing the tutorial up to that talk. Both carry
    // the same tag.
    TutorialBadges::add(*builder(), recommend, BuilderTags::kTagTutorialBadge);
    TutorialBadges::add(*builder(), stars, BuilderTags::kTagTutorialBadge);
    std::vector<engine::Rect> badges;
    // A lookup by tag yields a single node, so the children are walked to collect both badges.
    for (const auto& child : builder()->children())
        if (child->tag() == BuilderTags::kTagTutorialBadge) badges.push_back(child->worldBoundingBox());
    ASSERT_EQ(badges.size(), 2u);
    auto overlapArea = [](const engine::Rect& a, const engine::Rect& b) {
        const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
        const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
        // Both sides must be positive. For boxes apart on both axes, -3 times -4 would otherwise
        // count as an overlap of 12.
        return w > 0 && h > 0 ? w * h : 0.0f;
    };
    const engine::Rect marked[] = {recommend->worldBoundingBox(), stars->worldBoundingBox()};
    for (const engine::Rect& badge : badges) {
        // Each badge stands beside its control, over neither control's middle, and covers at
        // most a corner: a sixteenth of its own box.
        for (const engine::Rect& control : marked) {
            EXPECT_FALSE(badge.contains(control.center()));
            // A sixteenth is a quarter of the width by a quarter of the height, and half a point
            // is left for rounding: a 24 by 24 badge may cover 36.5.
            EXPECT_LE(overlapArea(badge, control), badge.size.width * badge.size.height / 16 + 0.5f);
        }
        // Nor the sale button, nor the 人気 and 値段 captions.
        for (const char* other : {"1/3/7/8/1", "1/3/7/6/2", "1/3/7/7/2"}) {
            std::string error;
            engine::Node* node = driver_->find(other, error);
            ASSERT_NE(node, nullptr) << error;
            EXPECT_EQ(overlapArea(badge, node->worldBoundingBox()), 0) << other;
        }
    }
    EXPECT_EQ(overlapArea(badges[0], badges[1]), 0);
}

}  // namespace
