#include <gtest/gtest.h>

#include "app/GameLayer.h"
#include "app/HelloWorld.h"
#include "common/OverlayTags.h"
#include "engine/scene/TableView.h"
#include "save/TutorialStore.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreMainLayerTags.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "tests/tutorial/OpeningFixture.h"
#include "workplace/ResultLayer.h"
#include "workplace/SaleClock.h"
#include "workplace/StoreListCell.h"

namespace {

namespace P = PrivateUserDefault;

// Once the opening is over, the game is played by hand: nothing may stand in the way, not even
// a stage that is armed and waits for its moment.
class AfterTheOpeningTest : public OpeningFixture {
protected:
    // Whether the builder opened from the make button.
    bool openBuilder()
    {
        if (!touch(inMenu(storeTab()->getStoreMainLayer(), StoreMainLayerTags::kTagMenu,
                          StoreMainLayerTags::kTagMakeButton)))
            return false;
        return storeTab()->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer) != nullptr;
    }
    // One sale of five of item 1 by hand, from the shop floor to the closed result; presents
    // that open on the way are closed by a touch.
    void sellByHand()
    {
        confirmSaleByHand();
        if (HasFatalFailure()) return;
        collectByHand();
    }
    // From the shop floor to the confirmed sale.
    void confirmSaleByHand()
    {
        ASSERT_TRUE(openBuilder()) << "the make button does not open the set builder";
        auto* builder =
            dynamic_cast<StoreSetOnigiriLayer*>(storeTab()->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer));
        auto* row = dynamic_cast<StoreListCell*>(builder->itemList()->cellAtIndex(0));
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < 5; ++i) {
            touch(row->getOnigiriMenuItem(0, 0));
            driver_->runFrames(8);
        }
        ASSERT_TRUE(
            touch(inMenu(builder, StoreSetOnigiriLayerTags::kTagSaleMenu, StoreSetOnigiriLayerTags::kTagSaleButton)));
        ASSERT_TRUE(touch(inMenu(main()->getChildByTag(OverlayTags::kConfirmWindow), AlertLayerSales::kTagMenu,
                                 AlertLayerSales::kTagYes)));
        ASSERT_TRUE(SaleClock::hasSale());
    }
    // The sale's end and its takings collected.
    void collectByHand()
    {
        driver_->sleep(SaleClock::getTimerSale(now()) + 1);
        driver_->runFrames(2);
        ASSERT_TRUE(touch(inMenu(storeTab()->getStoreMainLayer(), StoreMainLayerTags::kTagMenu,
                                 StoreMainLayerTags::kTagCollectButton)));
        driver_->runFrames(30);
        ASSERT_NE(main()->getChildByTag(ResultLayer::kTagResult), nullptr);
        driver_->touch({160, 240});
        driver_->runFrames(2);
        ASSERT_FALSE(SaleClock::hasSale()) << "the takings were not collected";
        closePresents();
    }
    void closePresents()
    {
        for (int i = 0; i < 5 && main()->getChildByTag(OverlayTags::kPresentCoin); ++i) {
            ++presentsSeen;
            driver_->touch({160, 240});
            driver_->runFrames(2);
        }
    }
    int presentsSeen = 0;
};

TEST_F(AfterTheOpeningTest, SalesByHandMeetNothingInTheWayUntilTheThirdBeginsTheCoinsStage)
{
    followUntil([] { return done(9); });
    // The opening's end in the lab and the recipe book is not played here.
    skipOpening();
    closePresents();
    presentsSeen = 0;
    driver_->runFrames(12);
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(2);
    ASSERT_FALSE(hasBlocker());

    // The opening's sale was the first; the second is made by hand with nothing in the way.
    sellByHand();
    if (HasFatalFailure()) return;
    driver_->runFrames(24);
    EXPECT_FALSE(hasBlocker()) << "no stage runs, so nothing blocks";
    EXPECT_EQ(balloon(), nullptr);
    // The third sale is still made by hand.
    confirmSaleByHand();
    if (HasFatalFailure()) return;
    EXPECT_EQ(P::getTutorialProgress(2, 0), 1) << "the third sale arms the coins stage";
    driver_->runFrames(2);
    EXPECT_EQ(balloonText(), "こんにちわあ\nがんばってゆげみを売ってるねえ") << "and it begins on the shop floor";
    followUntil([] { return P::getTutorialProgress(2, 0) == 2; }, 600);
    // Back in the shop the sale is collected by hand, its presents closed, and nothing blocks.
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(2);
    collectByHand();
    if (HasFatalFailure()) return;
    driver_->runFrames(24);
    EXPECT_FALSE(hasBlocker());
    EXPECT_EQ(balloon(), nullptr);
}

}  // namespace
