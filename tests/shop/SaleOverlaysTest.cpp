/*
 * Covers the windows around a sale: the confirmation before it, the result after it and the
 * tutorial's money present, then plays one sale through and draws the windows to pictures. The
 * windows hang on the main layer under fixed tags, so a test finds them there by tag and sees them
 * closed when the tag is gone. The confirmation shows the saved work set, which must therefore be
 * written before it is created. Money is booked by what runs when a result closes, so balances are
 * read before and after that moment.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/HelloWorld.h"
#include "catalogue/OnigiriData.h"
#include "catalogue/OnigiriSprite.h"
#include "catalogue/StoreData.h"
#include "common/CommonFunction.h"
#include "common/OverlayTags.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/scene/Label.h"
#include "kit/AlertLayer.h"
#include "kit/KitConstants.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "save/TutorialStore.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "tests/shop/BuilderFixture.h"
#include "tutorial/TutorialPresents.h"
#include "workplace/ResultLayer.h"
#include "workplace/SetPricing.h"

namespace {

class SaleOverlaysTest : public BuilderFixture {
protected:
    // Needs at least five items, since slots 1 to 5 are filled from positions 0 to 4 without a
    // check. Price and rating are worked out from the same list, so the three saved parts agree
    // with each other.
    void writeWorkSet(const std::vector<int>& items)
    {
        for (int i = 1; i <= 5; ++i) PrivateUserDefault::setStoreWorkOnigiriNo(i, items[i - 1]);
        PrivateUserDefault::setStoreWorkOnigiriPrice(SetPricing::priceOf(items));
        PrivateUserDefault::setStoreWorkOnigiriPopularity(SetPricing::starOf(items));
    }
    // The line is given by its tag and must exist in the window, as neither lookup is checked.
    static std::string lineValue(engine::Node* confirm, int line)
    {
        return confirm->getChildByTag(line)->getChildByTag(AlertLayerSales::kTagValue)->describe();
    }
    engine::Node* root() const { return HelloWorld::sharedHelloWorldLayer(); }
};

TEST_F(SaleOverlaysTest, ConfirmationForecastsShelfCountTimesPriceAtTheCurrentShopSize)
{
    writeWorkSet({1, 2, 3, 4, 5});
    // Read once before the loop: the price belongs to the work set and does not depend on the
    // shop's level.
    int price = PrivateUserDefault::getStoreWorkOnigiriPrice();
    ASSERT_GT(price, 0);
    StoreData* table = StoreData::sharedStoreData();
    for (int level : {1, 3}) {
        // The level has to be saved before the window is created, because the forecast is made for
        // the level found then.
        PrivateUserDefault::setLevelStore(1, level);
        int count = static_cast<int>(table->getShelfCountByStoreLevel(level));
        engine::Ptr<AlertLayerSales> confirm =
            AlertLayerSales::create("", root(), 1, "はい", nullptr, "いいえ", nullptr);
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->parent(), root());
        // Three sets at 420, for example, must read 1,260両.
        EXPECT_EQ(lineValue(confirm.get(), AlertLayerSales::kTagTakingsLine),
                  CommonFunction::getFormatCommaString(count * price) + "両")
            << "level " << level;
        EXPECT_EQ(lineValue(confirm.get(), AlertLayerSales::kTagPriceLine),
                  CommonFunction::getFormatCommaString(price) + "両");
        EXPECT_EQ(lineValue(confirm.get(), AlertLayerSales::kTagCountLine), "× " + std::to_string(count) + "セット")
            << "the takings are the count of sets times the price";
        // The five work items rock on the board.
        engine::Node* board = confirm->getChildByTag(AlertLayerSales::kTagBoard);
        int items = 0;
        // The five items share one tag, so the children are walked and counted; a lookup by tag
        // would give a single node.
        for (const auto& child : board->children())
            if (child->tag() == AlertLayerSales::kTagItem) {
                ++items;
                EXPECT_GT(child->numberOfRunningActions(), 0);
            }
        EXPECT_EQ(items, 5);
        // Only one confirmation may be open, so without this the next pass would get null from
        // create.
        confirm->menuAlertClose(nullptr);
    }
    // If both levels sold the same number, the loop above would pass even for a window that
    // ignored the level.
    EXPECT_GT(table->getShelfCountByStoreLevel(3), table->getShelfCountByStoreLevel(1))
        << "the shipped table must make a bigger shop sell more";
}

TEST_F(SaleOverlaysTest, ConfirmationYesRunsOkAndNoRunsCancelAfterClosing)
{
    writeWorkSet({1, 1, 1, 1, 1});
    int ok = 0, cancel = 0;
    // Starts as true so that the final check also fails when the cancel callback never runs.
    bool openDuringCancel = true;
    // The callbacks write to this test's local variables by reference, so a window opened here
    // must be closed before the test ends.
    auto open = [&] {
        return AlertLayerSales::create(
            "", root(), 1, "はい", [&](engine::Node*) { ++ok; }, "いいえ",
            [&](engine::Node*) {
                ++cancel;
                openDuringCancel = root()->getChildByTag(OverlayTags::kConfirmWindow) != nullptr;
            });
    };
    // Looks the window up afresh for each press, since the second press meets a different window
    // from the first.
    auto press = [&](int tag) {
        engine::Node* button = root()
                                   ->getChildByTag(OverlayTags::kConfirmWindow)
                                   ->getChildByTag(AlertLayerSales::kTagMenu)
                                   ->getChildByTag(tag);
        driver_->touch(button->worldBoundingBox().center());
        driver_->runFrames(1);
    };
    ASSERT_TRUE(open());
    // The first window is still open, so create must refuse with null and leave that one in place
    // for the press that follows.
    EXPECT_FALSE(AlertLayerSales::create("", root(), 1, "はい", nullptr)) << "one confirmation at a time";
    press(AlertLayerSales::kTagYes);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 0);
    EXPECT_EQ(root()->getChildByTag(OverlayTags::kConfirmWindow), nullptr);
    // Opening again succeeds only if Yes really gave up the place of the single window.
    ASSERT_TRUE(open());
    press(AlertLayerSales::kTagNo);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    // Cancel has to find the window already gone, so that its handler may open another one.
    EXPECT_FALSE(openDuringCancel);
    EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3"));
}

TEST_F(SaleOverlaysTest, ResultShowsGroupedTakingsAndAnyTouchClosesItOnce)
{
    int closed = 0;
    // Seven digits need two separators, which shows that the grouping repeats.
    engine::Ptr<ResultLayer> result = ResultLayer::create(1234567, root(), [&](engine::Node*) { ++closed; });
    ASSERT_TRUE(result);
    EXPECT_EQ(root()->getChildByTag(ResultLayer::kTagResult), result.get());
    engine::Node* window = result->getChildByTag(ResultLayer::kTagWindow);
    EXPECT_EQ(window->getChildByTag(ResultLayer::kTagHeading)->describe(), "売り上げ総額");
    EXPECT_EQ(window->getChildByTag(ResultLayer::kTagAmount)->describe(), "1,234,567両");
    // Reads off the sounds made so far, so that the effect looked for below belongs to the closing
    // touch.
    sounds();

    // A tap on the tab bar is swallowed by the result and closes it instead.
    driver_->touch({40, 70});
    driver_->runFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(root()->getChildByTag(ResultLayer::kTagResult), nullptr);
    EXPECT_TRUE(has(sounds(), "effect SE_Button_1.mp3"));
    // The local pointer keeps the layer alive after it has left the scene, so it can be closed a
    // second time here. That call must not run the callback again.
    result->closeResultLayer(nullptr);
    EXPECT_EQ(closed, 1) << "closing twice books twice";
}

TEST_F(SaleOverlaysTest, TutorialLockKeepsTheResultOpen)
{
    int closed = 0;
    engine::Ptr<ResultLayer> result = ResultLayer::create(500, root(), [&](engine::Node*) { ++closed; });
    ASSERT_TRUE(result);
    // The lock is set on the finished window; creation itself knows nothing of it.
    result->setTutorialLock(true);
    driver_->touch({160, 240});
    driver_->runFrames(1);
    EXPECT_EQ(closed, 0);
    EXPECT_NE(root()->getChildByTag(ResultLayer::kTagResult), nullptr);
    // The lock holds back touches only. Closing by a direct call still works and runs the callback
    // once.
    result->closeResultLayer(nullptr);
    EXPECT_EQ(closed, 1);
}

// The opening's money present: the result under the present's title, held open until its
// pointer is tapped; the callback books the present, once.
TEST_F(SaleOverlaysTest, ThePresentModeWaitsForItsPointerAndPaysOnce)
{
    PrivateUserDefault::setTutorialStage(1);
    PrivateUserDefault::setTutorialProgress(1, 0, 1);
    // The list ends at 203 and leaves 204 unmarked, the step under which the callback pays the
    // present.
    for (int step : {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 104, 105, 106, 107, 108, 109, 201, 202, 203})
        PrivateUserDefault::setTutorialProgress(1, step, 1);
    const int money = PrivateUserDefault::getGaugeMoney();
    int closed = 0;
    sounds();
    engine::Ptr<ResultLayer> present = ResultLayer::createPresent(
        TutorialPresents::kOpeningMoney, TutorialPresents::kOpeningTitle, root(), [&](engine::Node*) {
            ++closed;
            // The payment is recorded under stage 1, step 204, and the last check of this test
            // reads the same pair.
            TutorialPresents::payMoneyOnce(1, 204, TutorialPresents::kOpeningMoney);
        });
    ASSERT_TRUE(present);
    engine::Node* window = present->getChildByTag(ResultLayer::kTagWindow);
    EXPECT_EQ(window->getChildByTag(ResultLayer::kTagHeading)->describe(), "運営資金プレゼント");
    // This text and the balance check below spell out 3000, so a change to the constant has to be
    // made in both places.
    EXPECT_EQ(window->getChildByTag(ResultLayer::kTagAmount)->describe(), "3,000両");
    EXPECT_TRUE(has(sounds(), "effect SE_Recipe.mp3"));
    // The pointer is a separate window on the main layer, not a child of the present.
    auto* pointer = dynamic_cast<AlertLayer*>(root()->getChildByTag(OverlayTags::kBalloon));
    ASSERT_NE(pointer, nullptr);

    // A touch away from the pointer. It would close an ordinary result, but must leave the present
    // open.
    driver_->touch({20, 470});
    driver_->runFrames(1);
    EXPECT_EQ(closed, 0) << "only the pointer closes the present";
    engine::Node* ok = pointer->getChildByTag(AlertLayer::kTagMenu)->getChildByTag(AlertLayer::kTagOk);
    driver_->touch(ok->worldBoundingBox().center());
    driver_->runFrames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(root()->getChildByTag(ResultLayer::kTagResult), nullptr);
    EXPECT_EQ(PrivateUserDefault::getGaugeMoney(), money + 3000);
    EXPECT_EQ(PrivateUserDefault::getTutorialPresent(1, 204), 1);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it only gives the full run a suite name of its own.
class WholeSaleTest : public SaleOverlaysTest {};

// From an empty counter: make, five of item 1, sell, wait, collect, close the result.
TEST_F(WholeSaleTest, SellingFiveOfItemOneFromAnEmptyCounterRaisesTheMoney)
{
    // The run rests on two facts: the recipe of item 1 is owned, and the first counter slot holds
    // 0, meaning empty.
    ASSERT_EQ(PrivateUserDefault::getPossessRecipe(1, 1), 1) << "the first boot gives item 1";
    ASSERT_EQ(PrivateUserDefault::getStoreOnigiriNo(1), 0);
    int money = HelloWorld::sharedHelloWorldLayer()->getMoney();
    int total = PrivateUserDefault::getTotalSales();

    tap("\"shop_btn_make_1.png\"");
    ASSERT_NE(builder(), nullptr);
    // One item may fill all five places, so a single owned recipe is enough for a full set.
    for (int i = 0; i < 5; ++i) tapListItem(1);
    settle();
    tap("1/3/7/8/1");
    engine::Node* confirm = HelloWorld::sharedHelloWorldLayer()->getChildByTag(OverlayTags::kConfirmWindow);
    ASSERT_NE(confirm, nullptr);
    driver_->touch(confirm->getChildByTag(AlertLayerSales::kTagMenu)
                       ->getChildByTag(AlertLayerSales::kTagYes)
                       ->worldBoundingBox()
                       .center());
    driver_->runFrames(1);
    // Yes both starts the sale and closes the builder.
    ASSERT_EQ(builder(), nullptr);
    // Taken from the running sale, because the record is cleared by the end of the test and the
    // expected takings could no longer be worked out.
    int count = PrivateUserDefault::getStoreOnigiriCount();
    int price = PrivateUserDefault::getStoreOnigiriPrice();
    ASSERT_GT(count, 0);
    EXPECT_EQ(price, 5 * OnigiriData::sharedOnigiriData()->getOnigiriPrice(1).asInt());

    // The wait is worked out from the stored end, so it holds for any length of sale. With 90
    // seconds left the clock moves 91, one second past the end.
    int left = PrivateUserDefault::getStoreOnigiriCompTime() - static_cast<int>(driver_->now());
    driver_->sleep(left + 1);
    driver_->runFrames(2);
    tap("\"shop_btn_get.png\"");
    driver_->runFrames(30);  // the result follows after a second
    engine::Node* result = HelloWorld::sharedHelloWorldLayer()->getChildByTag(ResultLayer::kTagResult);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getChildByTag(ResultLayer::kTagWindow)->getChildByTag(ResultLayer::kTagAmount)->describe(),
              CommonFunction::getFormatCommaString(count * price) + "両");
    EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getMoney(), money) << "nothing booked before the result closes";

    // This touch closes the result, and only then may the balance and the total sales grow, both
    // by count times price.
    driver_->touch({160, 240});
    driver_->runFrames(2);
    EXPECT_EQ(HelloWorld::sharedHelloWorldLayer()->getMoney(), money + count * price);
    EXPECT_EQ(PrivateUserDefault::getTotalSales(), total + count * price);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriSetTime(), 0);
    EXPECT_EQ(PrivateUserDefault::getStoreOnigiriNo(1), 0);
}

}  // namespace

namespace {

// Draws the builder, the confirmation and the result headless and keeps the pictures beside
// the test program; a few pixels show that each was drawn where it belongs.
class SaleShotTest : public SaleOverlaysTest {
protected:
    // Draws the current scene, saves it in the working directory and returns the colour at the
    // probe point of that same frame. Without a renderer the expectation fails and a default
    // colour is returned, so the null pointer is not used.
    engine::Color4 shoot(const std::string& name, engine::Point probe)
    {
        engine::Ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::create();
        EXPECT_TRUE(renderer);
        if (!renderer) return {};
        renderer->renderFrame();
        std::filesystem::path path = std::filesystem::current_path() / name;
        EXPECT_TRUE(renderer->savePng(path.string()));
        return renderer->pixelAtPoint(probe);
    }
};

TEST_F(SaleShotTest, BuilderConfirmationAndResult)
{
    ownItems(12);
    PrivateUserDefault::setFunctionStar(1);
    openBuilder();
    // Every number is at most 12, in line with the items given above, and 7 comes twice to include
    // a repeated item.
    for (int no : {7, 2, 7, 11, 1}) tapListItem(no);
    settle();
    // The probe is taken from the first placed sprite itself, so it follows the item if the layout
    // moves.
    engine::Point item = builder()->placedSprites()[0]->worldBoundingBox().center();
    engine::Color4 onItem = shoot("shop_builder.png", item);
    EXPECT_GT(onItem.a, 0);

    tap("1/3/7/8/1");
    engine::Node* confirm = root()->getChildByTag(OverlayTags::kConfirmWindow);
    ASSERT_NE(confirm, nullptr);
    driver_->runFrames(6);
    // The colour is ignored; this call is for the picture and for the expectations inside shoot.
    shoot("shop_confirm.png", {160, 240});
    // Closed before the result opens, so that the third picture does not show the confirmation as
    // well.
    static_cast<AlertLayerSales*>(confirm)->menuAlertClose(nullptr);

    engine::Ptr<ResultLayer> result = ResultLayer::create(1234567, root(), nullptr);
    driver_->runFrames(1);
    // The white veil lightens the corner of the screen.
    engine::Color4 corner = shoot("shop_result.png", {2, 470});
    // Both channels must be clearly above the middle of the 0 to 255 range.
    EXPECT_GT(corner.r, 150);
    EXPECT_GT(corner.g, 150);
    result->closeResultLayer(nullptr);
}

}  // namespace
