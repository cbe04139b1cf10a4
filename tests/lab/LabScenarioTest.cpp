/*
 * Plays one long path through lab and shop, checking the save where one screen hands over to the
 * next. The steps build on each other: the order must be stored before the restart, the recipe
 * received before the set is built, and the set filled before the sale is confirmed.
 */
#include <gtest/gtest.h>

#include "app/GameLayer.h"
#include "common/OverlayTags.h"
#include "engine/scene/TableView.h"
#include "lab/StudyMainLayer.h"
#include "lab/StudyMainLayerTags.h"
#include "save/ResearchStore.h"
#include "save/SaleStore.h"
#include "shop/AlertLayerSales.h"
#include "shop/StoreLayer.h"
#include "shop/StoreMainLayer.h"
#include "shop/StoreSetOnigiriLayer.h"
#include "shop/StoreSetOnigiriLayerTags.h"
#include "tests/lab/LabFixture.h"
#include "workplace/OnigiriDetailLayer.h"
#include "workplace/ResearchClock.h"
#include "workplace/SaleClock.h"
#include "workplace/StoreListCell.h"

namespace {

namespace P = PrivateUserDefault;

// A new player orders item 2 in the lab, closes the game while it is researched, comes back
// to the finished book, receives the recipe and sells a set with it.
class LabScenarioTest : public LabFixture {
protected:
    StoreLayer* shopTab() const { return dynamic_cast<StoreLayer*>(shell()->getStoreLayer()); }
};

TEST_F(LabScenarioTest, OrderWaitReceiveAndSell)
{
    openLab();
    orderFromList(2);
    ASSERT_TRUE(ResearchClock::hasResearch());
    ASSERT_EQ(P::getStudyRecipeNo(), 2);

    // The clock moves on while the game is down, so the end has to follow from the stored times.
    // The research takes 360 seconds, and 400 leave a margin of 40.
    restart();
    driver_->sleep(400);
    startGame();
    skipOpening();
    openLab();
    ASSERT_TRUE(labButton(StudyMainLayerTags::kBookButton)->isVisible());
    press(labButton(StudyMainLayerTags::kBookButton));
    // The receive button appears only after the book has shown its result, and press() fails on a
    // button that is missing or hidden.
    runSeconds(2.5f);
    press(labButton(StudyMainLayerTags::kReceiveButton));
    ASSERT_NE(card(), nullptr);
    driver_->touch({160, 240});
    driver_->runFrames(1);
    EXPECT_EQ(P::getPossessRecipe(1, 2), 1);
    EXPECT_FALSE(ResearchClock::hasResearch());

    // In the shop: build a set with the new recipe and put it on sale.
    shell()->changeLayer(GameLayer::kTagStoreLayer);
    driver_->runFrames(1);
    tap("\"shop_btn_make_1.png\"");
    auto* builder = dynamic_cast<StoreSetOnigiriLayer*>(shopTab()->getChildByTag(StoreLayer::kTagStoreSetOnigiriLayer));
    ASSERT_NE(builder, nullptr);
    // Tapped out of order, so the expected {1, 1, 2, 2, 2} below shows that the set is kept sorted
    // by item number.
    for (int no : {2, 2, 1, 1, 2}) {
        engine::TableView* list = builder->itemList();
        const int row = (no - 1) / StoreListCell::kTilesPerRow;
        auto* cell = dynamic_cast<StoreListCell*>(list->cellAtIndex(row));
        ASSERT_NE(cell, nullptr);
        driver_->touch(
            cell->getOnigiriMenuItem(row, (no - 1) % StoreListCell::kTilesPerRow)->worldBoundingBox().center());
        driver_->runFrames(1);
    }
    driver_->runFrames(12);
    ASSERT_EQ(builder->placedItems(), (std::vector<int>{1, 1, 2, 2, 2}));
    press(builder->getChildByTag(StoreSetOnigiriLayerTags::kTagSaleMenu)
              ->getChildByTag(StoreSetOnigiriLayerTags::kTagSaleButton));
    pressOverlay(OverlayTags::kConfirmWindow, AlertLayerSales::kTagMenu, AlertLayerSales::kTagYes);
    EXPECT_TRUE(SaleClock::hasSale());
    // In the sorted set, places 3 and 5 are the first and the last that hold item 2.
    EXPECT_EQ(P::getStoreOnigiriNo(3), 2);
    EXPECT_EQ(P::getStoreOnigiriNo(5), 2);
}

}  // namespace
